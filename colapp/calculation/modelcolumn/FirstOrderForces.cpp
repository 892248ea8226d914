/*
 * Derives the first-order forces at the points of a model column, either from the kernel's results
 * or, for the axial force, directly from the load records. The functions share one numbering of
 * points from head to foot, in which neighbouring segments have their common point once.
 * SumVerticalLoads prepares the sums that FillAxialForces spreads over the height.
 */
#include "colapp/calculation/modelcolumn/FirstOrderForces.h"

#include <cmath>

#include "colapp/model/loads/ZPLR_Last.h"
#include "colsolver/incl/ColumnKernelBlock.h"

namespace colapp {
namespace {

// The length comes from the array's size, so the code needs no terminating null.
std::string_view CodeOf(const ColumnKernelBlock& block, int record) {
    return {block.loadCode[record], sizeof block.loadCode[record]};
}

// 0 at the head, 1 at the foot.
double RelativeHeight(std::size_t point, std::size_t pointCount) {
    // Needs at least two points. Of five points, point 1 lies at 0.25 and point 4 at 1.
    return static_cast<double>(point) / static_cast<double>(pointCount - 1);
}

}  // namespace

// Lengths 3 and 4 with 3 and 2 divisions give 0, 1, 2, 3, 5, 7.
std::vector<double> PointHeights(const ColumnKernelBlock& block) {
    std::vector<double> heights{0};
    for (int segment = 0; segment < block.segmentCount; ++segment) {
        const int divisions = block.segmentDivisions[segment];
        const double step = static_cast<double>(block.segmentLength[segment]) / divisions;
        for (int i = 0; i < divisions; ++i) heights.push_back(heights.back() + step);
    }
    return heights;
}

// The kernel keeps one result more than divisions for each segment, so a joint appears twice. With
// 3 and 2 divisions the segments hold results 0 to 3 and 4 to 6; taken are 0, 1, 2, 4, 5, 6, as
// many as PointHeights returns. At a joint the value of the following segment is kept.
std::vector<ModelPointForces> KernelForces(const ColumnKernelBlock& block) {
    std::vector<ModelPointForces> forces;
    const auto take = [&](int k) {
        forces.push_back({.N = block.resN[k], .My = block.resMy[k], .Mx = block.resMx[k]});
    };
    int segmentStart = 0;
    for (int segment = 0; segment < block.segmentCount; ++segment) {
        for (int i = 0; i < block.segmentDivisions[segment]; ++i) take(segmentStart + i);
        segmentStart += block.segmentDivisions[segment] + 1;
    }
    // The foot closes the last segment and has no successor to supply it. This needs at least one
    // segment.
    take(segmentStart - 1);
    return forces;
}

// Each record takes off a straight line, from the _o moments at the first point to the _u moments
// at the last.
void SubtractEndMoments(std::span<const EndMoments> endMoments, std::span<ModelPointForces> forces) {
    for (const EndMoments& ends : endMoments) {
        for (std::size_t i = 0; i < forces.size(); ++i) {
            const double t = RelativeHeight(i, forces.size());
            forces[i].My -= static_cast<float>(std::lerp(ends.My_o, ends.My_u, t));
            forces[i].Mx -= static_cast<float>(std::lerp(ends.Mx_o, ends.Mx_u, t));
        }
    }
}

VerticalLoads SumVerticalLoads(const ColumnKernelBlock& block, double sectionArea) {
    VerticalLoads sum;
    for (int record = 0; record < block.loadCount; ++record) {
        const double factor = block.loadFactor1[record];
        const double value1 = block.loadValue1[record];
        const double value2 = block.loadValue2[record];
        if (CodeOf(block, record).starts_with('V')) {
            if (std::abs(value2) > kNegligibleLoadValue) sum.atHead += factor * value2;
            // A positive value1 is a weight per volume: 25 with an area of 0.16 and a factor of
            // 1.35 gives a uniform line load of 5.4.
            const double selfWeight = value1 > 0 ? sectionArea * factor * value1 : 0;
            sum.lineLoadAtHead += selfWeight;
            sum.lineLoadAtFoot += selfWeight;
        } else if (CodeOf(block, record) == "LZ") {
            sum.lineLoadAtHead += factor * value1;
            sum.lineLoadAtFoot += factor * value2;
        }
    }
    return sum;
}

// Compression is negative. The line load above a point is its mean between head and point times
// the distance: with 100 at the head, a length of 4 and a line load from 10 to 20, the middle gets
// -100 - 2 * 12.5 = -125 and the foot -160.
void FillAxialForces(const VerticalLoads& loads, double columnLength, std::span<ModelPointForces> forces) {
    for (std::size_t i = 0; i < forces.size(); ++i) {
        const double t = RelativeHeight(i, forces.size());
        const double meanLineLoad =
            (loads.lineLoadAtHead + std::lerp(loads.lineLoadAtHead, loads.lineLoadAtFoot, t)) / 2;
        forces[i].N = static_cast<float>(-loads.atHead - t * columnLength * meanLineLoad);
    }
}

// The whole code must match, not just its first letter as for the vertical loads above.
bool HasLoadRecord(const ColumnKernelBlock& block, std::string_view code) {
    for (int record = 0; record < block.loadCount; ++record) {
        if (CodeOf(block, record) == code) return true;
    }
    return false;
}

}  // namespace colapp
