/*
 * Draws the static system of a column once for each entry of kPlanes, with a symbol for the way
 * each node is held. Each view's callback goes through the nodes and hands the plane's translation
 * and rotation restraints to DrawSupport. There GetLagerSymbolCode reduces the pair to one code,
 * DrawRigidPart draws the symbol for the rigid part, and springs are added at the same node with
 * their stiffness.
 */
#include "colapp/graphics/sketches/ZPLR_SymbolSystem.h"

#include <algorithm>

#include "appframe/core/Format.h"
#include "colapp/graphics/elements/Supports.h"
#include "colapp/graphics/sketches/PlaneViews.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

enum class NodePlace { Head, Inner, Foot };

struct Plane {
    TextId caption;
    Auflager::Condition translation;
    Auflager::Condition rotation;
};

// Bending in the XZ plane turns the column about y, and bending in the YZ plane about x, so each
// plane pairs a translation with the rotation about the other axis.
constexpr Plane kPlanes[] = {
    {text::PlaneXZ, Auflager::kX, Auflager::kRotY},
    {text::PlaneYZ, Auflager::kY, Auflager::kRotX},
};

// The foot always carries the column, so it gets a roller even where nothing holds it sideways.
void DrawRigidPart(Drafter& drafter, LagerSymbolCode code, ZDPOINT node, NodePlace place) {
    using enum LagerSymbolCode;
    const double clampAngle = place == NodePlace::Head ? 180 : 0;
    const bool heldSideways = code == RigidFree || code == RigidSpring;
    if (code == RigidRigid) {
        drafter.Add<ZPLR_ElementEinspannung>(node.x, node.y, clampAngle, kFinePen);
    } else if (code == FreeRigid || code == SpringRigid) {
        // SpringRigid shares the sliding clamp with FreeRigid; its spring is added afterwards by
        // DrawSupport.
        drafter.Add<ZPLR_ElementEinspannungVerschieblich>(node.x, node.y, clampAngle, kFinePen);
    } else if (place != NodePlace::Foot) {
        // A head or inner node that nothing rigid holds gets no symbol here.
        if (heldSideways) drafter.Add<ZPLR_ElementGelenk>(node.x, node.y, 90, kFinePen);
    } else if (heldSideways) {
        drafter.Add<ZPLR_ElementFestlager>(node.x, node.y, 0, kFinePen);
    } else {
        drafter.Add<ZPLR_ElementGelenk>(node.x, node.y, 0, kFinePen);
    }
}

SupportLabel StiffnessLabel(const Restraint& spring, TextAlign align) {
    // Six significant digits: 2500 reads "2500", while 12500000 reads "1.25e+07".
    return {.text = Format("%.6g", spring.value), .level = SupportLabel::Level::Top, .align = align};
}

void DrawSupport(Drafter& drafter, const Restraint& translation, const Restraint& rotation, ZDPOINT node,
                 NodePlace place) {
    const LagerSymbolCode code = GetLagerSymbolCode(translation.kind, rotation.kind);
    DrawRigidPart(drafter, code, node, place);
    // This comes after the rigid part, so that a free foot keeps its roller. It also stops a
    // spring from being drawn when the other kind is unknown, since that pair counts as FreeFree
    // too.
    if (code == LagerSymbolCode::FreeFree) return;
    if (rotation.kind == RestraintKind::Spring) {
        drafter.Add<ZPLR_ElementDrehfeder>(node.x, node.y, 0, kFinePen,
                                           StiffnessLabel(rotation, TextAlign::RightBottom));
    }
    if (translation.kind == RestraintKind::Spring) {
        drafter.Add<ZPLR_ElementWegfeder>(node.x, node.y, 90, kFinePen,
                                          StiffnessLabel(translation, TextAlign::LeftBottom));
    }
}

void DrawSystemSupports(Drafter& drafter, const ZPLR_Auflagers& supports, const Plane& plane,
                        const std::vector<ZDPOINT>& nodes) {
    // Supports and nodes are matched by index from the head down; where one list is longer, its
    // surplus is ignored. The foot is recognised by the number of nodes, not of supports.
    for (std::size_t i = 0; i < std::min(nodes.size(), supports.nodes.size()); ++i) {
        const NodePlace place = i == 0 ? NodePlace::Head : i + 1 == nodes.size() ? NodePlace::Foot : NodePlace::Inner;
        const auto& restraints = supports.nodes[i].restraints;
        DrawSupport(drafter, restraints[plane.translation], restraints[plane.rotation], nodes[i], place);
    }
}

}  // namespace

LagerSymbolCode GetLagerSymbolCode(RestraintKind translation, RestraintKind rotation) {
    using enum LagerSymbolCode;
    // Rows are the translation and columns the rotation, each in the order free, spring, rigid,
    // which the values of RestraintKind have to follow. The codes are numbered differently, so
    // they cannot be computed from the two kinds.
    static constexpr LagerSymbolCode kCodes[3][3] = {
        {FreeFree, FreeSpring, FreeRigid},
        {SpringFree, SpringSpring, SpringRigid},
        {RigidFree, RigidSpring, RigidRigid},
    };
    // A larger value would index past the table.
    if (translation > RestraintKind::Rigid || rotation > RestraintKind::Rigid) return FreeFree;
    return kCodes[static_cast<int>(translation)][static_cast<int>(rotation)];
}

void ZPLR_SymbolSystem::BuildElements(ZGraphics& graphics) {
    Drafter drafter(*this, graphics);
    PlaneViews views(drafter, GetOrigin(), SegmentLengths(geometry_));
    for (const Plane& plane : kPlanes) {
        views.AddView(LoadText(plane.caption),
                      [&](const std::vector<ZDPOINT>& nodes) { DrawSystemSupports(drafter, supports_, plane, nodes); });
    }
}

}  // namespace colapp
