#pragma once

// Texts by number, from the chain of resource libraries that the process has loaded.

#include <string>
#include <string_view>

#include "resources/chain/TextId.h"

namespace appframe {

// Loads the resource library of that name ("colprint"), which thereby joins the chain for the life of the process.
// Loading it again changes nothing. Throws std::runtime_error with a German message.
void LoadResourceLibrary(std::string_view name);

// The text of the first library in the chain that holds the number; empty when none does.
std::string LoadText(TextId id);

}  // namespace appframe
