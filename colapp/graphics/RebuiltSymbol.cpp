/*
 * Clears, rebuilds and measures a symbol in one pass; a scaled symbol takes part only if its scale
 * was accepted.
 */
#include "colapp/graphics/RebuiltSymbol.h"

using namespace appframe;

namespace colapp {

void RebuiltSymbol::MinMax(ZGraphics& graphics) {
    Delete_GrafikElemente();
    BuildElements(graphics);
    ZSymbol::MinMax(graphics);
}

ScaledSymbol::ScaledSymbol(double scale, double margin, ZDPOINT origin, int identifier)
    : RebuiltSymbol(origin, identifier), hasScale_(SetScale(scale)) {
    // At 1 : 100 a margin of 20 mm gives 20 * 100 / 1000 = 2 drawing units.
    SetDefaultOffset(ZDPOINT{margin, margin} * (GetScale() / 1000));
}

void ScaledSymbol::MinMax(ZGraphics& graphics) {
    if (!hasScale_) return;
    // The build reads the scale from the context, so this comes first.
    graphics.SetScale(GetScale());
    RebuiltSymbol::MinMax(graphics);
}

}  // namespace colapp
