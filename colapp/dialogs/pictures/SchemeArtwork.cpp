/*
 * Draws the small picture of a column for a support scheme: first the member, then the supports at
 * head, middle and foot as the scheme requires.
 */
#include "colapp/dialogs/pictures/SchemeArtwork.h"

#include "colapp/dialogs/pictures/Sketch.h"

namespace colapp {
namespace {

constexpr QSize kSize(56, 88);
constexpr QPointF kHead(26, 13);
constexpr QPointF kFoot(26, 73);
constexpr double kSymbolScale = 0.5;

void DrawScheme(Sketch& sketch, SupportScheme scheme) {
    using enum SupportScheme;
    const auto holdSideways = [&](QPointF node) {
        sketch.Support(SupportSymbol::Roller, node, SupportSide::Right, kSymbolScale);
        sketch.Node(node);
    };

    sketch.Member(kHead, kFoot);
    // FreeFixed falls through both branches and leaves the head without a support; the schemes not
    // named here get a roller at its side.
    if (scheme == FixedFixed || scheme == FixedPinned) {
        sketch.Support(SupportSymbol::Fixed, kHead, SupportSide::Above, kSymbolScale);
    } else if (scheme != FreeFixed) {
        holdSideways(kHead);
    }
    // The extra support sits halfway between head and foot, at (26, 43).
    if (scheme == AllPinned) holdSideways((kHead + kFoot) / 2);

    const bool fixedFoot = scheme == FreeFixed || scheme == FixedFixed || scheme == PinnedFixed;
    sketch.Support(fixedFoot ? SupportSymbol::Fixed : SupportSymbol::Pinned, kFoot, SupportSide::Below, kSymbolScale);
    if (!fixedFoot) sketch.Node(kFoot);
}

}  // namespace

appframe::Artwork SchemeArtwork(SupportScheme scheme) {
    // The scheme is captured by value, so the drawing function does not depend on the lifetime of
    // the parameter.
    return SketchArtwork(kSize, [scheme](Sketch& sketch) { DrawScheme(sketch, scheme); });
}

}  // namespace colapp
