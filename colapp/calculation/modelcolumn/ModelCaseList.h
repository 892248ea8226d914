#pragma once

#include <array>
#include <vector>

#include "colapp/calculation/RunOutcome.h"
#include "colapp/model/results/ZPLR_ExtremeValue.h"
#include "slenderlib/ExchangeRecords.h"

namespace colapp {

struct PartialFactors {
    double gammaC = 1;
    double gammaS = 1;
};

// The load cases of one design situation, in the arrays that slenderlib takes. A case is one variant of a combination.
// Arrays over points hold case after case, each from the head down.
struct ModelCaseList {
    struct DirectionArrays {
        std::vector<int> laterallyLoaded;  // per case
        std::vector<double> lambdaCrit;    // per case; negative when not examined
        // Written by the second order.
        std::vector<int> minMomentFirst;  // per case
        std::vector<int> minMomentLast;   // per case
        std::vector<int> creepStatus;     // per point
    };

    int CaseCount() const { return static_cast<int>(runs.size()); }
    int Index(int caseIndex, int point) const { return caseIndex * pointCount + point; }

    // The value as a result of that case.
    ZPLR_ExtremeValue ResultOf(int caseIndex, float value) const;

    // Keeps the cases that need the buckling check, and makes room for what the second order writes.
    void RemoveCasesWithoutCheck();

    PartialFactors factors;
    int pointCount = 0;  // of one case
    std::vector<RunId> runs;
    std::vector<ModelPointForces> forces;  // of the first order
    DirectionArrays direction1;
    DirectionArrays direction2;

    // Per case, from RemoveCasesWithoutCheck: whether there is a moment Mx (A) and a moment My (B).
    std::vector<int> momentFlagsA;
    std::vector<int> momentFlagsB;
    // Per point, written by the second order.
    std::vector<ModelPointForces> designForces;
    std::vector<ModelEccentricities> eccentricities;
};

// The fundamental situation, then the accidental one.
using ModelCaseLists = std::array<ModelCaseList, 2>;

int TotalCaseCount(const ModelCaseLists& lists);

// The members of the records and lists that belong to one direction of bending.
struct BendingDirection {
    int number;
    float ModelPointForces::*moment;
    DirectionEccentricities ModelEccentricities::*eccentricities;
    ModelCaseList::DirectionArrays ModelCaseList::*arrays;
};

// My, with deflection in x.
inline constexpr BendingDirection kDirection1{1, &ModelPointForces::My, &ModelEccentricities::direction1,
                                              &ModelCaseList::direction1};
// Mx, with deflection in y.
inline constexpr BendingDirection kDirection2{2, &ModelPointForces::Mx, &ModelEccentricities::direction2,
                                              &ModelCaseList::direction2};

// The results hold eccentricities in mm.
inline float Millimetres(float metres) { return metres * 1000; }

}  // namespace colapp
