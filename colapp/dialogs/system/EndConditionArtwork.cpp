/*
 * Supplies the pictures for the end conditions of a column. EndConditionArtwork mostly reuses the
 * scheme pictures and has a small frame of its own for the rest. RestraintArtwork draws a column
 * with the six members that meet it at head and foot; the table kMembers gives their places and
 * supports, and the caller's array says how each far end is held. Table and array share the slot
 * as index, so their order must agree.
 */
#include "colapp/dialogs/system/EndConditionArtwork.h"

#include <optional>

#include "colapp/dialogs/pictures/SchemeArtwork.h"
#include "colapp/dialogs/pictures/Sketch.h"

namespace colapp {
namespace {

using namespace appframe;

constexpr QSize kRestraintSize(250, 310);
constexpr QPointF kHead(125, 100);
constexpr QPointF kFoot(125, 200);

struct Support {
    SupportSymbol symbol;
    SupportSide side = SupportSide::Below;
};

// The joint lies on the column and the support is drawn at the far end. A fixed end needs only its
// side, a pinned end is a plain pin below unless the table says otherwise, and a free end without
// an entry gets no symbol.
struct SketchedMember {
    QPointF joint;
    QPointF farEnd;
    SupportSide fixedSide{};
    Support pinned = {SupportSymbol::Pinned};
    std::optional<Support> free = std::nullopt;
};

// Even when it is free to sway, the column below still stands on something.
constexpr std::array<SketchedMember, kSlotCount> kMembers{{
    {kHead, {125, 28}, SupportSide::Above, {SupportSymbol::Roller, SupportSide::Right}},
    {kHead, {30, 100}, SupportSide::Left},
    {kFoot, {30, 200}, SupportSide::Left},
    {kFoot, {125, 272}, SupportSide::Below, {SupportSymbol::Pinned}, Support{SupportSymbol::Roller}},
    {kFoot, {220, 200}, SupportSide::Right},
    {kHead, {220, 100}, SupportSide::Right},
}};

// A free far end gives nothing for five of the members. Slot 3, the column below the foot, gives a
// roller instead.
std::optional<Support> SupportOf(const SketchedMember& member, FarEnd farEnd) {
    if (farEnd == FarEnd::Fixed) return Support{SupportSymbol::Fixed, member.fixedSide};
    return farEnd == FarEnd::Pinned ? member.pinned : member.free;
}

void DrawRestraint(Sketch& sketch, const std::array<FarEnd, kSlotCount>& farEnds) {
    constexpr QPointF kBesideMember(-7, -4);
    constexpr double kHalfColumnWidth = 5;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SketchedMember& member = kMembers[slot];
        sketch.Member(member.joint, member.farEnd);
        // The number goes up and to the left of the member's middle. For slot 0, from (125, 100)
        // to (125, 28), the label "1" is anchored at (118, 60).
        sketch.Label((member.joint + member.farEnd) / 2 + kBesideMember, QString::number(slot + 1),
                     Qt::AlignRight | Qt::AlignBottom);
        if (const auto support = SupportOf(member, farEnds[slot])) {
            sketch.Support(support->symbol, member.farEnd, support->side);
        }
    }
    // The column comes after the members, so that it covers their ends: it reaches from 120 to
    // 130, while the joints lie on its axis at 125.
    sketch.Concrete(QRectF(kHead - QPointF(kHalfColumnWidth, 0), kFoot + QPointF(kHalfColumnWidth, 0)));
    sketch.Label(kHead + QPointF(10, 5), "A (Kopf)", Qt::AlignLeft | Qt::AlignTop);
    sketch.Label(kFoot + QPointF(10, 5), "B (Fuß)", Qt::AlignLeft | Qt::AlignTop);
}

// Two beams cross a thin vertical line, and the piece between them, from y = 22 to 66, is drawn as
// the member with ends A and B.
void DrawFrame(Sketch& sketch) {
    sketch.Line({28, 3}, {28, 85});
    for (double y : {22, 66}) sketch.Line({2, y}, {54, y});
    sketch.Member({28, 22}, {28, 66});
    sketch.Label({32, 21}, "A", Qt::AlignLeft | Qt::AlignBottom);
    sketch.Label({32, 67}, "B", Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

Artwork EndConditionArtwork(EndConditionType type) {
    switch (type) {
        case EndConditionType::KonFrei: return SchemeArtwork(SupportScheme::FreeFixed);
        case EndConditionType::KonKon: return SchemeArtwork(SupportScheme::FixedFixed);
        case EndConditionType::KonAuf: return SchemeArtwork(SupportScheme::PinnedFixed);
        case EndConditionType::AufAuf: return SchemeArtwork(SupportScheme::PinnedPinned);
        case EndConditionType::EC2: break;
    }
    // The frame borrows the size of a scheme picture, so the fixed coordinates in DrawFrame have
    // to fit that size.
    return SketchArtwork(SchemeArtwork(SupportScheme::FreeFixed).size, DrawFrame);
}

// The array is captured by copy, because the drawing may run after the caller's array is gone.
Artwork RestraintArtwork(const std::array<FarEnd, kSlotCount>& farEnds) {
    return SketchArtwork(kRestraintSize, [farEnds](Sketch& sketch) { DrawRestraint(sketch, farEnds); });
}

}  // namespace colapp
