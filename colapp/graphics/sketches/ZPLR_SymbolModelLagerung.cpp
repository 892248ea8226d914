/*
 * Draws the model column in two plane views, with symbols for its end conditions and, for elastic
 * ends, the six members that adjoin it. BuildElements fixes a common headroom first, then adds the
 * views; each view's callback hands its first and last node to DrawEnds as head and foot. Members
 * are sized by their texts: MemberTexts measures the three lines, the member's length follows from
 * that, and then line, far support and texts are drawn. Vertical positions grow downwards, so what
 * stands above the head has the smaller y.
 */
#include "colapp/graphics/sketches/ZPLR_SymbolModelLagerung.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "appframe/core/Format.h"
#include "colapp/graphics/elements/Supports.h"
#include "colapp/graphics/sketches/PlaneViews.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

using Elastic = ZPLR_ModelLagerungEC2;

constexpr double kShortestMember = 15;  // [mm]
constexpr double kTextGap = 1.5;        // between a beam's texts and the support at its far end [mm]
// A factor this close to the pinned or the fixed value counts as that value; any other is neither,
// and the drawing code decides what to show then.
constexpr double kFarEndTolerance = 0.01;

enum class TextPlace { Above, Below };
enum class Side { Left, Right };

// The three lines that describe an adjoining member.
class MemberTexts {
public:
    MemberTexts(Drafter& drafter, const AdjoiningMember& member)
        : drafter_(drafter),
          lines_{Format(text::MemberLength, member.L), Format(text::MemberInertia, member.I),
                 Format(text::MemberModulus, member.E / 1e6)} {
        // The block is as wide as its widest line and as high as all three together.
        for (const std::string& line : lines_) {
            const ZDRECT box = drafter.Measure(line);
            width_ = std::max(width_, box.Width());
            height_ += box.Height();
        }
    }

    double Width() const { return width_; }
    double Height() const { return height_; }

    // leftTop is a copy that moves down by the height of each drawn line.
    void Draw(ZDPOINT leftTop) const {
        for (const std::string& line : lines_) {
            leftTop.y += drafter_.Text(leftTop, line, {.color = ColorIndex::Support}).Height();
        }
    }

private:
    Drafter& drafter_;
    std::array<std::string, 3> lines_;
    double width_ = 0;
    double height_ = 0;
};

bool IsPinned(const AdjoiningMember& member) {
    return std::abs(member.farEndFactor - AdjoiningMember::kFarEndPinned) < kFarEndTolerance;
}

bool IsFixed(const AdjoiningMember& member) {
    return std::abs(member.farEndFactor - AdjoiningMember::kFarEndFixed) < kFarEndTolerance;
}

template <class Support>
void DrawSupport(Drafter& drafter, ZDPOINT node, double angle) {
    drafter.Add<Support>(node.x, node.y, angle, kFinePen);
}

double ColumnLength(const Drafter& drafter, const MemberTexts& texts) {
    // Texts 14 mm high give a column of 16.5 mm; texts 10 mm high leave it at the shortest length,
    // 15 mm.
    return std::max(drafter.Mm(kShortestMember), texts.Height() + drafter.Mm(2.5));
}

void DrawColumnAbove(Drafter& drafter, const AdjoiningMember& column, ZDPOINT head) {
    const MemberTexts texts(drafter, column);
    const ZDPOINT farEnd{head.x, head.y - ColumnLength(drafter, texts)};
    drafter.Line(head, farEnd, kFinePen, ColorIndex::Support);
    // A far end that is neither pinned nor fixed gets no symbol here, unlike that of the column
    // below.
    if (IsPinned(column)) DrawSupport<ZPLR_ElementGelenk>(drafter, farEnd, 90);
    if (IsFixed(column)) DrawSupport<ZPLR_ElementEinspannung>(drafter, farEnd, 180);
    // The texts start 2.5 mm below the far end, which is the allowance that ColumnLength adds to
    // their height, so they end at the head or above it.
    texts.Draw(farEnd + ZDPOINT{drafter.Mm(1.5), drafter.Mm(2.5)});
}

// taken: how much below the foot other texts need.
void DrawColumnBelow(Drafter& drafter, const AdjoiningMember& column, ZDPOINT foot, double taken) {
    const MemberTexts texts(drafter, column);
    // The room taken by other texts is added to the length and the column's own texts are set at
    // its lower end, so the two do not meet. With 12 mm taken and texts 12 mm high the column is
    // 12 + 15 = 27 mm long, and its texts fill the part from 15 to 27 mm.
    const ZDPOINT farEnd{foot.x, foot.y + taken + ColumnLength(drafter, texts)};
    drafter.Line(foot, farEnd, kFinePen, ColorIndex::Support);
    if (IsPinned(column)) {
        DrawSupport<ZPLR_ElementFestlager>(drafter, farEnd, 0);
    } else if (IsFixed(column)) {
        DrawSupport<ZPLR_ElementEinspannung>(drafter, farEnd, 0);
    } else {
        // Even without a pinned or fixed far end the column below is shown standing on something.
        DrawSupport<ZPLR_ElementGelenk>(drafter, farEnd, 0);
    }
    texts.Draw(farEnd + ZDPOINT{drafter.Mm(1.5), -texts.Height()});
}

void DrawBeam(Drafter& drafter, const AdjoiningMember& beam, ZDPOINT node, TextPlace place, Side side) {
    const MemberTexts texts(drafter, beam);
    // Below the beam the texts have to keep clear of the pin, and on the right, where they begin at the column, of
    // the support at the far end. Where none stands there, the beam ends with its texts.
    double clearance = place == TextPlace::Below && IsPinned(beam) ? drafter.Mm(2.5) : 0;
    if (side == Side::Right && (IsPinned(beam) || IsFixed(beam))) clearance += drafter.Mm(kTextGap);
    // A pinned beam on the right with texts 20 mm wide below it has a clearance of 2.5 + 1.5 = 4
    // mm and a length of 29 mm; its texts run from 5 to 25 mm and leave 4 mm before the support.
    const double length = std::max(drafter.Mm(kShortestMember), texts.Width() + drafter.Mm(5) + clearance);
    const ZDPOINT farEnd{side == Side::Left ? node.x - length : node.x + length, node.y};
    drafter.Line(node, farEnd, kFinePen, ColorIndex::Support);
    if (IsPinned(beam)) DrawSupport<ZPLR_ElementFestlager>(drafter, farEnd, 0);
    if (IsFixed(beam)) DrawSupport<ZPLR_ElementEinspannung>(drafter, farEnd, side == Side::Left ? 270 : 90);
    // On the left the texts begin at the far end, so there the clearance moves them towards the
    // column; on the right it has already lengthened the beam behind them.
    texts.Draw({side == Side::Left ? farEnd.x + drafter.Mm(kTextGap) + clearance : node.x + drafter.Mm(5),
                place == TextPlace::Below ? node.y : node.y - texts.Height()});
}

void DrawAdjoiningMembers(Drafter& drafter, const Elastic& ends, ZDPOINT head, ZDPOINT foot) {
    DrawColumnAbove(drafter, ends.members[Elastic::kColumnAbove], head);
    DrawBeam(drafter, ends.members[Elastic::kHeadBeam2], head, TextPlace::Below, Side::Left);
    DrawBeam(drafter, ends.members[Elastic::kHeadBeam1], head, TextPlace::Below, Side::Right);

    // The beams' texts stand between head and foot, unless the column is too short for both.
    const double textHeight = MemberTexts(drafter, ends.members[Elastic::kFootBeam1]).Height();
    // The texts of the head beams hang below the head and those of the foot beams stand above the
    // foot, hence twice the height. With texts 12 mm high, 30 mm between the nodes is enough; at
    // 20 mm the foot texts go below, and the column there is lengthened by 12 mm to pass them.
    const bool hasRoom = foot.y - head.y >= 2 * textHeight;
    const TextPlace atFoot = hasRoom ? TextPlace::Above : TextPlace::Below;
    DrawColumnBelow(drafter, ends.members[Elastic::kColumnBelow], foot, hasRoom ? 0 : textHeight);
    DrawBeam(drafter, ends.members[Elastic::kFootBeam2], foot, atFoot, Side::Left);
    DrawBeam(drafter, ends.members[Elastic::kFootBeam1], foot, atFoot, Side::Right);
}

void DrawEnds(Drafter& drafter, const ZPLR_ModelLagerung& ends, ZDPOINT head, ZDPOINT foot) {
    // The cast gives null for other kinds of ends, which have no members. The end codes below are
    // looked at in both cases.
    if (const auto* elastic = dynamic_cast<const Elastic*>(&ends)) DrawAdjoiningMembers(drafter, *elastic, head, foot);

    if (ends.GetEndCodeA() == EndCode::Pinned) DrawSupport<ZPLR_ElementFestlager>(drafter, head, 90);
    if (ends.GetEndCodeA() == EndCode::Fixed) DrawSupport<ZPLR_ElementEinspannung>(drafter, head, 180);

    // A free foot still gets a symbol, whereas a free head is left bare.
    if (ends.GetEndCodeB() == EndCode::Free) DrawSupport<ZPLR_ElementGelenk>(drafter, foot, 0);
    if (ends.GetEndCodeB() == EndCode::Pinned) DrawSupport<ZPLR_ElementFestlager>(drafter, foot, 0);
    if (ends.GetEndCodeB() == EndCode::Fixed) DrawSupport<ZPLR_ElementEinspannung>(drafter, foot, 0);
}

double Headroom(Drafter& drafter, const ZPLR_ModelLagerung& ends) {
    const auto* elastic = dynamic_cast<const Elastic*>(&ends);
    // The column above is what needs room over the head, so ends without adjoining members need
    // none.
    if (!elastic) return 0;
    const MemberTexts texts(drafter, elastic->members[Elastic::kColumnAbove]);
    return std::max(drafter.Mm(kShortestMember), texts.Height());
}

}  // namespace

void ZPLR_SymbolModelLagerung::BuildElements(ZGraphics& graphics) {
    Drafter drafter(*this, graphics);
    // Both views share the larger headroom: 15 mm in one plane and 18 mm in the other give 18 mm.
    // The ends of both planes have to be present, as they are dereferenced here.
    const double headroom = std::max(Headroom(drafter, *column_.endsXZ), Headroom(drafter, *column_.endsYZ));
    PlaneViews views(drafter, GetOrigin(), {column_.columnLength}, headroom);

    const auto addView = [&](TextId plane, bool canDeflect, const ZPLR_ModelLagerung& ends) {
        views.AddView(LoadText(plane) + (canDeflect ? "" : " *)"),
                      [&](const std::vector<ZDPOINT>& nodes) { DrawEnds(drafter, ends, nodes.front(), nodes.back()); });
    };
    addView(text::PlaneXZ, column_.lateralXZ, *column_.endsXZ);
    addView(text::PlaneYZ, column_.lateralYZ, *column_.endsYZ);
}

}  // namespace colapp
