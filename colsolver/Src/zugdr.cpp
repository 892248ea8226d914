/*
 * Adds up the shares of the bars strictly beyond the axis at this depth; one exactly on it adds
 * nothing.
 */
#include "colsolver/incl/Design.h"

namespace colsolver {

double zugdr(const Section& section, const AxisFrame& frame, double relativeDepth) {
    const double axis = frame.AxisAt(relativeDepth);
    double share = 0;
    for (const Bar& bar : section.bars) {
        if (frame.V(bar.position) > axis) share += bar.share;
    }
    return share;
}

}  // namespace colsolver
