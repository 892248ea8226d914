#pragma once

#include "appframe/ui/dialogs/Artwork.h"
#include "colapp/model/sections/ZPLRQuerschnitt.h"

namespace colapp {

// The shape of a kind, sized for lists and buttons.
appframe::Artwork SectionIcon(SectionType type);
// A folder that holds sections of a kind: the kind's shape on a folder.
appframe::Artwork KindFolderIcon(SectionType type);

// A sketch that names the dimensions of a kind. Empty for the polygon, which has its preview.
appframe::Artwork SectionSketch(SectionType type);

}  // namespace colapp
