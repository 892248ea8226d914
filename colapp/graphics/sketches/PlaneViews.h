#pragma once

#include <functional>
#include <string>
#include <vector>

#include "colapp/graphics/Drafter.h"
#include "colapp/model/system/ZPLR_Geometrie.h"

namespace colapp {

std::vector<double> SegmentLengths(const ZPLR_Geometrie& geometry);

// What the system sketch and the end-restraint sketch share: dimension chains at the left, and then the upright column
// once for each plane, under its caption.
class PlaneViews {
public:
    // Gets the column's nodes from the head down.
    using SupportPainter = std::function<void(const std::vector<appframe::ZDPOINT>& nodes)>;

    // Draws the chains. origin: in centimetres of paper. headroom: what stands above the head besides a support.
    PlaneViews(Drafter& drafter, appframe::ZDPOINT origin, const std::vector<double>& lengths, double headroom = 0);

    void AddView(const std::string& caption, const SupportPainter& drawSupports);

private:
    Drafter& drafter_;
    double captionLevel_;
    std::vector<double> nodeLevels_;
    double left_;  // where the next view begins
};

}  // namespace colapp
