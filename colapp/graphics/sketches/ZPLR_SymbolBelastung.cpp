/*
 * Builds the load picture of one column: two titles, a row for each load of the group, dotted
 * lines down from the nodes, and the column itself lying below. The level returned by each
 * DrawSymbol call is where the next row begins. The node lines come after the rows because they
 * need both the final level and the extents of the labels already written.
 */
#include "colapp/graphics/sketches/ZPLR_SymbolBelastung.h"

#include <algorithm>

#include "colapp/graphics/Drafter.h"
#include "colapp/graphics/elements/Members.h"
#include "colapp/graphics/sketches/LoadRows.h"

using namespace appframe;

namespace colapp {
namespace {

// From the top down.
std::vector<ZDRECT> TextExtents(const ZSymbol& symbol, const Drafter& drafter) {
    std::vector<ZDRECT> extents;
    for (const auto& element : symbol.GetElements()) {
        if (dynamic_cast<const ZGraphicsElementTextU*>(element.get())) extents.push_back(drafter.ExtentOf(*element));
    }
    // DrawNodeLine walks down the page and relies on this order.
    std::ranges::sort(extents, {}, &ZDRECT::y1);
    return extents;
}

// The line pauses at a label, whose digits it would otherwise strike through or seem to continue, and keeps clear
// of it by a little paper on every side.
void DrawNodeLine(Drafter& drafter, double x, double top, double bottom, const std::vector<ZDRECT>& labels) {
    constexpr Pen kDotted{.style = PenStyle::Dot};
    const double beside = drafter.Mm(0.5);
    const double aboveAndBelow = drafter.Mm(1);
    for (const ZDRECT& label : labels) {
        if (x <= label.x1 - beside || x >= label.x2 + beside) continue;
        const double pause = label.y1 - aboveAndBelow;
        if (pause > top) drafter.Line({x, top}, {x, pause}, kDotted);
        // A label may end higher than one before it, so max keeps the line from going back up.
        // Labels that lie wholly above the line's start, such as the titles, change nothing for
        // the same reason.
        top = std::max(top, label.y2 + aboveAndBelow);
    }
    if (bottom > top) drafter.Line({x, top}, {x, bottom}, kDotted);
}

}  // namespace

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
    // Has to follow the loop over the loads, or their labels would be missing and the lines would
    // run through them.
    const std::vector<ZDRECT> labels = TextExtents(*this, drafter);
    for (double x : nodes) DrawNodeLine(drafter, x, top, bottom, labels);
    for (std::size_t i = 0; i < lengths_.size(); ++i) Append<ZPLR_ElementStab>(nodes[i], axis, lengths_[i], kFinePen);
    for (double x : nodes) Append<ZPLR_ElementKnoten>(x, axis, kFinePen);
}

}  // namespace colapp
