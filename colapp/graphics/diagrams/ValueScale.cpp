#include "colapp/graphics/diagrams/ValueScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "appframe/core/Format.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

// Millimetres of paper.
constexpr double kLeastTickSpacing = 4;
constexpr double kLeastMinorSpacing = 1;
constexpr double kMajorTick = 4;
constexpr double kMinorTick = 2;
constexpr double kExtremeMark = 3;

constexpr int kMinorIntervals = 5;
// About one tick a centimetre is wanted, but a diagram many pages high must not make millions of them.
constexpr double kMostIntervals = 1000;
constexpr double kLargestRoundStep = 5e6;
// Results are floats, and steps are decimal fractions: values this close, relatively, count as equal.
constexpr double kRounding = 1e-6;
// A tick this close to the extreme is the extreme [drawing units].
constexpr double kSameOrdinate = 0.0005;
// The share of a line's height that its digits need.
constexpr double kDigitHeight = 0.7;

bool AtLeast(double value, double limit) { return value >= limit * (1 - kRounding); }
bool Exceeds(double value, double limit) { return value > limit * (1 + kRounding); }
bool AtLeastATenth(double value, double other) { return AtLeast(10 * std::abs(value), std::abs(other)); }

// The first step of the 1-2-5 series that is not less than `raw`; beyond the series, `raw` itself.
double RoundStep(double raw, Decimals decimals) {
    for (int exponent = decimals == Decimals::Two ? -2 : -3; std::pow(10.0, exponent) < kLargestRoundStep; ++exponent) {
        for (double digit : {1, 2, 5}) {
            const double step = digit * std::pow(10.0, exponent);
            if (AtLeast(step, raw)) return step;
        }
    }
    return raw;
}

// The scale on one side of the column.
struct Side {
    double extreme = 0;
    double step = 0;  // never negative
    int tickCount = 0;
    bool labelsTicks = true;  // false: the ticks stand too close for labels, and only the extreme has one

    bool HasTicks() const { return tickCount > 0; }
    bool HasTickLabels() const { return HasTicks() && labelsTicks; }
    double ValueAt(double tick) const { return std::copysign(tick * step, extreme); }
    double LastTick() const { return ValueAt(tickCount); }
    // How many ticks reach the extreme, and how many pass it.
    int TicksToReach() const { return static_cast<int>(std::ceil(std::abs(extreme) / step * (1 - kRounding))); }
    int TicksToPass() const { return static_cast<int>(std::abs(extreme) / step * (1 + kRounding)) + 1; }
};

struct Label {
    double value;
    std::string text;
    double mark = 0;  // the length of an extreme's mark
};

class ValueScale {
public:
    ValueScale(Diagram& diagram, const ScaleStyle& style)
        : diagram_(diagram), style_(style), zero_(diagram.ZeroLine()) {}

    ScaleBounds DrawNegative() {
        const Side side = DrawTicksOfOnlySide(diagram_.GetRange().least);
        if (!side.HasTicks()) {
            if (style_.shallowExtremeAtZeroLine) limit_ = zero_;
            Place(ExtremeLabel(side, style_.shallowExtremeMark));
            Place({0, std::string(style_.shallowZero)});
            diagram_.DrawAxes(zero_ - Mm(1), Y(side.extreme) + Mm(2));
            return {Y(side.extreme), topLabel_};
        }
        PlaceLabels(side, style_.negativeWholeNumber);
        Place({0, "0"});
        const double overhang = Mm(style_.negativeAxisOverhang);
        diagram_.DrawAxes(zero_ - overhang, Y(side.LastTick()) + overhang);
        return {Y(side.LastTick()), topLabel_};
    }

    ScaleBounds DrawPositive() {
        const Side side = DrawTicksOfOnlySide(diagram_.GetRange().greatest);
        Place({0, std::string(side.HasTicks() ? style_.positiveZero : "0")});
        if (side.HasTicks() && !style_.zeroKeepsFullLine) limit_ = topLabel_ - kDigitHeight * diagram_.NumberHeight();
        PlaceLabels(side);
        diagram_.DrawAxes(zero_ + Mm(1), Y(side.HasTicks() ? side.LastTick() : side.extreme) - Mm(2));
        return {zero_, topLabel_};
    }

    ScaleBounds DrawMixed() {
        const auto [negative, positive] = BalancedSides();
        const double bottom = DrawLowerSide(negative);
        Place({0, "0"});
        DrawUpperSide(positive);
        return {bottom, topLabel_};
    }

private:
    double Mm(double count) const { return diagram_.Mm(count); }
    double Y(double value) const { return diagram_.OrdinateOf(value); }
    double SpacingOf(const Side& side) const { return 10 * side.step * diagram_.GetValueScale(); }  // [mm]

    // One interval more than the extreme has whole centimetres.
    Side SideOf(double extreme) const {
        const double centimetres = std::abs(extreme) * diagram_.GetValueScale();
        const double intervals = std::min(std::floor(centimetres) + 1, kMostIntervals);
        return {extreme, RoundStep(std::abs(extreme) / intervals, diagram_.GetDecimals())};
    }

    Side DrawTicksOfOnlySide(double extreme) {
        Side side = SideOf(extreme);
        if (Exceeds(SpacingOf(side), kLeastTickSpacing)) side.tickCount = side.TicksToReach();
        DrawTicks(side);
        return side;
    }

    // Sides of like size share the larger step; a side whose step is less than a tenth of the other's gets no ticks.
    std::pair<Side, Side> BalancedSides() const {
        Side negative = SideOf(diagram_.GetRange().least);
        Side positive = SideOf(diagram_.GetRange().greatest);
        const bool negativeCounts = AtLeastATenth(negative.step, positive.step);
        const bool positiveCounts = AtLeastATenth(positive.step, negative.step);
        if (negativeCounts && positiveCounts && AtLeastATenth(negative.extreme, positive.extreme) &&
            AtLeastATenth(positive.extreme, negative.extreme)) {
            negative.step = positive.step = std::max(negative.step, positive.step);
        }
        const auto hasRoom = [&](const Side& side) {
            return (style_.ticksAtLeastSpacing ? AtLeast : Exceeds)(SpacingOf(side), kLeastTickSpacing);
        };
        if (negativeCounts && hasRoom(negative)) negative.tickCount = negative.TicksToPass();
        if (positiveCounts && hasRoom(positive)) positive.tickCount = positive.TicksToReach();
        for (Side* side : {&negative, &positive}) side->labelsTicks = Exceeds(SpacingOf(*side), kLeastTickSpacing);
        return {negative, positive};
    }

    // Returns the lower edge of the scale.
    double DrawLowerSide(const Side& side) {
        const double end = Y(side.HasTicks() ? side.LastTick() : side.extreme);
        DrawTicks(side);
        diagram_.DrawAxes(zero_, zero_ - Mm(2), end + Mm(2));
        if (side.HasTickLabels() || Y(side.extreme) - zero_ > diagram_.NumberHeight()) {
            PlaceLabels(side);
            return end;
        }
        // So small an extreme is labelled right below the zero, which thus keeps its place.
        const double top = zero_ + diagram_.NumberHeight() / 2;
        PlaceAt(top, ExtremeLabel(side));
        return top;
    }

    void DrawUpperSide(const Side& side) {
        DrawTicks(side);
        if (side.HasTicks()) {
            diagram_.DrawAxes(zero_, zero_ - Mm(2), Y(side.LastTick()) - Mm(2));
        } else {
            diagram_.DrawAxes(zero_, Y(side.extreme) - Mm(2));
        }
        PlaceLabels(side);
    }

    void DrawTicks(const Side& side) {
        const bool withMinorTicks = Exceeds(SpacingOf(side) / kMinorIntervals, kLeastMinorSpacing);
        for (int tick = 0; tick < side.tickCount; ++tick) {
            for (int minor = 1; withMinorTicks && minor < kMinorIntervals; ++minor) {
                diagram_.DrawMarks(Y(side.ValueAt(tick + static_cast<double>(minor) / kMinorIntervals)), kMinorTick);
            }
            diagram_.DrawMarks(Y(side.ValueAt(tick + 1)), kMajorTick);
        }
    }

    std::string WithDecimals(double value) const {
        return Format(diagram_.GetDecimals() == Decimals::Two ? text::TwoDecimals : text::ThreeDecimals, value);
    }

    Label ExtremeLabel(const Side& side, double mark = kExtremeMark) const {
        const TextId prefix = side.extreme < 0 ? text::MinLabel : text::MaxLabel;
        return {side.extreme, LoadText(prefix) + WithDecimals(side.extreme), mark};
    }

    bool GivesWayToExtreme(const Side& side, double tick) const {
        if (style_.labelsTicksNearExtreme) return std::abs(Y(tick) - Y(side.extreme)) < kSameOrdinate;
        return !Exceeds(std::abs(tick - side.extreme), side.step / kMinorIntervals);
    }

    // The side's ticks and its extreme.
    void PlaceLabels(const Side& side, std::string_view wholeNumber = "%.0f") {
        std::vector<Label> labels{ExtremeLabel(side)};
        for (int tick = 1; side.labelsTicks && tick <= side.tickCount; ++tick) {
            const double value = side.ValueAt(tick);
            if (GivesWayToExtreme(side, value)) continue;
            labels.push_back({value, side.step < 1 ? WithDecimals(value) : Format(wholeNumber, value)});
        }
        std::ranges::sort(labels, {}, &Label::value);
        for (const Label& label : labels) Place(label);
    }

    void Place(const Label& label) { PlaceAt(std::min(Y(label.value) - diagram_.NumberHeight() / 2, limit_), label); }

    void PlaceAt(double top, const Label& label) {
        if (label.mark > 0) diagram_.DrawMarks(Y(label.value), label.mark);
        diagram_.DrawValueLabel(top, label.text);
        topLabel_ = top;
        limit_ = top - diagram_.NumberHeight();
    }

    Diagram& diagram_;
    const ScaleStyle& style_;
    double zero_;
    double topLabel_ = 0;
    double limit_ = std::numeric_limits<double>::infinity();  // the lowest place for the top of the next label
};

}  // namespace

ScaleBounds DrawValueScale(Diagram& diagram, const ScaleStyle& style) {
    diagram.DrawMarks(diagram.ZeroLine(), kMajorTick);
    ValueScale scale(diagram, style);
    if (diagram.GetSignCase() == SignCase::Negative) return scale.DrawNegative();
    return diagram.GetSignCase() == SignCase::Positive ? scale.DrawPositive() : scale.DrawMixed();
}

}  // namespace colapp
