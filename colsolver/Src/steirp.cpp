#include "colsolver/incl/AxisSearch.h"
#include "colsolver/incl/Stiffness.h"

namespace colsolver {
namespace {

// What is left of the uncracked stiffness when no strain plane was found.
constexpr double kFailedStiffnessFactor = 0.3;
// Bars whose share-weighted mean lies closer to the centroid than this share of the section's extent lie about it.
constexpr double kCentredBars = 1e-6;

class PolygonStiffness {
public:
    explicit PolygonStiffness(const StiffnessTask& task)
        : task_(task),
          section_(task.section),
          laws_(task.laws),
          steelArea_(section_.SteelArea(task.ratio)),
          uncracked_{section_.area, section_.ix, section_.iy, section_.ixy} {
        if (!task.steelYields) laws_.steel.strength = kNoYield;
        uncrackedLaws_ = laws_;
        uncrackedLaws_.concrete.linearTension = true;
    }

    // With the concrete's tension the section is uncracked while the strain plane of its uncracked state, under the
    // concrete law in compression and linear in tension, keeps its tension edge within the cracking strain. Beyond,
    // it bends between the cracks as EC2 7.4.3 (7.18) has it: κ = ζ·κII + (1 − ζ)·κI, ζ = 1 − f², with κII of the
    // plane without tension and κI of the uncracked one under the same moments, f the share of the moments (under the
    // same axial force) at which the uncracked plane cracks. A section that the axial force alone cracks takes κII.
    SectionStiffness Run() {
        if (task_.tensileStrength <= 0) return Cracked();
        AddBarsToUncrackedSection();
        const PolygonStrains uncracked = UncrackedPlane(1);
        if (uncracked.outcome == StrainOutcome::Failed || uncracked.outcome == StrainOutcome::AxialForceTooLarge) {
            return Cracked();
        }
        if (uncracked.farEdgeStrain <= CrackingStrain()) {
            SectionStiffness result =
                FromStrains(uncracked, Curvatures(uncracked, uncracked.curvature), &uncrackedLaws_.concrete);
            result.steelStrain = uncracked.farEdgeStrain;
            return result;
        }

        const PolygonStrains cracked = denwpo(section_, laws_, steelArea_, task_.load, task_.capacities);
        // Beyond its capacity the section bends as at it (see FromStrains): so does its uncracked state.
        const double carriedFraction = std::min(cracked.carriedFraction, 1.0);
        const PolygonStrains carried = carriedFraction < 1 ? UncrackedPlane(carriedFraction) : uncracked;
        PerPlane<double> curvatures = Curvatures(cracked, CrackedCurvature(cracked));
        // Without a cracked plane there is nothing to bend between: the section keeps what a failed one keeps.
        if (cracked.outcome != StrainOutcome::Failed && carried.outcome != StrainOutcome::Failed &&
            carried.outcome != StrainOutcome::AxialForceTooLarge && carriedFraction > 0) {
            const double share = std::min(CrackingShare() / carriedFraction, 1.0);
            const double zeta = 1 - Square(share);
            const PerPlane<double> uncrackedCurvatures = Curvatures(carried, carried.curvature);
            for (Plane plane : {Plane::X, Plane::Y}) {
                curvatures[plane] = zeta * curvatures[plane] + (1 - zeta) * uncrackedCurvatures[plane];
            }
        }
        return FromStrains(cracked, curvatures, &laws_.concrete);
    }

private:
    void AddBarsToUncrackedSection() {
        for (const Bar& bar : section_.bars) {
            const double area = (laws_.steel.modulus / laws_.concrete.modulus - 1) * bar.share * steelArea_;
            uncracked_.area += area;
            uncracked_.ix += area * Square(bar.position.y);
            uncracked_.iy += area * Square(bar.position.x);
            uncracked_.ixy += area * bar.position.x * bar.position.y;
            steelInertia_.x += bar.share * steelArea_ * Square(bar.position.x);
            steelInertia_.y += bar.share * steelArea_ * Square(bar.position.y);
        }
    }

    double UncrackedStiffness(Plane plane) const {
        return laws_.concrete.modulus * (plane == Plane::X ? uncracked_.iy : uncracked_.ix);
    }

    double Doubling(Plane plane) const { return task_.doubled[plane] ? 2 : 1; }

    double CrackingStrain() const { return task_.tensileStrength / laws_.concrete.modulus; }

    CapacityMemo* UncrackedMemo() {
        return task_.uncrackedCapacities != nullptr ? task_.uncrackedCapacities : &uncrackedCapacity_;
    }

    // The uncracked state under this share of the moments.
    PolygonStrains UncrackedPlane(double share) {
        const Forces& load = task_.load;
        return denwpo(section_, uncrackedLaws_, steelArea_, {load.n, share * load.mx, share * load.my},
                      UncrackedMemo());
    }

    // The share of the moments at which the uncracked plane reaches the cracking strain under the same axial force.
    // Its plane is found with that strain at its tension edge, bent from the state in which the section stays straight
    // in the direction of the load's bending from there; where bars off the centroid give that state a moment, the
    // share is taken of the moments along the load's. None where the axial force alone cracks the section.
    double CrackingShare() {
        AxisSearch search(section_, uncrackedLaws_, steelArea_, task_.load, UncrackedMemo());
        if (!search.CarriesAxialForce() || search.UniformStrain() >= CrackingStrain()) return 0;
        const auto bending = search.MomentAtFarEdge(CrackingStrain());
        const double asked = search.MomentAsked();
        if (!bending || !(asked > 0)) return 0;
        const Forces& load = task_.load;
        const Forces& straight = search.StraightForces();
        const double share = *bending / asked;
        const double mx = straight.mx + share * (load.mx - straight.mx);
        const double my = straight.my + share * (load.my - straight.my);
        return std::clamp((mx * load.mx + my * load.my) / (Square(load.mx) + Square(load.my)), 0.0, 1.0);
    }

    // A strain plane's curvature in both planes of bending.
    static PerPlane<double> Curvatures(const PolygonStrains& strains, double curvature) {
        if (strains.effectiveDepth <= 0) return {};
        const double angle = strains.axisAngle * kDegree;
        return {curvature * std::sin(angle), curvature * std::cos(angle)};
    }

    // That of the cracked plane, from its deepest bar to its compressed edge.
    static double CrackedCurvature(const PolygonStrains& strains) {
        if (strains.effectiveDepth <= 0) return 0;
        return (strains.steelStrain - strains.edgeStrain) / strains.effectiveDepth;
    }

    SectionStiffness Cracked() const {
        const PolygonStrains strains = denwpo(section_, laws_, steelArea_, task_.load, task_.capacities);
        return FromStrains(strains, Curvatures(strains, CrackedCurvature(strains)));
    }

    // With the concrete law of the strains where the section has the concrete's tension.
    SectionStiffness FromStrains(const PolygonStrains& strains, const PerPlane<double>& curvatures,
                                 const Concrete* concrete = nullptr) const {
        SectionStiffness result{
            .steelStrain = strains.steelStrain, .concreteStrain = strains.edgeStrain, .axisAngle = strains.axisAngle};
        if (strains.outcome == StrainOutcome::Failed) result.status = StiffnessStatus::Failed;

        // A moment above the capacity bends the section with the capacity's secant: its curvature, which the strain
        // plane of the capacity fixes, grows with the moment. Taken with the whole moment instead, the secant would
        // stiffen as the moment rises, up to the allowance.
        const double carriedFraction = std::min(strains.carriedFraction, 1.0);
        if (kCapacityAllowance * strains.carriedFraction <= 1) result.status = StiffnessStatus::AtCapacity;

        const PerPlane<double> straight = OffCentreStraightMoments(strains);
        const PerPlane<double> bending{carriedFraction * (task_.load.my - straight.x),
                                       carriedFraction * (task_.load.mx - straight.y)};
        const PerPlane<double> moments{carriedFraction * task_.load.my, carriedFraction * task_.load.mx};
        const double leastFraction = LeastSecantFraction(moments, curvatures);
        for (Plane plane : {Plane::X, Plane::Y}) {
            const double unbent = concrete != nullptr ? StraightTangent(plane, strains.uniformStrain, *concrete) : 0;
            Linearise(plane, straight[plane], bending[plane], curvatures[plane], leastFraction, unbent, result);
        }
        return result;
    }

    // The slope of the moment by the curvature at the uniform strain that carries the axial force: what a plane
    // without a moment bends with, however strongly the section is compressed. Nothing where nothing is left of it.
    double StraightTangent(Plane plane, double uniformStrain, const Concrete& concrete) const {
        const UnbentTangents tangents = UnbentTangentsAt(uniformStrain, concrete, laws_.steel);
        const double inertia = plane == Plane::X ? section_.iy : section_.ix;
        return tangents.concrete * inertia + tangents.steel * steelInertia_[plane];
    }

    // Those of the strain-plane search, in the planes in which the bars lie off the centroid: elsewhere what is left
    // of the bar forces' moments is rounding, and the section keeps the secant from no moment.
    PerPlane<double> OffCentreStraightMoments(const PolygonStrains& strains) const {
        const PerPlane<bool> off = BarsOffCentre();
        return {off.x ? strains.straight.x : 0, off.y ? strains.straight.y : 0};
    }

    // The planes in which the bars' share-weighted mean lies off the centroid.
    PerPlane<bool> BarsOffCentre() const {
        PerPlane<double> arm{};
        for (const Bar& bar : section_.bars) {
            arm.x += bar.share * bar.position.x;
            arm.y += bar.share * bar.position.y;
        }
        return {std::abs(arm.x) > kCentredBars * section_.width, std::abs(arm.y) > kCentredBars * section_.depth};
    }

    // An unsymmetric section curves sideways too. Its secant in that plane, a small moment over a curvature that the
    // other moment causes, would vanish and feign a buckling. So no secant falls below half of what the section as a
    // whole keeps of its uncracked stiffness; the curvature offset carries the rest.
    double LeastSecantFraction(const PerPlane<double>& moments, const PerPlane<double>& curvatures) const {
        const double work = moments.x * curvatures.x + moments.y * curvatures.y;
        if (section_.kind != SectionKind::Polygon || work <= 0) return 0;
        const double uncrackedWork =
            Square(moments.x) / UncrackedStiffness(Plane::X) + Square(moments.y) / UncrackedStiffness(Plane::Y);
        return std::min(uncrackedWork / work, 1.0) / 2;
    }

    // The secant is taken from the state in which the section stays straight. Whether there is one is judged on the
    // moment itself, as for a section that is straight under no moment: judged on the bending, a plane that the other
    // plane's moment bends a little sideways switched between its secant and its uncracked stiffness from step to
    // step, where its moment lay 0.05 kNm from that state.
    void Linearise(Plane plane, double straight, double bending, double curvature, double leastFraction, double unbent,
                   SectionStiffness& result) const {
        double stiffness = UncrackedStiffness(plane);
        if (HasSecant(straight + bending, curvature) && bending / curvature > 0) {
            stiffness = std::max(bending / curvature, leastFraction * stiffness);
        } else if (result.status == StiffnessStatus::Failed) {
            stiffness *= kFailedStiffnessFactor;
        } else if (unbent > 0) {
            stiffness = unbent;
        }
        stiffness *= Doubling(plane);
        result.stiffness[plane] = stiffness;
        // The analysis of the Y plane counts moments and curvatures the other way round.
        const double offset = curvature - (straight + bending) / stiffness;
        result.curvatureOffset[plane] = plane == Plane::X ? offset : -offset;
    }

    const StiffnessTask& task_;
    const Section& section_;
    SectionLaws laws_;
    SectionLaws uncrackedLaws_;
    CapacityMemo uncrackedCapacity_;
    double steelArea_;
    TransformedSection uncracked_;
    PerPlane<double> steelInertia_;  // of the bars alone, about the axis of each plane's bending
};

}  // namespace

SectionStiffness steirp(const StiffnessTask& task) { return PolygonStiffness(task).Run(); }

}  // namespace colsolver
