#pragma once

#include "colapp/document/Composition.h"

namespace colapp {

// Stiffness ratios, effective length and slenderness in both planes.
void WriteCharacteristicValues(const Composition& section, const ZPLR_ModelGeometrie& column);

// The design at the head, at the extreme moment and at the foot, with its footnotes.
void WriteModelDesign(const Composition& section, const ZPLR_ModelErgebnisse& results);

}  // namespace colapp
