#pragma once

// What the one source file of a resource library is made of. Its .inc files list the texts, one
// TEXT_ENTRY(name, number, wording) each: the library takes number and wording from them, its header name and number.

#include <algorithm>
#include <array>

#include "resources/chain/ResourceChain.h"

#define TEXT_ENTRY(name, number, wording) {appframe::TextId{number}, wording},

namespace appframe {

// Does not compile when a number is given twice.
template <std::size_t Count>
consteval std::array<ResourceText, Count> TextTable(const ResourceText (&texts)[Count]) {
    auto table = std::to_array(texts);
    std::ranges::sort(table, {}, &ResourceText::id);
    if (std::ranges::adjacent_find(table, {}, &ResourceText::id) != table.end()) throw "a text number is given twice";
    return table;
}

// A static object of this class makes its library join the chain when it is loaded.
class ResourceLibrary {
public:
    ResourceLibrary(const char* name, ResourceVersion version, std::span<const ResourceText> texts) noexcept
        : module_{name, version, texts} {
        JoinResourceChain(&module_);
    }

private:
    ResourceModule module_;
};

}  // namespace appframe
