// From the kernel's results to the forces at the points of the model column.
//
// The kernel has both end points of each of its segments; the model column has every point once, from the head down.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "colapp/model/loads/ZPLR_Combination.h"
#include "slenderlib/ExchangeRecords.h"

namespace colapp {

// From the head [m].
std::vector<double> PointHeights(const ColumnKernelBlock& block);

// The results of the last kernel run.
std::vector<ModelPointForces> KernelForces(const ColumnKernelBlock& block);

// The end moments act linearly between head and foot, and against the sign of the kernel's moments.
void SubtractEndMoments(std::span<const EndMoments> endMoments, std::span<ModelPointForces> forces);

// With their factors; positive downward.
struct VerticalLoads {
    double atHead = 0;          // [kN]
    double lineLoadAtHead = 0;  // [kN/m]
    double lineLoadAtFoot = 0;
};

VerticalLoads SumVerticalLoads(const ColumnKernelBlock& block, double sectionArea);

// Replaces the kernel's axial forces by those of the loads above each point.
void FillAxialForces(const VerticalLoads& loads, double columnLength, std::span<ModelPointForces> forces);

bool HasLoadRecord(const ColumnKernelBlock& block, std::string_view code);

}  // namespace colapp
