/*
 * Drops the cases that need no buckling check from a list's parallel arrays, keeping the arrays in
 * step with the runs, and then sizes the arrays that the second order fills.
 */
#include "colapp/calculation/modelcolumn/ModelCaseList.h"

#include <cstdint>
#include <utility>

#include "slenderlib/slenderlib.h"

namespace colapp {
namespace {

template <class Value>
void RemoveMarkedCases(std::vector<Value>& values, const std::vector<int>& marks) {
    std::vector<Value> kept;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With 2 cases and 6 forces this is 3, so index 4 belongs to case 1; arrays per case get
        // 1. An empty list never enters the loop, so there is no division by zero marks.
        const std::size_t valuesPerCase = values.size() / marks.size();
        if (marks[i / valuesPerCase] == 0) kept.push_back(values[i]);
    }
    values = std::move(kept);
}

}  // namespace

ZPLR_ExtremeValue ModelCaseList::ResultOf(int caseIndex, float value) const {
    const RunId run = runs[caseIndex];
    return {value, static_cast<std::int16_t>(run.combination), static_cast<std::int16_t>(run.variant)};
}

void ModelCaseList::RemoveCasesWithoutCheck() {
    std::vector<int> notCompressed(runs.size());
    momentFlagsA.resize(runs.size());
    momentFlagsB.resize(runs.size());
    test_okolo(forces.data(), CaseCount(), pointCount, notCompressed.data(), momentFlagsA.data(), momentFlagsB.data());

    RemoveMarkedCases(runs, notCompressed);
    RemoveMarkedCases(forces, notCompressed);
    RemoveMarkedCases(momentFlagsA, notCompressed);
    RemoveMarkedCases(momentFlagsB, notCompressed);
    // The filtered sizes are needed here, so room is made last. The marks keep the old case count,
    // which the removals above rely on.
    designForces.resize(forces.size());
    eccentricities.resize(forces.size());
    for (DirectionArrays* arrays : {&direction1, &direction2}) {
        RemoveMarkedCases(arrays->laterallyLoaded, notCompressed);
        RemoveMarkedCases(arrays->lambdaCrit, notCompressed);
        arrays->minMomentFirst.resize(runs.size());
        arrays->minMomentLast.resize(runs.size());
        arrays->creepStatus.resize(forces.size());
    }
}

int TotalCaseCount(const ModelCaseLists& lists) { return lists[0].CaseCount() + lists[1].CaseCount(); }

}  // namespace colapp
