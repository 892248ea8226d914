#include "colsolver/incl/Stiffness.h"

namespace colsolver {
namespace {

class CircleStiffness {
public:
    explicit CircleStiffness(const StiffnessTask& task)
        : task_(task),
          circle_(task.section.circle),
          laws_(task.laws),
          steelArea_(task.section.SteelArea(task.ratio)),
          load_{task.load.n, task.load.Moment()},
          area_(task.section.area),
          inertia_(task.section.ix) {
        if (load_.n >= 0) laws_.steel.strength = laws_.steel.characteristicStrength = kNoYield;
        if (task.tensileStrength > 0) {
            const double addedArea = (laws_.steel.modulus / laws_.concrete.modulus - 1) * steelArea_;
            area_ += addedArea;
            inertia_ += addedArea * Square(circle_.ringRadius) / 2;
        }
    }

    SectionStiffness Run() {
        const double modulus = laws_.concrete.modulus;
        result_.stiffness = {modulus * inertia_, modulus * inertia_};
        if (std::abs(task_.load.mx) + std::abs(task_.load.my) >= 0.01)
            result_.axisAngle = std::atan2(task_.load.my, task_.load.mx) / kDegree;

        const double bendingStress = load_.m * circle_.radius / inertia_;
        const double largestStress = load_.n / area_ + bendingStress;
        const double leastStress = load_.n / area_ - bendingStress;
        if (task_.tensileStrength <= 0) {
            Crack(std::nullopt);
        } else if (largestStress > task_.tensileStrength) {
            const double factor = task_.tensileStrength / largestStress;
            Crack(dehnnw(circle_, laws_, steelArea_, {factor * load_.n, factor * load_.m}));
        } else if (const auto concrete = LinearConcrete(leastStress)) {
            Uncracked(*concrete, bendingStress);
        } else {
            Crack(std::nullopt);
        }
        return result_;
    }

private:
    std::optional<UncrackedConcrete> LinearConcrete(double leastStress) const {
        if (!StaysLinear(leastStress, laws_.concrete)) return std::nullopt;
        return UncrackedUnder(laws_, task_.section.area - steelArea_, steelArea_, load_.n);
    }

    // The bending stress is that of the initial modulus; its strain is taken with the softened one.
    void Uncracked(const UncrackedConcrete& concrete, double bendingStress) {
        const double initial = laws_.concrete.modulus;
        const double steelInertia = steelArea_ * Square(circle_.ringRadius) / 2;
        const double stiffness =
            concrete.modulus * inertia_ + laws_.steel.modulus * steelInertia * (1 - concrete.modulus / initial);
        result_.stiffness = {stiffness, stiffness};
        result_.steelStrain = concrete.meanStrain + bendingStress / concrete.modulus;
        result_.concreteStrain = concrete.meanStrain - bendingStress / concrete.modulus;
    }

    void Crack(const std::optional<CircleStrains>& atCracking) {
        const CircleStrains strains = dehnnw(circle_, laws_, steelArea_, load_);
        result_.steelStrain = strains.strain.FarSteel(circle_);
        result_.concreteStrain = strains.strain.Edge(circle_);
        const auto failed = [](const CircleStrains& s) { return s.outcome == StrainOutcome::Failed; };
        if (failed(strains) || (atCracking && failed(*atCracking))) result_.status = StiffnessStatus::Failed;

        double carriedFraction = 1;
        // A circle's capacity is found closely, so any moment beyond it counts.
        if (strains.outcome == StrainOutcome::AxialForceTooLarge || strains.outcome == StrainOutcome::MomentTooLarge) {
            result_.status = StiffnessStatus::AtCapacity;
            carriedFraction = strains.moment / std::max(load_.m, 1e-8);
        }
        if (atCracking) {
            result_.steelStrain = MeanSteelStrain(result_.steelStrain, atCracking->strain.FarSteel(circle_),
                                                  task_.tensileStrength / laws_.concrete.modulus,
                                                  laws_.steel.characteristicStrength / laws_.steel.modulus);
        }

        const double curvature = CircleStrain::Through(circle_, result_.concreteStrain, result_.steelStrain).curvature;
        TakeSecant(Plane::X, carriedFraction, curvature * std::sin(result_.axisAngle * kDegree));
        TakeSecant(Plane::Y, carriedFraction, curvature * std::cos(result_.axisAngle * kDegree));
    }

    void TakeSecant(Plane plane, double carriedFraction, double curvature) {
        const double moment = carriedFraction * task_.load.MomentIn(plane);
        if (HasSecant(moment, curvature)) result_.stiffness[plane] = std::abs(moment / curvature);
    }

    const StiffnessTask& task_;
    const Circle& circle_;
    SectionLaws laws_;
    double steelArea_;
    Resultant load_;
    double area_;  // of the uncracked section
    double inertia_;
    SectionStiffness result_;
};

}  // namespace

SectionStiffness steikr(const StiffnessTask& task) { return CircleStiffness(task).Run(); }

}  // namespace colsolver
