/*
 * Draws the load dialog's picture, in which arrows show the positive direction of each value.
 * LoadPicture hands the drawing to DrawLoad, which either centres one panel or gives fields A and
 * B a half each, and then to DrawAxes. A Panel places its column by the direction of the load and
 * composes the picture from the helpers at its end. The order of strokes matters, since areas and
 * supports come before the lines and nodes that must stay visible on them.
 */
#include <cmath>

#include "colapp/dialogs/loads/LoadArtwork.h"
#include "colapp/dialogs/pictures/Sketch.h"
#include "resources/colinput/InputDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

// A unit along each axis, as the screen shows it.
constexpr QPointF kAlongX(1, 0);
// Towards the viewer is shown as down to the left, at about 30° to the horizontal. The length is
// about 1.005, so distances along y look practically as long as those along x.
constexpr QPointF kAlongY(-61.0 / 70, 35.0 / 70);
constexpr QPointF kAlongZ(0, 1);

// The part of the column that is drawn when it continues beyond the picture. The loaded nodes lie
// between these two heights.
constexpr double kTop = 14;
constexpr double kBottom = 172;
// The nodes between which a distributed load acts, and the one at which a single load does.
constexpr double kUpperNode = 38;
constexpr double kLowerNode = 142;
constexpr double kLoadedNode = 70;
constexpr double kArrowLength = 64;
constexpr double kNodeClearance = 5;

// The left edges of the panels. A panel's column stands at the side from which its load points away.
constexpr double kLeftPanel = 10;
// The panels cover 10 to 130 and 160 to 280, which leaves a margin of 10 on either side of a
// picture 290 wide.
constexpr double kRightPanel = 160;
// 85 + 120 / 2 = 145, the middle of the picture.
constexpr double kCentrePanel = 85;
constexpr double kPanelWidth = 120;
constexpr double kColumnInset = 22;

// One of the two halves of the picture, with a column and a direction in which its load acts.
class Panel {
public:
    // The column is moved from the panel's middle by 60 - 22 = 38 against the load's direction.
    // Along x it stands at left + 22, along y at left + 98. Along z it stays in the middle, which
    // needs its own case because copysign would take a horizontal part of 0 as positive.
    Panel(Sketch& sketch, double left, QPointF direction, bool modelColumn)
        : sketch_(sketch),
          direction_(direction),
          modelColumn_(modelColumn),
          x_(left + kPanelWidth / 2 -
             (direction == kAlongZ ? 0 : std::copysign(kPanelWidth / 2 - kColumnInset, direction.x()))) {}

    void SelfWeight() {
        constexpr double kHalfWidth = 13;
        Column(kUpperNode);
        sketch_.Concrete(QRectF(x_ - kHalfWidth, kUpperNode, 2 * kHalfWidth, kLowerNode - kUpperNode));
        DownwardArrows(x_);
        sketch_.Label({x_ + kHalfWidth + 8, RangeMiddle()}, "E", Qt::AlignLeft | Qt::AlignVCenter);
        RangeNodes();
    }

    void VerticalForce() {
        constexpr double kForceLength = 42;
        constexpr double kForceHead = 16;  // broad enough to stand out from the column behind it
        // The tip ends 5 above the node at 65 and the tail lies at 23. In the general method the
        // column runs behind the arrow; a model column begins only at the node.
        const QPointF node = At(kLoadedNode);
        const QPointF tip = node - kAlongZ * kNodeClearance;
        Column(kLoadedNode);
        sketch_.Force(tip - kAlongZ * kForceLength, tip, kForceHead);
        sketch_.Label(tip + QPointF(8, -30), text::MarkV, Qt::AlignLeft | Qt::AlignVCenter);
        sketch_.Node(node);
    }

    void NodeForce(TextId label) { NodeVector(label, false); }
    void NodeMoment(TextId label) { NodeVector(label, true); }

    void ImposedShift(TextId label) {
        NodeForce(label);
        HoldNode();
    }

    void ImposedRotation(TextId label) {
        NodeMoment(label);
        HoldNode();
    }

    // The two ordinates differ, so that the upper and the lower value can be told apart in the
    // picture.
    void LineLoad() {
        constexpr double kUpperOrdinate = 38;
        constexpr double kLowerOrdinate = 64;
        constexpr int kArrows = 4;
        // A vertical line load has its ordinates drawn sideways along x, as they would otherwise
        // fall onto the column.
        const QPointF across = direction_ == kAlongZ ? kAlongX : direction_;
        const QPointF upper = At(kUpperNode) + across * kUpperOrdinate;
        const QPointF lower = At(kLowerNode) + across * kLowerOrdinate;
        sketch_.LoadArea(QList<QPointF>{At(kUpperNode), upper, lower, At(kLowerNode)});
        if (direction_ == kAlongZ) {
            // At 18 from the column the arrows lie well inside the area, which is 38 wide at its
            // narrowest.
            DownwardArrows(x_ + 18);
        } else {
            for (int arrow = 0; arrow < kArrows; ++arrow) {
                // The arrows stand in the middle of four equal parts: shares of 0.125, 0.375,
                // 0.625 and 0.875, or heights of 51, 77, 103 and 129. The same share along the
                // slanted edge gives each tip, so the arrows end exactly on it.
                const double share = (arrow + 0.5) / kArrows;
                sketch_.Force(At(std::lerp(kUpperNode, kLowerNode, share)), upper + (lower - upper) * share);
            }
        }
        Beside(upper, text::MarkUpperOrdinate);
        Beside(lower, text::MarkLowerOrdinate);
        // Follows the area so that the column and its nodes lie over the area's edge.
        Column(kUpperNode);
        RangeNodes();
    }

    // The deviation is greatest at the upper node and falls in a straight line to 0 at the lower
    // one, which makes the area a triangle.
    void Inclination(const Wording& label) {
        const QPointF offset = At(kUpperNode) + direction_ * kDeformation;
        sketch_.LoadArea(QList<QPointF>{At(kUpperNode), offset, At(kLowerNode)});
        Beside((offset + At(kLowerNode)) / 2 + direction_ * 4, label);
        Deformed(At(kUpperNode));
    }

    void Bow(const Wording& label) {
        constexpr int kPieces = 24;
        QPolygonF parabola;
        // Runs to kPieces inclusive, giving 25 points, so that the curve starts and ends on the
        // nodes.
        for (int piece = 0; piece <= kPieces; ++piece) {
            const double share = 1.0 * piece / kPieces;
            // 4 · s · (1 - s) is 0 at both ends and 1 in the middle: a share of 0.25 gives 0.75 ·
            // 36 = 27, one of 0.5 the full 36.
            parabola << At(std::lerp(kUpperNode, kLowerNode, share)) +
                            direction_ * kDeformation * 4 * share * (1 - share);
        }
        sketch_.LoadArea(parabola);
        // The point in the middle is the crown only while kPieces is even.
        Beside(parabola[kPieces / 2], label);
        Deformed(At(RangeMiddle()));
    }

    // A piece of the column, and below it the temperature from its cold face to its warm one.
    void Temperature(TextId axis, TextId label) {
        constexpr double kDepth = 52;
        constexpr double kBreadth = 32;
        constexpr double kHeight = 44;
        constexpr double kWarmOrdinate = 32;
        const bool inX = direction_ == kAlongX;
        const QPointF corner = inX ? QPointF(x_ + 26, 20) : QPointF(x_ - 28, 14);
        // The depth follows the direction of the temperature difference and the breadth the other
        // axis; Block wants the size along x first.
        Block(corner, inX ? QPointF(kDepth, kBreadth) : QPointF(kBreadth, kDepth), kHeight);

        // Under the edge of the piece that faces the viewer.
        const QPointF cold = corner + (inX ? kAlongY : kAlongX) * kBreadth + kAlongZ * (kHeight + kWarmOrdinate + 12);
        // The gap of 12 in cold separates the highest point of the diagram from the piece above
        // it.
        const QPointF warm = cold + direction_ * kDepth;
        // The temperature rises from 0 at the cold face to the full ordinate at the warm one, so a
        // positive difference means that the face further along the axis is warmer.
        sketch_.LoadArea(QList<QPointF>{cold, warm, warm - kAlongZ * kWarmOrdinate});
        sketch_.Axis(cold, warm + direction_ * 20, axis);
        Beside(warm - kAlongZ * kWarmOrdinate / 2, label);
        sketch_.Label(cold + QPointF(6, 7), "kalt", Qt::AlignHCenter | Qt::AlignTop);
        sketch_.Label(warm + QPointF(6, 7), "warm", Qt::AlignHCenter | Qt::AlignTop);
    }

    // End moments of the same sign bend the column the same way, so their vectors oppose each other.
    void EndMoments(TextId upperLabel, TextId lowerLabel) {
        // Uses the plain member instead of Column, as end moments belong to a whole column without
        // break strokes.
        sketch_.Member(At(kUpperNode), At(kLowerNode));
        const QPointF near = direction_ * kNodeClearance;
        const QPointF far = direction_ * kArrowLength;
        // The upper vector leaves the column and the lower one points back to it. The clearance
        // keeps both off the nodes.
        sketch_.Moment(At(kUpperNode) + near, At(kUpperNode) + far);
        sketch_.Moment(At(kLowerNode) + far, At(kLowerNode) + near);
        ArrowLabel(At(kUpperNode) + far, upperLabel);
        ArrowLabel(At(kLowerNode) + far, lowerLabel);
        for (double y : {kUpperNode, kLowerNode}) sketch_.Node(At(y));
    }

private:
    static constexpr double kDeformation = 36;

    QPointF At(double y) const { return {x_, y}; }
    static double RangeMiddle() { return (kUpperNode + kLowerNode) / 2; }

    // A slanted stroke marks where the picture breaks the column off. The model column starts at its loaded node.
    void Column(double firstNode) {
        // Only a model column under a load between its nodes is shown whole, from 38 to 142. With
        // a single load it starts at the node at 70 and is broken off at 172. In the general
        // method it runs from 14 to 172 with a stroke at either end.
        const bool wholeColumn = modelColumn_ && firstNode == kUpperNode;
        const auto breakOff = [&](double y) { sketch_.Line(At(y) + QPointF(-7, 2), At(y) + QPointF(7, -2)); };
        sketch_.Member(At(modelColumn_ ? firstNode : kTop), At(wholeColumn ? kLowerNode : kBottom));
        if (!modelColumn_) breakOff(kTop);
        if (!wholeColumn) breakOff(kBottom);
    }

    void RangeNodes() {
        for (double y : {kUpperNode, kLowerNode}) sketch_.Node(At(y));
    }

    void NodeVector(TextId label, bool isMoment) {
        const QPointF node = At(kLoadedNode);
        const QPointF tip = node + direction_ * kArrowLength;
        Column(kLoadedNode);
        if (isMoment) {
            sketch_.Moment(node, tip);
        } else {
            sketch_.Force(node, tip);
        }
        ArrowLabel(tip, label);
        // Drawn last so that the dot covers the start of the arrow.
        sketch_.Node(node);
    }

    void HoldNode() {
        // The support goes on the side opposite the arrow: left of the column for x, right for y.
        sketch_.Support(SupportSymbol::Pinned, At(kLoadedNode),
                        direction_ == kAlongX ? SupportSide::Left : SupportSide::Right, 0.55);
        // NodeVector has drawn this node already; it is repeated because the support has since
        // been drawn over it.
        sketch_.Node(At(kLoadedNode));
    }

    void DownwardArrows(double x) {
        // Gives four arrows, starting at 46, 70, 94 and 118. The last ends at 137, and the next
        // would start at 142 and is dropped by the condition.
        for (double y = kUpperNode + 8; y + 20 < kLowerNode; y += 24) sketch_.Force({x, y}, {x, y + 19});
    }

    void Deformed(QPointF largestAt) {
        Column(kUpperNode);
        // Uses the same length as the deformed outline, so the tip touches that outline where it
        // is furthest from the column.
        sketch_.Force(largestAt, largestAt + direction_ * kDeformation);
        RangeNodes();
    }

    // A cuboid of concrete; `extent` is its size along x and along y.
    void Block(QPointF corner, QPointF extent, double height) {
        // corner is the rear left corner of the top. Seen from above and from the right, the top,
        // the front and the right side are visible, and they are drawn in that order.
        const QPointF x = kAlongX * extent.x();
        const QPointF y = kAlongY * extent.y();
        const QPointF z = kAlongZ * height;
        const QPointF front = corner + x + y;
        sketch_.Concrete(QList<QPointF>{corner, corner + x, front, corner + y});
        sketch_.Concrete(QList<QPointF>{corner + y, front, front + z, corner + y + z});
        sketch_.Concrete(QList<QPointF>{front, corner + x, corner + x + z, front + z});
    }

    void ArrowLabel(QPointF end, const Wording& label) {
        sketch_.Label(end + kAlongZ * 7, label, Qt::AlignHCenter | Qt::AlignTop);
    }

    // On the side of the point that faces away from the column.
    void Beside(QPointF point, const Wording& label) {
        // A direction along z has no horizontal part and puts the label on the right, the side on
        // which LineLoad draws its ordinates then.
        const bool toTheLeft = direction_.x() < 0;
        sketch_.Label(point + QPointF(toTheLeft ? -5 : 5, 0), label,
                      (toTheLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }

    Sketch& sketch_;
    QPointF direction_;
    bool modelColumn_;
    double x_;
};

// The origin lies in the middle of the width and 20 below the column's lower end, clear of the
// panels' columns. The z axis ends at 216 of the picture's 232.
void DrawAxes(Sketch& sketch) {
    constexpr QPointF kOrigin(145, 192);
    constexpr double kLength = 24;
    sketch.Axis(kOrigin, kOrigin + kAlongX * kLength, text::MarkAxisX);
    sketch.Axis(kOrigin, kOrigin + kAlongY * kLength, text::MarkAxisY);
    sketch.Axis(kOrigin, kOrigin + kAlongZ * kLength, "z");
}

// The left panel shows the value of field A, the right one that of field B.
void DrawPanel(Sketch& sketch, LoadKind kind, bool left, bool modelColumn) {
    using enum LoadKind;
    const auto panel = [&](QPointF direction) {
        return Panel(sketch, left ? kLeftPanel : kRightPanel, direction, modelColumn);
    };
    // Suits the kinds whose field A belongs to x and field B to y; the others choose their own
    // direction below.
    Panel usual = panel(left ? kAlongX : kAlongY);
    switch (kind) {
        case HorizontalLast: return usual.NodeForce(left ? text::MarkHx : text::MarkHy);
        case EinzelMoment: return usual.NodeMoment(left ? text::MarkMx : text::MarkMy);
        case Temperature:
            return left ? usual.Temperature(text::MarkAxisX, text::MarkTemperatureX)
                        : usual.Temperature(text::MarkAxisY, text::MarkTemperatureY);
        // Both values concern the x axis, the shift along it and the rotation about it, so both
        // halves point along x.
        case Zwangsverformung_X:
            return left ? panel(kAlongX).ImposedShift(text::MarkShiftX)
                        : panel(kAlongX).ImposedRotation(text::MarkRotationX);
        case Zwangsverformung_Y:
            return left ? panel(kAlongY).ImposedShift(text::MarkShiftY)
                        : panel(kAlongY).ImposedRotation(text::MarkRotationY);
        case Schiefstellung: return usual.Inclination(left ? "Vx" : "Vy");
        case Vorverformung: return usual.Bow(left ? "Ex" : "Ey");
        // A moment's vector lies along the axis it turns about, and field A holds My here, so the
        // left half points along y. Each half shows the head and the foot value together.
        case EndeMomente:
            return left ? panel(kAlongY).EndMoments(text::LabelHeadMy, text::LabelFootMy)
                        : panel(kAlongX).EndMoments(text::LabelHeadMx, text::LabelFootMx);
        default: return;
    }
}

void DrawLoad(Sketch& sketch, LoadKind kind, const ValueFieldFlags& enterable, bool modelColumn) {
    using enum LoadKind;
    const auto centre = [&](QPointF direction) { return Panel(sketch, kCentrePanel, direction, modelColumn); };
    switch (kind) {
        case Eigengewicht: return centre(kAlongZ).SelfWeight();
        case VertikalLast: return centre(kAlongZ).VerticalForce();
        case LinienLast_X: return centre(kAlongX).LineLoad();
        case LinienLast_Y: return centre(kAlongY).LineLoad();
        case LinienLast_Z: return centre(kAlongZ).LineLoad();
        default:
            // A half whose value cannot be entered stays blank. For end moments, fields C and D
            // need no test: they depend on the same planes as A and B.
            if (enterable[0]) DrawPanel(sketch, kind, true, modelColumn);
            if (enterable[1]) DrawPanel(sketch, kind, false, modelColumn);
    }
}

}  // namespace

Artwork LoadPicture(LoadKind kind, const ValueFieldFlags& enterable, bool modelColumn) {
    // Keeps the full size without any drawing, so that the picture takes the same room in the
    // dialog.
    if (enterable == ValueFieldFlags{}) return {kLoadPictureSize};
    // Captures copies, so the drawing does not depend on the caller's flags living on.
    return SketchArtwork(kLoadPictureSize, [=](Sketch& sketch) {
        DrawLoad(sketch, kind, enterable, modelColumn);
        DrawAxes(sketch);
    });
}

}  // namespace colapp
