/*
 * Draws the three kinds of result diagram through one common routine. Each plotter describes its
 * diagram in a Plot: the series, the rule for the sign case, the scale style, the legend and a
 * function for the curves. Draw checks the input, sets the scale of the context, derives range and
 * sign case, and then draws frame, column and curves in that order. The functions in a Plot may
 * refer to locals of the plotter, because Draw has finished with them when it returns.
 */
#include "colapp/graphics/diagrams/Plotters.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "colapp/graphics/diagrams/Diagram.h"
#include "colapp/graphics/diagrams/ValueScale.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

constexpr LegendEntry kFirstOrder{text::FirstOrder, {.style = PenStyle::Dot, .width = 10}};
constexpr LegendEntry kSecondOrder{text::SecondOrder, kFinePen};
constexpr LegendEntry kModelColumn{text::ModelColumn, kFinePen};

// With ticksAtLeastSpacing, a diagram with both signs keeps ticks that stand exactly 4 mm apart,
// such as a step of 2 at 0.2 cm per unit, though without labels; the other two styles want more
// than 4 mm.
constexpr ScaleStyle kEnvelopeScale{.negativeAxisOverhang = 1.5,
                                    .shallowExtremeMark = 4,
                                    .shallowZero = " 0",
                                    .positiveZero = " 0",
                                    .ticksAtLeastSpacing = true};
// When a negative side is too shallow for ticks, the label of its extreme starts no lower than the
// zero line.
constexpr ScaleStyle kCurveScale{.negativeWholeNumber = " %.0f", .shallowExtremeAtZeroLine = true};
// A tick keeps its label unless it practically coincides with the extreme, and the lowest label
// above the zero may move closer to it than a full line.
constexpr ScaleStyle kReinforcementScale{.labelsTicksNearExtreme = true, .zeroKeepsFullLine = false};

// An area has to exceed this limit to count, so 0.01 itself still gives the zero frame.
constexpr double kNoReinforcement = 0.01;  // [cm²]

// The values of the first pointCount records.
template <class Record, class Member>
Series SeriesOf(std::span<const Record> records, Member member, const DiagramSetting& setting) {
    Series series;
    for (const Record& record : records) {
        // Tested before the value is added, so a pointCount of 0 gives an empty series, which
        // CanDraw rejects.
        if (std::ssize(series) >= setting.pointCount) break;
        series.push_back(record.*member);
    }
    return series;
}

Series SeriesOf(std::span<const ZPLR_ExtremeValue> records, const DiagramSetting& setting) {
    return SeriesOf(records, &ZPLR_ExtremeValue::value, setting);
}

// Guards what follows: the range and the end ordinates take the first and last element of each
// series without asking, and the column does so with its nodes. One empty series is enough to
// suppress the whole diagram.
bool CanDraw(const std::vector<Series>& series, const DiagramSetting& setting) {
    const auto hasLength = [](const DiagramSegment& segment) { return std::isfinite(segment.length); };
    const auto hasOrdinate = [&](double value) {
        // The product is tested, not just the value, since finite factors can still overflow to
        // infinity.
        return std::isfinite(value * setting.valueScale * setting.lengthScale);
    };
    const auto hasPoints = [&](const Series& values) {
        return !values.empty() && std::ranges::all_of(values, hasOrdinate);
    };
    return IsValidScale(setting.lengthScale) && IsValidScale(setting.valueScale) && IsFinite(setting.origin) &&
           !setting.segments.empty() && std::ranges::all_of(setting.segments, hasLength) &&
           std::ranges::all_of(series, hasPoints);
}

ValueRange RangeOf(const std::vector<Series>& series) {
    // Starts from a real value instead of 0, so values between 5 and 8 give a least value of 5.
    ValueRange range{series.front().front(), series.front().front()};
    for (const Series& values : series) {
        range.least = std::min(range.least, std::ranges::min(values));
        range.greatest = std::max(range.greatest, std::ranges::max(values));
    }
    return range;
}

double LastDecimal(Decimals decimals) { return decimals == Decimals::Two ? 0.01 : 0.001; }

// With a limit of 0.01, a range from -0.004 to 12 is Positive, from -0.01 to 12 Mixed, and from
// -0.004 to 0.004 Zero.
SignCase SignCaseOf(ValueRange range, double significant) {
    const bool negative = range.least <= -significant;
    const bool positive = range.greatest >= significant;
    if (negative) return positive ? SignCase::Mixed : SignCase::Negative;
    return positive ? SignCase::Positive : SignCase::Zero;
}

// What a plotter adds to the parts that all three share.
struct Plot {
    std::vector<Series> series;
    std::function<SignCase(ValueRange)> signCase;
    ScaleStyle scale;
    std::vector<LegendEntry> legend;
    // When false, the end ordinates are drawn upward from the zero line only.
    bool hasNegativeValues = true;
    // Gets the points of each series.
    std::function<void(Drafter&, const std::vector<std::vector<ZDPOINT>>&)> drawCurves;
};

void Draw(const Plot& plot, const DiagramSetting& setting, ZSymbol& symbol, ZGraphics& graphics) {
    if (!CanDraw(plot.series, setting)) return;
    // Has to precede the diagram, whose constructor already measures texts.
    graphics.SetScale(setting.lengthScale);
    Drafter drafter(symbol, graphics);
    const ValueRange range = RangeOf(plot.series);
    Diagram diagram(drafter, setting, range, plot.signCase(range));
    if (diagram.GetSignCase() == SignCase::Zero) {
        diagram.DrawZeroFrame();
        diagram.DrawColumn();
        return;
    }

    diagram.DrawEndOrdinates(plot.series, plot.hasNegativeValues);
    // The value scale is an argument and thus drawn first: the captions need its bounds, and their
    // foot label has to clear its value labels.
    diagram.DrawCaptions(DrawValueScale(diagram, plot.scale), plot.legend);
    diagram.DrawColumn();
    std::vector<std::vector<ZDPOINT>> curves;
    for (const Series& values : plot.series) curves.push_back(diagram.PointsOf(values));
    plot.drawCurves(drafter, curves);
}

// Each value holds up to the next point.
void DrawStaircase(Drafter& drafter, const std::vector<ZDPOINT>& points, const Pen& pen) {
    // From (0, 5) to (1, 3) the level part runs to (1, 5), and the second loop adds the drop to
    // (1, 3). At a joint both points share x, so only the jump remains.
    for (std::size_t i = 1; i < points.size(); ++i) drafter.Line(points[i - 1], {points[i].x, points[i - 1].y}, pen);
    for (std::size_t i = 1; i < points.size(); ++i) drafter.Line({points[i].x, points[i - 1].y}, points[i], pen);
}

}  // namespace

void DrawEnvelopeDiagram(const Envelope& first, const Envelope& second, const DiagramSetting& setting, ZSymbol& symbol,
                         ZGraphics& graphics) {
    const LegendEntry& secondOrder = setting.modelColumn ? kModelColumn : kSecondOrder;
    // The order of the series is fixed by drawCurves, which picks the pen by index: 0 and 1 are
    // the second set, 2 and 3 the first order. The range spans all four, so both sets share one
    // value scale.
    const Plot plot{
        .series = {SeriesOf(second.maxima, setting), SeriesOf(second.minima, setting), SeriesOf(first.minima, setting),
                   SeriesOf(first.maxima, setting)},
        .signCase = [&](ValueRange range) { return SignCaseOf(range, LastDecimal(setting.decimals)); },
        .scale = kEnvelopeScale,
        .legend = {kFirstOrder, secondOrder},
        .drawCurves =
            [&](Drafter& drafter, const auto& curves) {
                for (int i : {0, 1}) drafter.Add<ZGraphicsElementPolyline>(curves[i], secondOrder.pen);
                for (int i : {2, 3}) drafter.Add<ZGraphicsElementPolyline>(curves[i], kFirstOrder.pen);
            },
    };
    Draw(plot, setting, symbol, graphics);
}

void DrawCurveDiagram(const Envelope& envelope, CurveOrder order, const DiagramSetting& setting, ZSymbol& symbol,
                      ZGraphics& graphics) {
    const LegendEntry& ofModelColumn = order == CurveOrder::First ? kFirstOrder : kModelColumn;
    const LegendEntry& entry = setting.modelColumn ? ofModelColumn : kSecondOrder;
    // As a float, so that a result of exactly 0.01 counts.
    const auto significant = static_cast<float>(LastDecimal(setting.decimals));
    const Plot plot{
        .series = {SeriesOf(envelope.maxima, setting), SeriesOf(envelope.minima, setting)},
        .signCase = [&](ValueRange range) { return SignCaseOf(range, significant); },
        .scale = kCurveScale,
        .legend = {entry},
        .drawCurves =
            [&](Drafter& drafter, const auto& curves) {
                for (const auto& curve : curves) drafter.Add<ZGraphicsElementPolyline>(curve, entry.pen);
            },
    };
    Draw(plot, setting, symbol, graphics);
}

void DrawBewehrungDiagram(std::span<const ZPLR_BewehrungI> first, std::span<const ZPLR_BewehrungII> second,
                          DiagramSetting setting, ZSymbol& symbol, ZGraphics& graphics) {
    // The setting is a copy, so these changes do not reach the caller.
    setting.decimals = Decimals::Two;
    setting.modelColumn = false;
    // The pointer to ZPLR_BewehrungI::area also reads the second records, because ZPLR_BewehrungII
    // derives from that class. The staircase relies on the second order being the series at index
    // 1.
    const Plot plot{
        .series = {SeriesOf(first, &ZPLR_BewehrungI::area, setting), SeriesOf(second, &ZPLR_BewehrungI::area, setting)},
        .signCase =
            [](ValueRange range) { return range.greatest > kNoReinforcement ? SignCase::Positive : SignCase::Zero; },
        .scale = kReinforcementScale,
        .legend = {kFirstOrder, kSecondOrder},
        .hasNegativeValues = false,
        .drawCurves =
            [](Drafter& drafter, const auto& curves) {
                drafter.Add<ZGraphicsElementPolyline>(curves[0], kFirstOrder.pen);
                DrawStaircase(drafter, curves[1], kSecondOrder.pen);
            },
    };
    Draw(plot, setting, symbol, graphics);
}

}  // namespace colapp
