/*
 * Turns one load into a row of a picture in which the column lies on its side, with node 1 at the
 * left. DrawSymbol finds the nodes the load spans and rejects what cannot be drawn, DrawByKind
 * goes from the load kind to the concrete type, and that type's Draw overload hands its values to
 * a Row. The Row keeps one level that sinks as parts are drawn, so the order of calls is the order
 * down the page. The caller starts the next load at the level returned.
 */
#include "colapp/graphics/sketches/LoadRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "appframe/core/Format.h"
#include "colapp/graphics/Drafter.h"
#include "colapp/graphics/elements/LoadElements.h"
#include "colapp/model/loads/LoadKinds.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

// Imposed deformations up to this size are not drawn.
constexpr double kNoImposedDeformation = 5e-7;

constexpr int kLabelDigits = 6;
constexpr double kArrowSize = 0.6;

// Millimetres of paper.
constexpr double kArrowLength = 10 * kArrowSize;
// The rise of an arrow at 45 degrees: kArrowLength is 10 * 0.6 = 6, and 6 * sin 45° is about 4.24.
// It is not derived from kArrowSize, so the two have to be changed together.
constexpr double kSlantedArrowRise = 4.242;
constexpr double kImperfectionDepth = 3;
constexpr double kTemperatureDepth = 2;
constexpr double kGap = 0.5;

// One value of a load, with the pattern of its label.
struct Value {
    TextId label;
    float value;

    bool Exceeds(double limit) const { return std::abs(value) > limit; }
};

// Draws the parts of one load one under the other. The column's x points up the page and its y down and to the right.
class Row {
public:
    Row(Drafter& drafter, double top, double from, double to) : drafter_(drafter), y_(top), from_(from), to_(to) {}

    double Bottom() const { return y_; }
    double From() const { return from_; }
    double To() const { return to_; }

    // The upper line runs at the height of the label and starts 1 mm after it. In mm, a label from
    // 11 to 30 on a load from 10 to 100 leaves a line from 31 to 100. If the load ended at 31, the
    // whole line would go below the label instead.
    void SelfWeight(Value weight) {
        const ZDRECT label = Label(weight, from_ + Mm(1), ColorIndex::LineLoad);
        // The label interrupts the band's upper line, unless that would leave nothing of it.
        const bool interrupts = label.x2 + Mm(1) < to_;
        const double top = label.y2 - (interrupts ? Mm(1.5) : 0);
        const double bottom = top + Mm(2);
        Line({interrupts ? label.x2 + Mm(1) : from_, top}, {to_, top}, kHairline);
        Line({from_, bottom}, {to_, bottom}, kHairline);
        for (double x : {from_, to_}) Line({x, top}, {x, bottom}, kHairline);
        y_ = bottom + Mm(1);
    }

    // Angles count from an arrow pointing down the page: 90 points right, towards the foot, 180 up
    // and 270 left. The position given is the arrow's tip, so a downward force has its shaft to
    // the left of the node, and its label starts there too.
    void AxialForce(Value force) {
        const bool downward = force.value > 0;
        y_ = Label(force, from_ + Mm(downward ? -5 : 1), ColorIndex::Force).y2 + Mm(1.5);
        drafter_.Add<ZPLR_ElementPfeil>(from_, y_, kArrowSize, downward ? 90 : 270, kFinePen);
        y_ += Mm(1.5);
    }

    // A value within the limit returns before y_ moves, so it leaves no gap. The tip is at the top
    // for a positive value and kArrowLength lower for a negative one, so both arrows fill the same
    // 6 mm beside the label.
    template <class Arrow>
    void ArrowInX(Value part, double x, double limit = kNegligibleForce) {
        if (!part.Exceeds(limit)) return;
        const bool positive = part.value > 0;
        const ZDRECT label = Label(part, x + Mm(2), ColorIndex::Force);
        drafter_.Add<Arrow>(x, positive ? y_ : y_ + Mm(kArrowLength), kArrowSize, positive ? 180 : 0, kFinePen);
        y_ += std::max(Mm(9), label.Height());
    }

    // Like ArrowInX, but slanted. A positive arrow reaches x from the upper left, so its label may
    // start 1 mm further on. A negative one has its tail 4.24 mm to the right of x, and the label
    // clears it by starting at 4.5 mm.
    template <class Arrow>
    void ArrowInY(Value part, double x, double limit = kNegligibleForce) {
        if (!part.Exceeds(limit)) return;
        const bool positive = part.value > 0;
        const ZDRECT label = Label(part, x + Mm(positive ? 1 : 4.5), ColorIndex::Force);
        drafter_.Add<Arrow>(x, positive ? y_ + Mm(kSlantedArrowRise) : y_, kArrowSize, positive ? 45 : 225, kFinePen);
        y_ += std::max(Mm(7), label.Height());
    }

    // Each label stands on the side to which its ordinate points; signAbove is the sign of those that point up.
    template <class LineLoad>
    void Trapezoid(Value first, Value last, int signAbove) {
        // EndLabels writes at y_ without moving it, hence the additions here. With signAbove 1,
        // values of 5 and -3 put the 5 above the figure at the first end and the -3 below it at
        // the last.
        y_ += EndLabels(first, last, signAbove) + Mm(1);
        auto& figure = drafter_.Add<LineLoad>(from_, y_, to_, first.value, last.value, kFinePen);
        y_ += drafter_.ExtentOf(figure).Height() + Mm(kGap);
        y_ += EndLabels(first, last, -signAbove);
    }

    // The sign shows in the label alone. For Y the lower edge is shifted right by the band's
    // depth, which slants the band by 45 degrees.
    void Temperature(Value difference, LoadDirection direction) {
        if (!difference.Exceeds(kNegligibleForce)) return;
        y_ = Label(difference, from_ + Mm(1), ColorIndex::LineLoad).y2;
        const double depth = Mm(kTemperatureDepth);
        const double slant = direction == LoadDirection::Y ? depth : 0;
        drafter_.Polygon({{from_, y_}, {to_, y_}, {to_ + slant, y_ + depth}, {from_ + slant, y_ + depth}}, kHairline,
                         ColorIndex::LineLoad);
        y_ += depth + Mm(kGap);
    }

    void Inclination(Value inclination, LoadDirection direction) {
        if (!inclination.Exceeds(kNegligibleLoadValue)) return;
        const Offset head = LabelledOffset(inclination, direction, from_);
        drafter_.Polygon({{from_, head.axis}, head.tip, {to_, head.axis}}, kFinePen, ColorIndex::LineLoad);
    }

    void Bow(Value amplitude, LoadDirection direction) {
        if (!amplitude.Exceeds(kNegligibleLoadValue)) return;
        const double middle = (from_ + to_) / 2;
        const auto [axis, apex] = LabelledOffset(amplitude, direction, middle);
        Line(apex, {middle, axis}, kFinePen);
        Line({to_, axis}, {from_, axis}, kFinePen);

        // Both inner points of a half share this level, 80 % of the way to the apex: with the axis
        // at 23 and the apex at 20 it is 20.6.
        const double shoulder = axis + 0.8 * (apex.y - axis);
        const auto addHalf = [&](ZDPOINT start, ZDPOINT end) {
            const ZDPOINT control{(start.x + end.x) / 2, shoulder};
            drafter_.Add<ZPLR_ElementVorverformung>(std::vector{start, control, control, end}, kFinePen);
        };
        addHalf({from_, axis}, apex);
        addHalf(apex, {to_, axis});
    }

private:
    // How an imperfection moves a point of the axis.
    struct Offset {
        double axis = 0;  // the level of the straight column
        ZDPOINT tip;
    };

    double Mm(double count) const { return drafter_.Mm(count); }

    void Line(ZDPOINT from, ZDPOINT to, const Pen& pen) { drafter_.Line(from, to, pen, ColorIndex::LineLoad); }

    // Writes at the current level and leaves y_ alone; callers move it with the help of the extent
    // returned.
    ZDRECT Label(Value part, double x, ColorIndex color) {
        return drafter_.Text({x, y_}, Format(part.label, kLabelDigits, part.value), {.color = color});
    }

    // Labels the ends whose values have this sign, and returns the height they take. On a short load the second label
    // gives way to the first.
    double EndLabels(Value first, Value last, int sign) {
        double height = 0;
        // Puts no bound on the first label written. After that it is 2 mm past that label: with
        // ends at 10 and 20 and a first label reaching to 27, the second starts at max(21, 29) =
        // 29.
        double free = -std::numeric_limits<double>::infinity();
        for (const auto& [end, x] : {std::pair{first, from_}, std::pair{last, to_}}) {
            // A value near 0 fails for both signs, so the two calls in Trapezoid label each end at
            // most once.
            if (sign * static_cast<double>(end.value) <= kNegligibleForce) continue;
            const ZDRECT label = Label(end, std::max(x + Mm(1), free), ColorIndex::LineLoad);
            free = label.x2 + Mm(2);
            height = label.Height();
        }
        return height;
    }

    // Writes the label and takes the band below it, in which the point of the axis at x is moved.
    Offset LabelledOffset(Value part, LoadDirection direction, double x) {
        const double top = Label(part, x + Mm(1), ColorIndex::LineLoad).y2;
        const double depth = Mm(kImperfectionDepth);
        y_ = top + depth + Mm(kGap);

        const double size = part.value > 0 ? depth : -depth;
        const ZDPOINT shift = direction == LoadDirection::X ? ZDPOINT{0, -size} : ZDPOINT{size, size};
        // The axis lies on the edge of the band from which the shift leads inwards. With the
        // label's bottom at 20, a positive X value has its axis at 23 and its tip at 20, a
        // negative one the reverse; the next part starts at 23.5 either way.
        const double axis = shift.y < 0 ? top + depth : top;
        return {axis, ZDPOINT{x, axis} + shift};
    }

    Drafter& drafter_;
    double y_;
    double from_;
    double to_;
};

using Force = ZPLR_ElementPfeil;
using Moment = ZPLR_ElementMomentPfeil;

void Draw(Row& row, const ZPLR_Eigengewicht& load) { row.SelfWeight({text::LoadSelfWeight, load.GetE()}); }

void Draw(Row& row, const ZPLR_VertikalLast& load) { row.AxialForce({text::LoadV, load.GetV()}); }

void Draw(Row& row, const ZPLR_HorizontalLast& load) {
    row.ArrowInX<Force>({text::LoadHx, load.GetHx()}, row.From());
    row.ArrowInY<Force>({text::LoadHy, load.GetHy()}, row.From());
}

void Draw(Row& row, const ZPLR_EinzelMoment& load) {
    row.ArrowInX<Moment>({text::LoadMx, load.GetMx()}, row.From());
    row.ArrowInY<Moment>({text::LoadMy, load.GetMy()}, row.From());
}

void Draw(Row& row, const ZPLR_LinienLast_X& load) {
    row.Trapezoid<ZPLR_ElementLinienLast_X>({text::LoadLxTop, load.GetLX_o()}, {text::LoadLxBottom, load.GetLX_u()}, 1);
}

void Draw(Row& row, const ZPLR_LinienLast_Y& load) {
    row.Trapezoid<ZPLR_ElementLinienLast_Y>({text::LoadLyTop, load.GetLY_o()}, {text::LoadLyBottom, load.GetLY_u()},
                                            -1);
}

void Draw(Row& row, const ZPLR_LinienLast_Z& load) {
    row.Trapezoid<ZPLR_ElementLinienLast_Z>({text::LoadLzTop, load.GetLZ_o()}, {text::LoadLzBottom, load.GetLZ_u()}, 1);
}

void Draw(Row& row, const ZPLR_Temperature& load) {
    row.Temperature({text::LoadTemperatureX, load.GetDTX()}, LoadDirection::X);
    row.Temperature({text::LoadTemperatureY, load.GetDTY()}, LoadDirection::Y);
}

void Draw(Row& row, const ZPLR_Zwangsverformung_X& load) {
    row.ArrowInX<Force>({text::LoadImposedShiftX, load.GetZX_v()}, row.From(), kNoImposedDeformation);
    row.ArrowInX<Moment>({text::LoadImposedRotationX, load.GetZX_phi()}, row.From(), kNoImposedDeformation);
}

void Draw(Row& row, const ZPLR_Zwangsverformung_Y& load) {
    row.ArrowInY<Force>({text::LoadImposedShiftY, load.GetZY_v()}, row.From(), kNoImposedDeformation);
    row.ArrowInY<Moment>({text::LoadImposedRotationY, load.GetZY_phi()}, row.From(), kNoImposedDeformation);
}

void Draw(Row& row, const ZPLR_Schiefstellung& load) {
    row.Inclination({text::LoadInclinationX, load.GetVx()}, LoadDirection::X);
    row.Inclination({text::LoadInclinationY, load.GetVy()}, LoadDirection::Y);
}

void Draw(Row& row, const ZPLR_Vorverformung& load) {
    row.Bow({text::LoadPredeformationX, load.GetEx()}, LoadDirection::X);
    row.Bow({text::LoadPredeformationY, load.GetEy()}, LoadDirection::Y);
}

void Draw(Row& row, const ZPLR_EndeMomente& load) {
    row.ArrowInX<Moment>({text::LoadMx, load.GetMx_o()}, row.From());
    row.ArrowInX<Moment>({text::LoadMx, load.GetMx_u()}, row.To());
    row.ArrowInY<Moment>({text::LoadMy, load.GetMy_o()}, row.From());
    row.ArrowInY<Moment>({text::LoadMy, load.GetMy_u()}, row.To());
}

template <class Load>
void DrawAs(Row& row, const ZPLR_Last& load) {
    // Throws std::bad_cast if the load kind and the object's class disagree.
    Draw(row, dynamic_cast<const Load&>(load));
}

void DrawByKind(Row& row, const ZPLR_Last& load) {
    // A kind without a case draws nothing, and DrawSymbol then returns the y it was given. A new
    // kind needs a case and a Draw overload.
    switch (load.GetLoadKind()) {
        case LoadKind::Eigengewicht: return DrawAs<ZPLR_Eigengewicht>(row, load);
        case LoadKind::VertikalLast: return DrawAs<ZPLR_VertikalLast>(row, load);
        case LoadKind::HorizontalLast: return DrawAs<ZPLR_HorizontalLast>(row, load);
        case LoadKind::EinzelMoment: return DrawAs<ZPLR_EinzelMoment>(row, load);
        case LoadKind::LinienLast_X: return DrawAs<ZPLR_LinienLast_X>(row, load);
        case LoadKind::LinienLast_Y: return DrawAs<ZPLR_LinienLast_Y>(row, load);
        case LoadKind::LinienLast_Z: return DrawAs<ZPLR_LinienLast_Z>(row, load);
        case LoadKind::Temperature: return DrawAs<ZPLR_Temperature>(row, load);
        case LoadKind::Zwangsverformung_X: return DrawAs<ZPLR_Zwangsverformung_X>(row, load);
        case LoadKind::Zwangsverformung_Y: return DrawAs<ZPLR_Zwangsverformung_Y>(row, load);
        case LoadKind::Schiefstellung: return DrawAs<ZPLR_Schiefstellung>(row, load);
        case LoadKind::Vorverformung: return DrawAs<ZPLR_Vorverformung>(row, load);
        case LoadKind::EndeMomente: return DrawAs<ZPLR_EndeMomente>(row, load);
    }
}

// The first and the last node between which the load is drawn.
std::pair<int, int> DrawnNodes(const ZPLR_Last& load, int nodeCount) {
    const LoadKind kind = load.GetLoadKind();
    // These two span the whole column, whatever nodes the load names.
    if (kind == LoadKind::Eigengewicht || kind == LoadKind::EndeMomente) return {1, nodeCount};
    return {load.GetVonKnoten(), load.ActsAtOneNode() ? load.GetVonKnoten() : load.GetBisKnoten()};
}

}  // namespace

double DrawSymbol(const ZPLR_Last& load, ZGraphics& graphics, ZSymbol& symbol, double x, double y,
                  std::span<const double> lengths) {
    const std::vector<double> nodes = NodePositions(x, lengths);
    const int nodeCount = static_cast<int>(nodes.size());
    const auto [first, last] = DrawnNodes(load, nodeCount);
    // Node numbers count from 1 and become indices below, so both are checked first; min and max
    // also cover nodes given in reverse order. Returning y lets the next load take this one's
    // place.
    if (std::min(first, last) < 1 || std::max(first, last) > nodeCount) return y;
    // One infinite or NaN value drops the whole load, before it can reach a label or a coordinate.
    if (!std::ranges::all_of(load.Values(), [](float value) { return std::isfinite(value); })) return y;

    Drafter drafter(symbol, graphics);
    Row row(drafter, y, nodes[first - 1], nodes[last - 1]);
    DrawByKind(row, load);
    return row.Bottom();
}

}  // namespace colapp
