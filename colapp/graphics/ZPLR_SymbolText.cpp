/*
 * Appends the drawing's single text element at construction; unlike the rebuilt symbols, this
 * class has no step that composes it anew.
 */
#include "colapp/graphics/ZPLR_SymbolText.h"

#include <utility>

#include "appframe/page/Elements.h"

using namespace appframe;

namespace colapp {

ZPLR_SymbolText::ZPLR_SymbolText(ZDPOINT origin, int identifier, double scale, std::string text, TextAlign align)
    : ZSymbol(origin, identifier) {
    Append<ZGraphicsElementTextU>(origin.x, origin.y, std::move(text), scale, FontIndex::Caption, align);
}

}  // namespace colapp
