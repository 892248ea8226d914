/*
 * Sums the vertical loads down the column into axial forces, with compression negative. Each
 * segment starts from the end force of the one above, so the segments must be taken in order from
 * the top. The forces go to the result points of the current stage and to the segments and their
 * sub-segments.
 */
#include <algorithm>

#include "colsolver/incl/Loads.h"

namespace colsolver {
namespace {

// The downward loads on one segment.
struct AxialLoads {
    double forceAtStart = 0;
    double lineLoadAtStart = 0;
    double gradient = 0;

    double SumDownTo(double distance) const {
        return forceAtStart + (lineLoadAtStart + gradient * distance / 2) * distance;
    }
};

AxialLoads LoadsOnSegment(const ColumnKernelBlock& block, const WorkArea& work, int index) {
    AxialLoads sum;
    for (int l = 0; l < block.loadCount; ++l) {
        const Load load = LoadAt(block, l, work.stage);
        if (index < load.first || index > load.last) continue;
        if (load.kind == LoadKind::Vertical) {
            // The first value is a load per volume, made a line load by the section's area; the
            // second acts at the start of each segment in the load's range.
            sum.lineLoadAtStart += load.value1 * work.SectionOf(work.segments[index]).area;
            sum.forceAtStart += load.value2;
        } else if (load.kind == LoadKind::LineZ) {
            // A line load from 10 to 30 over a length of 4 has a gradient of 5, so a segment that
            // begins 2 below its start begins with 20.
            const double gradient = (load.value2 - load.value1) / LengthOf(work, load.first, load.last);
            sum.lineLoadAtStart += load.value1 + gradient * LengthOf(work, load.first, index - 1);
            sum.gradient += gradient;
        }
    }
    return sum;
}

}  // namespace

void norkra(ColumnKernelBlock& block, WorkArea& work) {
    double forceFromAbove = 0;
    for (int i = 0; i < work.segments.size(); ++i) {
        Segment& segment = work.segments[i];
        const int divisions = segment.Divisions();
        const AxialLoads loads = LoadsOnSegment(block, work, i);
        const auto forceAt = [&](int j) { return forceFromAbove - loads.SumDownTo(j * segment.SubLength()); };

        for (int j = 0; j <= divisions; ++j) {
            const int p = work.PointOffset() + segment.firstPoint + j;
            block.resN[p] = static_cast<float>(forceAt(j));
            block.pointSegment[p] = static_cast<std::int16_t>(i + 1);
            // The bottom point shares the last sub-segment: three divisions number their four
            // points 1, 2, 3, 3.
            block.pointSub[p] = static_cast<std::int16_t>(std::min(j + 1, divisions));
            block.pointAtBottom[p] = j == divisions ? 1 : 0;
        }
        for (int j = 0; j < divisions; ++j) {
            // The first-order stage leaves the sub-segments without axial force, though the result
            // points still receive it.
            segment.subSegments[j].axialForce = work.stage == Stage::FirstOrder ? 0 : (forceAt(j) + forceAt(j + 1)) / 2;
        }
        segment.endAxialForce = forceAt(divisions);
        forceFromAbove = segment.endAxialForce;
    }
    block.resultCount = static_cast<std::int16_t>(work.PointOffset() + work.pointCount);
}

}  // namespace colsolver
