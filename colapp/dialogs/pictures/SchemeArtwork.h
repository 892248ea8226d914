#pragma once

#include "appframe/ui/dialogs/Artwork.h"
#include "colapp/model/system/ZPLR_Auflagers.h"

namespace colapp {

// A column with the supports of the scheme, sized for a button. The model column's end conditions look the same.
appframe::Artwork SchemeArtwork(SupportScheme scheme);

}  // namespace colapp
