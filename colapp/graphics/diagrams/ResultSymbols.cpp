/*
 * Chooses the plotter, the result arrays and the unit for one quantity and draws its diagram into
 * the symbol. At each measurement BuildElements composes a setting from the symbol's own scale,
 * offset and segments and visits the results. Their class decides both the method and the overload
 * of DrawDiagram, which passes the matching minima and maxima to a plotter. Nothing is cached
 * between measurements, so changed results show at the next one.
 */
#include "colapp/graphics/diagrams/ResultSymbols.h"

#include "colapp/graphics/diagrams/Plotters.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

constexpr double kMargin = 20;  // [mm]
constexpr int kDiagramType = 5;

using enum ResultQuantity;

// The unit also decides the decimals in BuildElements: millimetres get three, the others two. A
// quantity without a case of its own falls under millimetres and so gets three.
TextId UnitOf(ResultQuantity quantity) {
    switch (quantity) {
        case N:
        case Qx:
        case Qy: return text::UnitKn;
        case Mx:
        case My: return text::UnitKnm;
        case Bewehrung: return text::UnitSteelArea;
        default: return text::UnitMm;
    }
}

// The plotters, bound to one diagram.
struct Plotter {
    // A copy, but its segments are a span that still refers to the vector in the symbol.
    DiagramSetting setting;
    ZSymbol& symbol;
    ZGraphics& graphics;

    void BothOrders(const Envelope& first, const Envelope& second) const {
        DrawEnvelopeDiagram(first, second, setting, symbol, graphics);
    }
    void FirstOrder(const Envelope& envelope) const {
        DrawCurveDiagram(envelope, CurveOrder::First, setting, symbol, graphics);
    }
    void SecondOrder(const Envelope& envelope) const {
        DrawCurveDiagram(envelope, CurveOrder::Second, setting, symbol, graphics);
    }
};

// Each pair names the minima before the maxima, and the first order comes before the second. All
// of them have the same types, so the compiler does not notice an exchange; swapped orders would
// be drawn with each other's pen and legend.
void DrawDiagram(ResultQuantity quantity, const ZPLR_Ergebnisse& r, const Plotter& plot) {
    switch (quantity) {
        case N: return plot.BothOrders({r.minN_I, r.maxN_I}, {r.minN_II, r.maxN_II});
        case Mx: return plot.BothOrders({r.minMx_I, r.maxMx_I}, {r.minMx_II, r.maxMx_II});
        case My: return plot.BothOrders({r.minMy_I, r.maxMy_I}, {r.minMy_II, r.maxMy_II});
        case Qx: return plot.BothOrders({r.minQx_I, r.maxQx_I}, {r.minQx_II, r.maxQx_II});
        case Qy: return plot.BothOrders({r.minQy_I, r.maxQy_I}, {r.minQy_II, r.maxQy_II});
        case Wx: return plot.BothOrders({r.minWx_I, r.maxWx_I}, {r.minWx_II, r.maxWx_II});
        case Wy: return plot.BothOrders({r.minWy_I, r.maxWy_I}, {r.minWy_II, r.maxWy_II});
        case Wvx: return plot.SecondOrder({r.minWvx, r.maxWvx});
        case Wvy: return plot.SecondOrder({r.minWvy, r.maxWvy});
        case Wkx: return plot.SecondOrder({r.minWkx, r.maxWkx});
        case Wky: return plot.SecondOrder({r.minWky, r.maxWky});
        case Bewehrung: return DrawBewehrungDiagram(r.reinfI, r.reinfII, plot.setting, plot.symbol, plot.graphics);
    }
}

// The choice of order sets the look here: N, Wx and Wy come out dotted under the legend of the
// first order, Wvx and Wvy solid under that of the model column.
void DrawDiagram(ResultQuantity quantity, const ZPLR_ModelErgebnisse& r, const Plotter& plot) {
    switch (quantity) {
        case N: return plot.FirstOrder({r.minN_I, r.maxN_I});
        case Mx: return plot.BothOrders({r.minMx_I, r.maxMx_I}, {r.minMx_II, r.maxMx_II});
        case My: return plot.BothOrders({r.minMy_I, r.maxMy_I}, {r.minMy_II, r.maxMy_II});
        case Wx: return plot.FirstOrder({r.minEoX, r.maxEoX});
        case Wy: return plot.FirstOrder({r.minEoY, r.maxEoY});
        case Wvx: return plot.SecondOrder({r.minE2X, r.maxE2X});
        case Wvy: return plot.SecondOrder({r.minE2Y, r.maxE2Y});
        default: return;
    }
}

}  // namespace

// Takes over the segments but stores only a pointer to the results, which must stay valid for as
// long as the symbol is measured.
ResultSymbol::ResultSymbol(ResultQuantity quantity, std::vector<DiagramSegment> segments, DiagramResults results,
                           double lengthScale, double valueScale, ZDPOINT origin, int identifier)
    : ScaledSymbol(lengthScale, kMargin, origin, identifier),
      quantity_(quantity),
      segments_(std::move(segments)),
      results_(results),
      valueScale_(valueScale) {
    SetType(kDiagramType);
}

void ResultSymbol::BuildElements(ZGraphics& graphics) {
    // Generic, so that one body serves both pointer types of the variant and the call of
    // DrawDiagram is resolved for each at compile time.
    const auto draw = [&](const auto* results) {
        // Without results the symbol stays empty, as its old elements were deleted before the
        // build.
        if (!results) return;
        const TextId unit = UnitOf(quantity_);
        const DiagramSetting setting{
            .origin = GetDefaultOffset(),
            .lengthScale = GetScale(),
            .valueScale = valueScale_,
            .unit = unit,
            .decimals = unit == text::UnitMm ? Decimals::Three : Decimals::Two,
            .segments = segments_,
            .pointCount = results->GetPointCount(),
            .modelColumn = std::holds_alternative<const ZPLR_ModelErgebnisse*>(results_),
        };
        DrawDiagram(quantity_, *results, {setting, *this, graphics});
    };
    std::visit(draw, results_);
}

}  // namespace colapp
