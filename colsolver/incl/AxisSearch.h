#pragma once

#include "colsolver/incl/FindRoot.h"
#include "colsolver/incl/SectionForces.h"

namespace colsolver {

// What the search for a section's capacity, MomentAt(1), found under the inputs that it depends on, and where it left
// the search. The two ends of a sub-segment carry the same steel, and under the same axial force and direction of the
// moment they have the same capacity: the search with the same inputs takes it over instead of repeating it.
struct CapacityMemo {
    // The uniform strain that carries the axial force, and its forces, which every search of the same section under
    // the same laws, steel and axial force finds alike, whatever its moment.
    struct Uniform {
        bool kept = false;
        const Section* section = nullptr;
        SectionLaws laws;
        double steelArea = 0;
        double axialForce = 0;
        std::optional<double> strain;
        Forces forces;
    };
    Uniform uniform;

    bool kept = false;

    const Section* section = nullptr;
    SectionLaws laws;
    double steelArea = 0;
    double axialForce = 0;
    double forceTolerance = 0;
    double direction = 0;
    double firstTurn = 0;
    // The least moment that a trial reached. A search that asks for more than 1000 times it takes that trial for a
    // section without moment, and goes another way.
    double leastMomentReached = 0;

    std::optional<double> capacity;
    double axisAngle = 0;
    SectionState state;
    RootGuess depthGuess{};
    RootGuess turnGuess{};
    int evaluations = 0;
};

// Finds the neutral axis at which a rectangle or polygon carries the axial force of a load and a moment in its
// direction, for a given scale of the ultimate strains.
//
// Moments are measured from the moment of the uniform strain that carries the axial force, which is not zero when the
// bars are unsymmetric. Seen from there the section's moment lies within 90° of the axis angle, so that both searches
// have a bracket and cannot lose their root.
class AxisSearch {
public:
    // The uniform strain is taken from the memo when it holds that of the same inputs, and kept there otherwise.
    AxisSearch(const Section& section, const SectionLaws& laws, double steelArea, const Forces& load,
               CapacityMemo* memo = nullptr);

    // False when no uniform strain within the limits carries the axial force; nothing else may be called then.
    bool CarriesAxialForce() const { return uniformStrain_.has_value(); }
    double UniformStrain() const { return *uniformStrain_; }
    // The strain scale at which only the uniform strain is left.
    double LeastScale() const;
    double MomentAsked() const { return bending_.Moment(); }
    // The forces of that uniform strain: the moments under which the section stays straight.
    const Forces& StraightForces() const { return uniformForces_; }

    // The moment reached; nothing when the section cannot be evaluated or the evaluations are used up.
    std::optional<double> MomentAt(double scale);
    // The moment reached by the plane whose edge across from the compressed one has this elongation.
    std::optional<double> MomentAtFarEdge(double strain);
    // MomentAt(1), taken from the memo when it holds the same search, and kept there otherwise.
    std::optional<double> Capacity(CapacityMemo* memo);

    // Those of the last trial of MomentAt.
    const SectionState& State() const { return state_; }
    const AxisFrame& Frame() const { return frame_; }

private:
    static constexpr int kMaxEvaluations = 400;

    Forces UniformForces(double strain) const;
    std::optional<double> FindUniformStrain() const;
    // The scale of the ultimate strains, or with farEdgeStrain that which gives the far edge this elongation.
    bool MatchAxialForce(double scale, std::optional<double> farEdgeStrain = std::nullopt);
    std::optional<double> MomentReached(double scale, std::optional<double> farEdgeStrain);
    Forces BendingOf(const Forces& forces) const;
    bool RepeatsSearchOf(const CapacityMemo& memo) const;
    void FindUniformState(CapacityMemo* memo);

    const Section& section_;
    const SectionLaws& laws_;
    double steelArea_;
    double axialForce_;
    double forceTolerance_;
    std::optional<double> uniformStrain_;
    Forces uniformForces_;
    Forces bending_;
    double direction_ = 0;

    AxisFrame frame_;  // turned by the first trial
    SectionState state_;
    RootGuess depthGuess_{};
    RootGuess turnGuess_{};  // the axis angle, from the direction of the load
    int evaluations_ = 0;
    double leastMomentReached_ = std::numeric_limits<double>::infinity();
    bool tookNoMoment_ = false;  // a trial counted as a section without moment
};

}  // namespace colsolver
