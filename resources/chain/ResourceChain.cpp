/*
 * Links the modules into one list through their own next pointers, without allocating. Both
 * lookups walk it from the first module that joined, so when two modules hold the same number or
 * name, the earlier one answers.
 */
#include "resources/chain/ResourceChain.h"

#include <algorithm>
#include <string_view>

namespace appframe {

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): each library joins it when it is loaded
ResourceModule* firstModule = nullptr;

}  // namespace

void JoinResourceChain(ResourceModule* module) noexcept {
    ResourceModule** end = &firstModule;
    while (*end) end = &(*end)->next;
    *end = module;
}

const char* FindResourceText(TextId id) noexcept {
    for (const ResourceModule* module = firstModule; module; module = module->next) {
        // The search needs ascending numbers and stops at the first one not below id, so equality
        // still has to be tested.
        const auto found = std::ranges::lower_bound(module->texts, id, {}, &ResourceText::id);
        if (found != module->texts.end() && found->id == id) return found->wording;
    }
    return nullptr;
}

const ResourceVersion* FindResourceVersion(const char* name) noexcept {
    for (const ResourceModule* module = firstModule; module; module = module->next) {
        if (std::string_view(module->name) == name) return &module->version;
    }
    return nullptr;
}

}  // namespace appframe
