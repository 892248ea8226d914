#pragma once

// The resource libraries of the process, in the order in which they were loaded.

#include <span>

#include "resources/chain/TextId.h"

namespace appframe {

struct ResourceText {
    TextId id;
    const char* wording;  // UTF-8
};

struct ResourceVersion {
    const char* fileVersion;
    const char* productVersion;
    const char* description;
};

struct ResourceModule {
    const char* name;
    ResourceVersion version;
    std::span<const ResourceText> texts;  // in ascending order of their numbers
    ResourceModule* next = nullptr;
};

extern "C" {

// The module stays in the chain until the process ends.
void JoinResourceChain(ResourceModule* module) noexcept;
// From the first module that holds the number; null when none does.
const char* FindResourceText(TextId id) noexcept;
// Null when no module of that name has joined.
const ResourceVersion* FindResourceVersion(const char* name) noexcept;
}

}  // namespace appframe
