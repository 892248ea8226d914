// The reinforcement that a section needs.
#pragma once

#include "colsolver/incl/SectionForces.h"
#include "colsolver/incl/arbr18.h"

namespace colsolver {

class CircleResultantMemo;

// No design goes beyond 8 % of the gross area (EC2 5.4.1.2.1).
inline constexpr double kLargestSteelFraction = 0.08;
// A moment below this counts as none in a design [kNm].
inline constexpr double kNegligibleDesignMoment = 0.01;

enum class MinimumRule {
    None,
    Beam,   // EC2 5.4.2.1.1
    Column  // EC2 5.4.1.2.1
};

enum class DesignStatus { Designed, MinimumGoverns, NoForces, TooMuchSteel, NoSolution };

struct Design {
    DesignStatus status = DesignStatus::Designed;
    double steelArea = 0;
    // The ultimate state of a rectangle or polygon.
    double axisAngle = 0;
    double relativeDepth = 0;
};

Design rechtk(const Section& section, const SectionLaws& laws, const Forces& load, MinimumRule rule);
Design polyp(const Section& section, const SectionLaws& laws, const Forces& load, MinimumRule rule);

struct CircleDesign : Design {
    std::optional<double> leverArm;  // of the ultimate state, when part of the ring is in tension
};

// A memo for these laws takes over the planes that designs before this one have integrated.
CircleDesign kreisr(const Section& section, const SectionLaws& laws, const Forces& load, MinimumRule rule,
                    CircleResultantMemo* memo = nullptr);

// Raises a polygon's design to the minimum of the rule.
Design minbwp(const Section& section, const SectionLaws& laws, double axialForce, MinimumRule rule, Design design);

// Raises a design to 0.15·|N|/fyd and 0.3 % of the gross area.
Design WithColumnMinimum(const Section& section, const Steel& steel, double axialForce, Design design);

// Raises a design until its tension bars, this share of the steel, amount to 0.6·bt·d/fyk and 0.15 % of bt·d. A design
// of no more than `negligibleSteel` [m²] needs no steel and stays as it is.
Design WithBeamMinimum(const Steel& steel, double tensionWidth, double effectiveDepth, double tensionShare,
                       double negligibleSteel, Design design);

// The share of the steel that lies on the tension side of the neutral axis.
double zugdr(const Section& section, const AxisFrame& frame, double relativeDepth);

// The moments (mx, my) where the resultant of the moments along a sub-segment in its two planes is largest, when that
// lies between its ends; nothing when it is largest at one of them. A plane that is not analysed has no moment.
std::optional<Forces> PeakBetweenEnds(const MomentCourse& mx, const MomentCourse& my);

// Designs every point of the stage and writes its ratio and code. The first order applies the minimum rules; a
// second-order ratio is never below the first-order one.
void bemssg(ColumnKernelBlock& block, const WorkArea& work, double steelLimit);

struct UpdateOutcome {
    bool growthLimited = false;
    bool fellBackToBest = false;
};

// Smooths the second-order ratios, makes each reinforcement group uniform and damps the change since the last step.
UpdateOutcome bwabst(ColumnKernelBlock& block, WorkArea& work);

}  // namespace colsolver
