// What the dialogs can do with a section of any kind.
#pragma once

#include "colapp/dialogs/sections/SectionNames.h"

namespace colapp {

// Runs the dialog of the section's kind. Only when that ends with OK, which gives true, does the section change; it
// keeps its number. The wall rule is offered to rectangles only.
bool Edit(ZPLRQuerschnitt& section, bool offerWallRule, const NameList& usedNames, QWidget* parent);

// The lines with which the page of the model column describes its section.
struct SectionDialogTexts {
    QStringList dimensions;
    QStringList limits;
};

// Empty for the kinds that a model column cannot have.
SectionDialogTexts FillDialogTexts(const ZPLRQuerschnitt& section);

}  // namespace colapp
