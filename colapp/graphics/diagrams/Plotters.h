// The three plotters. Each appends a diagram to a symbol: the column from `origin` to the right with positive values
// above it, a value axis before and behind it, labels, unit, scale and legend. The diagram's upper edge lies at the
// origin. A quantity that is as good as zero everywhere gets the column and its axes only.
//
// A plotter reads no more than pointCount values. It draws nothing without a point or a segment, for a scale that is
// not finite and positive, or when a value is not finite.
#pragma once

#include <span>

#include "appframe/core/Texts.h"
#include "appframe/page/ZSymbol.h"
#include "colapp/graphics/diagrams/DiagramSegment.h"
#include "colapp/model/results/ZPLR_Ergebnisse.h"

namespace colapp {

// Forces, moments and areas have two decimals, deflections and eccentricities three. Less than one unit of the last
// decimal counts as zero.
enum class Decimals { Two, Three };

struct DiagramSetting {
    appframe::ZDPOINT origin;
    double lengthScale = appframe::kDefaultScale;  // the s of 1 : s
    double valueScale = 1;                         // paper centimetres per unit of the result
    appframe::TextId unit{};
    Decimals decimals = Decimals::Two;
    std::span<const DiagramSegment> segments;
    int pointCount = 0;
    bool modelColumn = false;  // the method
};

// The least and the greatest value at each point.
struct Envelope {
    std::span<const ZPLR_ExtremeValue> minima;
    std::span<const ZPLR_ExtremeValue> maxima;
};

enum class CurveOrder { First, Second };

// The first order dotted, and the second order or the model column solid.
void DrawEnvelopeDiagram(const Envelope& first, const Envelope& second, const DiagramSetting& setting,
                         appframe::ZSymbol& symbol, appframe::ZGraphics& graphics);

// One envelope. `order` matters for a model column only; in the general method the curve is of the second order.
void DrawCurveDiagram(const Envelope& envelope, CurveOrder order, const DiagramSetting& setting,
                      appframe::ZSymbol& symbol, appframe::ZGraphics& graphics);

// The required areas: the first order dotted, the second order as a staircase. Always with two decimals, and for the
// general method.
void DrawBewehrungDiagram(std::span<const ZPLR_BewehrungI> first, std::span<const ZPLR_BewehrungII> second,
                          DiagramSetting setting, appframe::ZSymbol& symbol, appframe::ZGraphics& graphics);

}  // namespace colapp
