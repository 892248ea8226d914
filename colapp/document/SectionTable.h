#pragma once

#include <memory>

#include "appframe/page/SectionDefinitions.h"

namespace colapp {

// The definition of the section with this number, as a new document of the general method has it.
std::unique_ptr<appframe::ZSectionDefBase> CreateSectionDefinition(int number);

// The program's own thirty classes.
void RegisterSectionDefinitionClasses(appframe::ClassRegistry& classes);

}  // namespace colapp
