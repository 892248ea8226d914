#include "colapp/graphics/sketches/ZPLR_SymbolBelastung.h"

#include "colapp/graphics/Drafter.h"
#include "colapp/graphics/elements/Members.h"
#include "colapp/graphics/sketches/LoadRows.h"

using namespace appframe;

namespace colapp {

void ZPLR_SymbolBelastung::BuildElements(ZGraphics& graphics) {
    Drafter drafter(*this, graphics);
    const double secondTitle = drafter.Text({0, drafter.Mm(2)}, firstTitle_, kCaption).y2 + drafter.Mm(2);
    const double top = drafter.Text({drafter.Mm(2), secondTitle}, secondTitle_, kCaption).y2 + drafter.Mm(6);

    const std::vector<double> nodes = NodePositions(drafter.Mm(10), lengths_);
    double bottom = top;
    for (const ZPLR_Last* load : ColumnLoads(group_)) {
        bottom = DrawSymbol(*load, graphics, *this, nodes.front(), bottom, lengths_);
    }

    const double axis = bottom + drafter.Mm(3);
    for (double x : nodes) drafter.Line({x, top}, {x, bottom}, {.style = PenStyle::Dot});
    for (std::size_t i = 0; i < lengths_.size(); ++i) Append<ZPLR_ElementStab>(nodes[i], axis, lengths_[i], kFinePen);
    for (double x : nodes) Append<ZPLR_ElementKnoten>(x, axis, kFinePen);
}

}  // namespace colapp
