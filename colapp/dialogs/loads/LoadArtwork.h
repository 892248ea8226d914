#pragma once

#include "appframe/ui/dialogs/Artwork.h"
#include "colapp/dialogs/loads/LoadLayouts.h"

namespace colapp {

inline constexpr QSize kLoadPictureSize(290, 232);

// The kind's small icon, for lists and the tree.
appframe::Artwork LoadIcon(LoadKind kind);

// The positive direction of each value that can be entered; an empty picture when there is none.
// The view is that of the calculation: x to the right, y towards the viewer, z down from the head.
appframe::Artwork LoadPicture(LoadKind kind, const ValueFieldFlags& enterable, bool modelColumn);

}  // namespace colapp
