/*
 * Designs the steel area with three nested secant searches: the depth of the axis for the axial
 * force, its angle for the direction of the moment, and the area for the size of the moment. Run
 * matches the axial force again after each change of angle or area, and steps the area only once
 * the direction fits. Each search keeps an older point as its base; depth and angle also keep a
 * bracket that catches steps going astray. All of them draw on one budget of evaluations.
 */
#include "colsolver/incl/DesignSearch.h"

namespace colsolver {
namespace {

constexpr int kMaxEvaluations = 400;
constexpr int kAngleStepsBeforeRestart = 20;
constexpr double kUnbounded = 1e20;
constexpr double kNegligibleArea = 0.01 * kSquareCentimetre;

// An argument and the value it gave: the older point of a secant.
struct Sample {
    double argument = 0;
    double value = 0;
};

// The difference of two directions, the short way round.
double Turn(double to, double from) { return WrappedAngle(to - from); }

class SecantSearch {
public:
    // Task and load are held by reference, so the task has to outlive the search.
    SecantSearch(const DesignTask& task, double startArea)
        : task_(task),
          load_(task.load),
          isRectangle_(task.section.kind == SectionKind::Rectangle),
          direction_(load_.Direction()),
          uniaxialRectangle_(isRectangle_ && std::fmod(direction_ + 180.01, 90.0) < 0.09),
          forceTolerance_(5e-6 * task.section.area * task.laws.concrete.strength),
          area_(startArea),
          frame_(task.section, task.StartAngle()) {
        ResetDepthBracket();
        ResetAngleSearch();
    }

    Design Run() {
        // Evaluates depth 0 as the first base; depth 1 below then gives the second point that a
        // slope needs.
        if (!Evaluate()) return {DesignStatus::NoSolution};
        depthBase_ = {depth_, reached_.n};
        depth_ = 1;

        const double asked = load_.Moment();
        while (MatchAxialForce()) {
            // The next step of angle or area moves the curve of the axial force, so its bounds no
            // longer hold, while the slope is still a fair guess.
            ResetDepthBracket();
            forcesChanged_ = true;
            if (TurnAxis()) continue;

            ResetAngleSearch();
            const double moment = reached_.Moment();
            // With next to no steel left the area cannot shrink further, so a moment above the one
            // asked is accepted as well.
            const bool concreteSuffices = area_ < kNegligibleArea && moment > asked - 0.01;
            if (area_ > task_.LargestArea() - kNegligibleArea && moment < asked + 0.01) {
                return {DesignStatus::TooMuchSteel};
            }
            if (concreteSuffices || task_.MomentsAgree(moment, asked)) {
                return {DesignStatus::Designed, area_, frame_.angle, depth_};
            }
            if (!StepArea(moment, asked)) break;
        }
        return {DesignStatus::NoSolution};
    }

private:
    bool Evaluate() {
        if (++evaluations_ > kMaxEvaluations) return false;
        const auto state = StateOf(task_.section, task_.laws, area_, frame_, {depth_});
        if (!state) return false;
        // Compression is negative: a force below the load's means that the axis lies too deep, and
        // this depth becomes the upper bound, otherwise the lower one.
        reached_ = state->forces;
        depth_ = state->relativeDepth;
        (reached_.n < load_.n ? greatestDepth_ : leastDepth_) = depth_;
        return true;
    }

    void ResetDepthBracket() {
        // Only a tensile load lets the axis leave the section on the side of negative depths.
        leastDepth_ = load_.n > 0 ? -kUnbounded : 0;
        greatestDepth_ = kUnbounded;
    }

    bool MatchAxialForce() {
        while (Evaluate()) {
            const double miss = load_.n - reached_.n;
            // After a step of the angle or the area the base belongs to another curve, and the old slope serves.
            if (!forcesChanged_) {
                const double rise = reached_.n - depthBase_.value;
                // A flat curve gives no slope to divide by, so the point is accepted within twice
                // the tolerance or the search fails.
                if (std::abs(rise) < 1e-8) return std::abs(miss) <= 2 * forceTolerance_;
                depthSlope_ = (depth_ - depthBase_.argument) / rise;
            }
            // The base moves only to a point at least as close to the load, so the secant keeps
            // the better of the two.
            if (forcesChanged_ || std::abs(miss) <= std::abs(load_.n - depthBase_.value)) {
                depthBase_ = {depth_, reached_.n};
            }
            forcesChanged_ = false;
            if (std::abs(miss) < forceTolerance_) return true;

            depth_ += miss * depthSlope_;
            if (depth_ < leastDepth_ || depth_ > greatestDepth_) depth_ = (leastDepth_ + greatestDepth_) / 2;
        }
        return false;
    }

    void ResetAngleSearch() {
        greatestAngle_ = isRectangle_ ? 180 : 360;
        leastAngle_ = -greatestAngle_;
        angleSteps_ = 0;
        needsAngleBase_ = true;
    }

    // Asks ten times the accuracy of the axial force but allows a full degree in direction instead
    // of 0.05. Both hold for the rest of the run.
    void RestartAngleSearch() {
        forceTolerance_ *= 0.1;
        angleTolerance_ = 1;
        ResetAngleSearch();
    }

    // False when the moment already has its direction.
    bool TurnAxis() {
        const double direction = reached_.Direction();
        const double miss = Turn(direction_, direction);
        if (std::abs(miss) < angleTolerance_ || uniaxialRectangle_) return false;
        // Happens once in a run, as the base is never emptied; later searches for the angle begin
        // with the slope already known.
        if (!angleBase_) {
            angleBase_ = {frame_.angle, direction};
            needsAngleBase_ = false;
            frame_.Turn(task_.section, SecondAngle());
        } else if (std::abs(direction - angleBase_->value) < 1e-8) {
            // The direction does not react to the angle, so twice the tolerance has to do, or the
            // search restarts.
            if (std::abs(miss) <= 2 * angleTolerance_) return false;
            RestartAngleSearch();
        } else {
            StepAngle(direction, miss);
        }
        return true;
    }

    double SecondAngle() const {
        if (!isRectangle_) return reached_.Direction();
        // The tangent of the elastic angle, times the asked ratio of my to mx over the reached
        // one: asked 1 and reached 0.5 double it. The signs come from the load alone.
        return fnatan(std::abs(load_.my * reached_.mx) * load_.my * Square(task_.section.depth),
                      std::abs(load_.mx * reached_.my) * load_.mx * Square(task_.section.width));
    }

    void StepAngle(double direction, double miss) {
        const double angle = frame_.angle;
        (miss > 0 ? leastAngle_ : greatestAngle_) = angle;
        Sample& base = *angleBase_;
        // After a reset the base belongs to another state, and a slope taken from it would mix two
        // curves.
        if (!needsAngleBase_) angleSlope_ = (angle - base.argument) / Turn(direction, base.value);
        if (needsAngleBase_ || std::abs(Turn(direction_, base.value)) >= std::abs(miss)) base = {angle, direction};
        needsAngleBase_ = false;

        double next = angle + miss * angleSlope_;
        if (!(next > leastAngle_ && next < greatestAngle_)) next = (leastAngle_ + greatestAngle_) / 2;
        // Base and bounds shift by the same full turn as the angle, which keeps their distances:
        // 190 becomes -170, and a base at 170 becomes -190.
        const double wrap = Turn(next, 0) - next;
        for (double* value : {&next, &base.argument, &leastAngle_, &greatestAngle_}) *value += wrap;
        frame_.Turn(task_.section, next);

        const bool pureBending = std::abs(load_.n) <= 10 * forceTolerance_;
        if (++angleSteps_ > kAngleStepsBeforeRestart && pureBending) RestartAngleSearch();
    }

    // False when the moment does not react to the area.
    bool StepArea(double moment, double asked) {
        // The first step has no older point and assumes that the area for the axial force alone
        // leaves no moment.
        const Sample base = areaBase_.value_or(Sample{task_.CentricArea(), 0});
        if (std::abs(moment - base.value) < 1e-8) return false;
        // Aimed at the middle of the moments that are accepted, so that a step lands among them from either side.
        const double aim = asked + task_.MomentWindow(asked) / 2;
        // From a base of area 10 and moment 0, an area of 20 that reaches 50 with 60 aimed at
        // steps to 20 + 10 * 10 / 50 = 22.
        const double next = area_ + (aim - moment) * (area_ - base.argument) / (moment - base.value);
        if (!areaBase_ || std::abs(base.value - aim) >= std::abs(moment - aim)) areaBase_ = {area_, moment};
        area_ = std::clamp(next, 0.0, task_.LargestArea());
        return true;
    }

    // Members are initialised in this order: direction_ reads load_, and uniaxialRectangle_ reads
    // isRectangle_ and direction_, so these have to stay above their readers.
    const DesignTask& task_;
    const Forces& load_;
    bool isRectangle_;
    double direction_;
    // True from 0.01 degrees below to just under 0.08 above a multiple of 90: 90 gives a remainder
    // of 0.01, 45 one of 45.01.
    bool uniaxialRectangle_;  // a rectangle bent about one of its axes, whose neutral axis keeps its angle
    double forceTolerance_;
    double angleTolerance_ = 0.05;
    int evaluations_ = 0;

    double area_;
    AxisFrame frame_;
    double depth_ = 0;
    Forces reached_;

    Sample depthBase_;
    double depthSlope_ = 0;
    double leastDepth_ = 0;
    double greatestDepth_ = 0;
    bool forcesChanged_ = false;

    std::optional<Sample> angleBase_;
    // Until two angles are known, the moment is taken to turn as far as the axis does.
    double angleSlope_ = 1;
    double leastAngle_ = 0;
    double greatestAngle_ = 0;
    int angleSteps_ = 0;
    bool needsAngleBase_ = false;

    std::optional<Sample> areaBase_;
};

}  // namespace

Design DesignBySecants(const DesignTask& task, double startArea) { return SecantSearch(task, startArea).Run(); }

}  // namespace colsolver
