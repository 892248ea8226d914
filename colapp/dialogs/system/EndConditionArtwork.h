#pragma once

#include <array>

#include "appframe/ui/dialogs/Artwork.h"
#include "colapp/model/system/ZPLR_ModelLagerung.h"

namespace colapp {

// A small picture of the column with this end condition.
appframe::Artwork EndConditionArtwork(EndConditionType type);

enum class FarEnd { Fixed, Pinned, Free };

// The adjoining members in the order in which they are shown and numbered: counterclockwise from the top.
enum RestraintSlot { kAbove, kHeadLeft, kFootLeft, kBelow, kFootRight, kHeadRight, kSlotCount };

// The column in its frame, each adjoining member with its number and the support at its far end.
appframe::Artwork RestraintArtwork(const std::array<FarEnd, kSlotCount>& farEnds);

}  // namespace colapp
