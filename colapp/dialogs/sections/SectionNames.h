#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "appframe/ui/dialogs/Fields.h"
#include "colapp/model/sections/ZPLRQuerschnitt.h"

namespace colapp {

// Names of sections are compared exactly, with their case.
using NameList = std::vector<std::string>;

bool IsNameInList(std::string_view name, const NameList& names);
// Removes the first equal entry, if there is one.
void RemoveNameFromList(std::string_view name, NameList& names);

// "Rechteck", "Kreis" and so on.
std::string KindText(SectionType type);
// The first of "Kreis0", "Kreis1", ... that is free.
std::string FreeDefaultName(SectionType type, const NameList& names);
// The first of "name (1)", "name (2)", ... that is free.
std::string FreeCopyName(const std::string& name, const NameList& names);

std::string AddTypePrefix(SectionType type, const std::string& name);
std::string AddInUseMarker(bool inUse, const std::string& name);

// False, after a message, when the field is empty, too long or holds one of the forbidden names.
bool ValidateSectionName(appframe::TextField& field, const NameList& forbidden);

}  // namespace colapp
