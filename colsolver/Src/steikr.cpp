#include "colsolver/incl/FindRoot.h"
#include "colsolver/incl/Stiffness.h"

namespace colsolver {
namespace {

// The plane of the cracking strain carries the axial force to this share of it, or to this force [kN]; its curvature
// is found to this share of the crushing one.
constexpr double kCrackingForceShare = 1e-4;
constexpr double kLeastCrackingForceTolerance = 0.001;
constexpr double kCrackingCurvatureResolution = 1e-7;

class CircleStiffness {
public:
    explicit CircleStiffness(const StiffnessTask& task)
        : task_(task),
          circle_(task.section.circle),
          laws_(task.laws),
          steelArea_(task.section.SteelArea(task.ratio)),
          load_{task.load.n, task.load.Moment()},
          inertia_(task.section.ix) {
        if (load_.n >= 0) laws_.steel.strength = laws_.steel.characteristicStrength = kNoYield;
        uncrackedLaws_ = laws_;
        uncrackedLaws_.concrete.linearTension = true;
        if (task.tensileStrength > 0) {
            const double addedArea = (laws_.steel.modulus / laws_.concrete.modulus - 1) * steelArea_;
            inertia_ += addedArea * Square(circle_.ringRadius) / 2;
        }
    }

    SectionStiffness Run() {
        const double modulus = laws_.concrete.modulus;
        result_.stiffness = {modulus * inertia_, modulus * inertia_};
        if (std::abs(task_.load.mx) + std::abs(task_.load.my) >= 0.01)
            result_.axisAngle = std::atan2(task_.load.my, task_.load.mx) / kDegree;

        if (task_.tensileStrength <= 0) {
            Crack(std::nullopt);
            return result_;
        }
        // As a rectangle's: uncracked while the strain plane under the concrete law in compression and linear in
        // tension keeps its tension edge within the cracking strain, beyond it κ = ζ·κII + (1 − ζ)·κI, ζ = 1 − f².
        const CircleStrains uncracked = dehnnw(circle_, uncrackedLaws_, steelArea_, load_);
        if (uncracked.outcome != StrainOutcome::Found) {
            Crack(std::nullopt);
        } else if (uncracked.strain.At(-circle_.radius) <= CrackingStrain()) {
            KeepUnbent(uncracked.strain.centre, uncrackedLaws_.concrete);
            result_.steelStrain = uncracked.strain.At(-circle_.radius);
            result_.concreteStrain = uncracked.strain.Edge(circle_);
            Bend(1, uncracked.strain.curvature);
        } else {
            Crack(uncracked);
        }
        return result_;
    }

private:
    double CrackingStrain() const { return task_.tensileStrength / laws_.concrete.modulus; }

    // The share of the moment at which the uncracked plane reaches the cracking strain at its tension edge under the
    // same axial force: the curvature of that plane, turning about the edge, that carries the force. None where the
    // force alone cracks the circle.
    double CrackingShare() const {
        const double cracking = CrackingStrain();
        Resultant reached;
        const auto excessCompression = [&](double curvature) {
            const CircleStrain plane{cracking - curvature * circle_.radius, curvature};
            reached = betsta(circle_, uncrackedLaws_, plane).With(steelArea_);
            return load_.n - reached.n;
        };
        if (!(excessCompression(0) < 0)) return 0;
        const double crushing = (cracking + laws_.edgeLimit) / (2 * circle_.radius);
        if (excessCompression(crushing) < 0) return 1;
        const double tolerance = std::max(kCrackingForceShare * std::abs(load_.n), kLeastCrackingForceTolerance);
        const double stiffness = circle_.Area() * laws_.concrete.modulus * circle_.radius;
        RootGuess guess{crushing / 2, stiffness};
        if (FindRoot(excessCompression, {0, crushing, tolerance, kCrackingCurvatureResolution * crushing}, guess) ==
            RootOutcome::Failed) {
            return 0;
        }
        return std::clamp(reached.m / std::max(load_.m, 1e-8), 0.0, 1.0);
    }

    void Crack(const std::optional<CircleStrains>& uncracked) {
        const CircleStrains strains = dehnnw(circle_, laws_, steelArea_, load_);
        result_.steelStrain = strains.strain.FarSteel(circle_);
        result_.concreteStrain = strains.strain.Edge(circle_);
        if (strains.outcome == StrainOutcome::Failed) {
            result_.status = StiffnessStatus::Failed;
        } else if (uncracked) {
            KeepUnbent(strains.strain.centre, laws_.concrete);
        }

        double carriedFraction = 1;
        // A circle's capacity is found closely, so any moment beyond it counts.
        if (strains.outcome == StrainOutcome::AxialForceTooLarge || strains.outcome == StrainOutcome::MomentTooLarge) {
            result_.status = StiffnessStatus::AtCapacity;
            carriedFraction = strains.moment / std::max(load_.m, 1e-8);
        }
        double curvature = CircleStrain::Through(circle_, result_.concreteStrain, result_.steelStrain).curvature;
        // Without a cracked plane there is nothing to bend between.
        if (uncracked && carriedFraction > 0 && strains.outcome != StrainOutcome::Failed) {
            // Beyond its capacity the circle bends as at it, its uncracked state too.
            const CircleStrains carried =
                carriedFraction < 1 ? dehnnw(circle_, uncrackedLaws_, steelArea_, {load_.n, carriedFraction * load_.m})
                                    : *uncracked;
            if (carried.outcome == StrainOutcome::Found) {
                const double zeta = 1 - Square(std::min(CrackingShare() / carriedFraction, 1.0));
                curvature = zeta * curvature + (1 - zeta) * carried.strain.curvature;
            }
        }
        Bend(carriedFraction, curvature);
    }

    // A plane without a moment bends with the slope of the moment by the curvature at the strain of the centre,
    // however strongly the circle is compressed; nothing is changed where nothing is left of it.
    void KeepUnbent(double centreStrain, const Concrete& concrete) {
        const UnbentTangents tangents = UnbentTangentsAt(centreStrain, concrete, laws_.steel);
        const double tangent =
            tangents.concrete * task_.section.ix + tangents.steel * steelArea_ * Square(circle_.ringRadius) / 2;
        if (tangent > 0) result_.stiffness = {tangent, tangent};
    }

    void Bend(double carriedFraction, double curvature) {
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
    SectionLaws uncrackedLaws_;
    double steelArea_;
    Resultant load_;
    double inertia_;  // of the uncracked section
    SectionStiffness result_;
};

}  // namespace

SectionStiffness steikr(const StiffnessTask& task) { return CircleStiffness(task).Run(); }

}  // namespace colsolver
