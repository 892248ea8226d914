/*
 * Lays out upright views of a column side by side on one set of node levels. The constructor fixes
 * those levels and draws the dimension chains; each AddView then places a view at left_ and moves
 * left_ to its right edge, so views appear in the order of the calls.
 */
#include "colapp/graphics/sketches/PlaneViews.h"

#include <algorithm>
#include <array>

#include "colapp/graphics/elements/Members.h"

using namespace appframe;

namespace colapp {

std::vector<double> SegmentLengths(const ZPLR_Geometrie& geometry) {
    std::vector<double> lengths;
    for (const Stab& segment : geometry.segments) lengths.push_back(segment.length);
    return lengths;
}

// The origin is turned into millimetres with a margin of 2: an origin of {1, 2} puts the left edge
// at 12 mm and the captions at 22 mm.
PlaneViews::PlaneViews(Drafter& drafter, ZDPOINT origin, const std::vector<double>& lengths, double headroom)
    : drafter_(drafter), captionLevel_(drafter.Mm(10 * origin.y + 2)), left_(drafter.Mm(10 * origin.x + 2)) {
    const double head = captionLevel_ + drafter.Measure("AAA", kCaption).Height() + drafter.Mm(8) + headroom;
    nodeLevels_ = NodePositions(head, lengths);

    const ZDPOINT foot{left_, nodeLevels_.back()};
    if (!lengths.empty()) left_ = drafter.UprightChain(foot, std::array{foot.y - head}).x2;
    // With a single segment this chain would only repeat the total length, so it is left out.
    if (lengths.size() > 1) left_ = drafter.UprightChain(foot + ZDPOINT{drafter.Mm(8), 0}, lengths).x2;
}

void PlaneViews::AddView(const std::string& caption, const SupportPainter& drawSupports) {
    constexpr TextStyle kCentredCaption{.font = FontIndex::Caption, .align = TextAlign::CentreTop};
    const double halfWidth = std::max(drafter_.Mm(35), drafter_.Measure(caption, kCentredCaption).Width() / 2);
    const double axis = left_ + halfWidth;
    left_ = axis + halfWidth;

    std::vector<ZDPOINT> nodes;
    for (double level : nodeLevels_) nodes.push_back({axis, level});

    drafter_.Text({axis, captionLevel_}, caption, kCentredCaption);
    drawSupports(nodes);
    drafter_.Add<ZPLR_ElementStab>(axis, nodes.front().y, axis, nodes.back().y, kFinePen);
    for (ZDPOINT node : nodes) drafter_.Add<ZPLR_ElementKnoten>(node.x, node.y, kFinePen);
}

}  // namespace colapp
