/*
 * Finds the neutral axis at which a section with a given steel area takes the load's axial force
 * and bends in the load's direction, and returns the moment reached there. Two root searches are
 * nested: MomentReached turns the axis, and for each turn MatchAxialForce shifts its depth until
 * the axial force fits. The constructor first settles the uniform strain under the axial force
 * alone, since moments count from the forces of that state. The frame, the last state, both
 * guesses and the evaluation count persist between calls, and a CapacityMemo can hand them to a
 * later search that would take the same trials.
 */
#include "colsolver/incl/AxisSearch.h"

namespace colsolver {
namespace {

constexpr double kDirectionTolerance = 0.05;
// A section that reaches less than this share of the moment asked counts as one without moment.
constexpr double kNoMomentShare = 1e-3;

// Maps -1 … 2 to all relative depths, 0 … 1 to itself. The axial force is nearly linear in it towards both ends.
double RelativeDepthAt(double position) {
    // Position -0.5 gives depth -1 and 1.5 gives 2. The ends divide by zero and give minus and
    // plus infinity, so a finite bracket covers all depths.
    if (position < 0) return position / (1 + position);
    return position > 1 ? 1 / (2 - position) : position;
}

// The same bits of every input that the search reads from the laws.
bool SameLaws(const SectionLaws& a, const SectionLaws& b) {
    // A value missing from this list would let a memo made with other laws answer, so whatever the
    // search newly reads from the laws has to be added.
    return a.concrete.law == b.concrete.law && SameBits(a.concrete.strength, b.concrete.strength) &&
           SameBits(a.concrete.modulus, b.concrete.modulus) && a.concrete.linearTension == b.concrete.linearTension &&
           SameBits(a.steel.strength, b.steel.strength) &&
           SameBits(a.steel.characteristicStrength, b.steel.characteristicStrength) &&
           SameBits(a.steel.modulus, b.steel.modulus) && SameBits(a.edgeLimit, b.edgeLimit) &&
           SameBits(a.steelLimit, b.steelLimit);
}

}  // namespace

AxisSearch::AxisSearch(const Section& section, const SectionLaws& laws, double steelArea, const Forces& load,
                       CapacityMemo* memo)
    : section_(section),
      laws_(laws),
      steelArea_(steelArea),
      axialForce_(load.n),
      forceTolerance_(5e-6 * section.area * laws.concrete.strength) {
    // Comes first, as BendingOf subtracts the uniform forces. The tolerance still depends on
    // section and laws alone here, so the kept uniform state needs no tolerance among its keys.
    FindUniformState(memo);
    // Bending, direction and guesses keep their initial values then, so a caller has to ask
    // whether the axial force is carried before it asks for a moment.
    if (!uniformStrain_) return;
    bending_ = BendingOf(load);
    direction_ = bending_.Direction();
    // The error left in the axial force must not drown a small moment.
    forceTolerance_ =
        std::clamp(1e-3 * MomentAsked() / (section.width + section.depth), 1e-4 * forceTolerance_, forceTolerance_);

    // Each moment is weighted by the square of the other side, as in an elastic rectangle: with
    // width 0.3 and depth 0.6, equal moments count 0.36 to 0.09, so the axis starts well off their
    // direction.
    const double elasticAngle = fnatan(bending_.my * Square(section.depth), bending_.mx * Square(section.width));
    turnGuess_ = {WrappedAngle(elasticAngle - direction_), 1};
    depthGuess_ = {0.5, section.area * laws.concrete.strength};
}

void AxisSearch::FindUniformState(CapacityMemo* memo) {
    if (memo != nullptr) {
        const CapacityMemo::Uniform& kept = memo->uniform;
        // The section is compared by address, so it has to stay alive and unchanged as long as the
        // memo is used.
        if (kept.kept && kept.section == &section_ && SameLaws(kept.laws, laws_) &&
            SameBits(kept.steelArea, steelArea_) && SameBits(kept.axialForce, axialForce_)) {
            uniformStrain_ = kept.strain;
            uniformForces_ = kept.forces;
            return;
        }
    }
    uniformStrain_ = FindUniformStrain();
    if (uniformStrain_) uniformForces_ = UniformForces(*uniformStrain_);
    // A missing strain is kept too, so an axial force that the section cannot carry is not
    // searched for again.
    if (memo != nullptr) {
        memo->uniform = {.kept = true,
                         .section = &section_,
                         .laws = laws_,
                         .steelArea = steelArea_,
                         .axialForce = axialForce_,
                         .strain = uniformStrain_,
                         .forces = uniformForces_};
    }
}

Forces AxisSearch::UniformForces(double strain) const {
    // The concrete enters with an axial force only; moments in this state come from the bars, and
    // BendingOf takes them off.
    Forces forces{section_.area * laws_.concrete.Stress(strain)};
    for (const Bar& bar : section_.bars) schsta(laws_.steel, bar.position, bar.share * steelArea_, strain, forces);
    return forces;
}

std::optional<double> AxisSearch::FindUniformStrain() const {
    if (std::abs(axialForce_) <= 0.001) return 0.0;
    const auto excess = [&](double strain) {
        return section_.area * laws_.concrete.Stress(strain) + steelArea_ * laws_.steel.Stress(strain) - axialForce_;
    };
    const double peak = laws_.concrete.PeakStrain();
    // Tension is positive. The force must lie strictly between those at the concrete's peak strain
    // and at the steel limit, or there is no uniform state.
    if (excess(-peak) >= 0 || excess(laws_.steelLimit) <= 0) return std::nullopt;
    // Tension is solved directly from the elastic stiffness, to which concrete adds only under a
    // law with linear tension.
    if (axialForce_ > 0) {
        const double concrete = laws_.concrete.linearTension ? section_.area * laws_.concrete.modulus : 0;
        return axialForce_ / (concrete + steelArea_ * laws_.steel.modulus);
    }

    RootGuess guess{0, section_.area * laws_.concrete.modulus + steelArea_ * laws_.steel.modulus};
    FindRoot(excess, {-peak, 0, 1e-4 * forceTolerance_, 1e-15}, guess);
    return guess.argument;
}

double AxisSearch::LeastScale() const {
    return *uniformStrain_ / (*uniformStrain_ < 0 ? -laws_.concrete.PeakStrain() : laws_.steelLimit);
}

Forces AxisSearch::BendingOf(const Forces& forces) const {
    return {0, forces.mx - uniformForces_.mx, forces.my - uniformForces_.my};
}

bool AxisSearch::MatchAxialForce(double scale, std::optional<double> farEdgeStrain) {
    const auto excessCompression = [&](double position) {
        // The budget spans all calls on this object, not one search for the depth.
        if (++evaluations_ > kMaxEvaluations) return kTrialFailed;
        StrainPlane plane{RelativeDepthAt(position), scale};
        if (farEdgeStrain) {
            // An axis beyond the far edge compresses it, and the section more than any plane that elongates it.
            const double perScale = FarEdgeStrain(laws_, frame_, {plane.relativeDepth, 1});
            if (!(perScale > 0)) return kBeyondRoot;
            // Strains grow in proportion to the scale: if scale 1 gives 0.01 at the far edge and
            // 0.002 is asked, the scale becomes 0.2.
            plane.scale = *farEdgeStrain / perScale;
        }
        const auto state = StateOf(section_, laws_, steelArea_, frame_, plane);
        if (!state) return kTrialFailed;
        // Overwritten by each trial, so MomentReached reads the last one after the search.
        state_ = *state;
        return axialForce_ - state_.forces.n;
    };
    return FindRoot(excessCompression, {-1, 2, forceTolerance_, 1e-9}, depthGuess_) != RootOutcome::Failed;
}

std::optional<double> AxisSearch::MomentAt(double scale) { return MomentReached(scale, std::nullopt); }

std::optional<double> AxisSearch::MomentAtFarEdge(double strain) { return MomentReached(1, strain); }

std::optional<double> AxisSearch::MomentReached(double scale, std::optional<double> farEdgeStrain) {
    const auto directionError = [&](double turn) {
        const double angle = direction_ + turn;
        // The angle is NaN until the first turn and NaN differs from everything, so the first
        // trial always sets up the frame.
        if (angle != frame_.angle) frame_.Turn(section_, angle);
        if (!MatchAxialForce(scale, farEdgeStrain)) return kTrialFailed;
        const Forces reached = BendingOf(state_.forces);
        // A section that carries no moment at all has no direction to match.
        const double moment = reached.Moment();
        leastMomentReached_ = std::min(leastMomentReached_, moment);
        if (moment < kNoMomentShare * MomentAsked()) {
            tookNoMoment_ = true;
            return 0.0;
        }
        // Equals the reached direction less the asked one, but wrapped about the axis angle: asked
        // 30, turn 10 and reached 35 give 10 + (35 - 40) = 5.
        return turn + WrappedAngle(reached.Direction() - angle);
    };
    const RootBracket turns{-90, 90, kDirectionTolerance, 1e-3};
    if (FindRoot(directionError, turns, turnGuess_) == RootOutcome::Failed) return std::nullopt;
    return BendingOf(state_.forces).Moment();
}

// The size of the moment asked may differ, as it acts only through the force tolerance and the
// no-moment limit. If the least moment reached was 0.05, a search for 40 repeats (limit 0.04), one
// for 60 does not (limit 0.06).
bool AxisSearch::RepeatsSearchOf(const CapacityMemo& memo) const {
    const bool sameLaws = SameLaws(memo.laws, laws_);
    // The uniform strain and its forces follow from these, and the search starts from the same guesses. It takes the
    // same trials as long as none of them counts as a section without moment, neither then nor now.
    return memo.kept && memo.section == &section_ && sameLaws && SameBits(memo.steelArea, steelArea_) &&
           SameBits(memo.axialForce, axialForce_) && SameBits(memo.forceTolerance, forceTolerance_) &&
           SameBits(memo.direction, direction_) && SameBits(memo.firstTurn, turnGuess_.argument) && evaluations_ == 0 &&
           std::isnan(frame_.angle) && !(memo.leastMomentReached < kNoMomentShare * MomentAsked());
}

std::optional<double> AxisSearch::Capacity(CapacityMemo* memo) {
    if (memo == nullptr) return MomentAt(1);
    if (RepeatsSearchOf(*memo)) {
        // Restores everything that the search would have left behind, so later calls go on as if
        // it had run.
        if (!std::isnan(memo->axisAngle)) frame_.Turn(section_, memo->axisAngle);
        state_ = memo->state;
        depthGuess_ = memo->depthGuess;
        turnGuess_ = memo->turnGuess;
        evaluations_ = memo->evaluations;
        return memo->capacity;
    }
    // A search that has already made trials starts from moved guesses, and its outcome cannot
    // stand for a new one.
    const bool fresh = evaluations_ == 0 && std::isnan(frame_.angle);
    memo->section = &section_;
    memo->laws = laws_;
    memo->steelArea = steelArea_;
    memo->axialForce = axialForce_;
    memo->forceTolerance = forceTolerance_;
    memo->direction = direction_;
    // Has to be stored before MomentAt, which moves the guess.
    memo->firstTurn = turnGuess_.argument;
    leastMomentReached_ = std::numeric_limits<double>::infinity();
    tookNoMoment_ = false;
    memo->capacity = MomentAt(1);
    memo->kept = fresh && !tookNoMoment_;
    memo->leastMomentReached = leastMomentReached_;
    memo->axisAngle = frame_.angle;
    memo->state = state_;
    memo->depthGuess = depthGuess_;
    memo->turnGuess = turnGuess_;
    memo->evaluations = evaluations_;
    return memo->capacity;
}

}  // namespace colsolver
