#include "colsolver/incl/DesignSearch.h"

namespace colsolver {

double DesignTask::CentricArea() const {
    if (load.n >= 0) return load.n / laws.steel.strength;
    return (section.area * laws.concrete.strength + load.n) / laws.steel.Stress(-kParabolaPeak);
}

double DesignTask::StartAngle() const {
    return fnatan(load.my * Square(section.depth), load.mx * Square(section.width));
}

bool DesignTask::MomentsAgree(double reached, double asked) const {
    return reached >= asked && reached - asked < MomentWindow(asked);
}

Design SearchDesign(const DesignTask& task, double startArea) {
    const double axialForce = task.load.n;
    const double moment = task.load.Moment();
    if (std::abs(axialForce) < 0.01 && moment < kNegligibleDesignMoment) return {DesignStatus::NoForces};
    if (task.CentricArea() > task.LargestArea()) return {DesignStatus::TooMuchSteel};
    // A moment counts as none only where it is negligible in itself: under a large axial force even an eccentricity of
    // a few millimetres asks for steel.
    if (moment < kNegligibleDesignMoment) {
        return {.steelArea = std::max(task.CentricArea(), 0.0),
                .axisAngle = task.StartAngle(),
                .relativeDepth = axialForce < 0 ? kAxisAtInfinity : -kAxisAtInfinity};
    }
    if (std::isfinite(startArea)) {
        const Design design = DesignBySecants(task, startArea);
        if (design.status != DesignStatus::NoSolution) return design;
    }
    return DesignByBisection(task);
}

}  // namespace colsolver
