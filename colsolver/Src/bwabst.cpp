#include <algorithm>
#include <span>

#include "colsolver/incl/Design.h"

namespace colsolver {
namespace {

// A ratio [%] that moves by no more than this from one step to the next counts as settled.
constexpr float kSettledStep = 0.1f;
// A ratio [%] at or below this is next to no steel: its growth is damped, and not limited to twice its value.
constexpr float kNextToNoSteel = 0.01f;
// A damped ratio has not settled while it lies more than this share below its design.
constexpr float kSettledShortfall = 1e-3f;

class RatioUpdate {
public:
    RatioUpdate(ColumnKernelBlock& block, WorkArea& work)
        : block_(block),
          work_(work),
          iteration_(work.iteration),
          ratios_(block.resReinfRatio + work.pointCount, work.pointCount) {}

    UpdateOutcome Run() {
        for (int i = 0; i < work_.segments.size(); ++i) {
            if (IsReinforced(i)) Smooth(work_.segments[i]);
        }
        LevelGroups();
        for (int i = 0; i < work_.segments.size(); ++i) {
            if (IsReinforced(i)) Damp(work_.segments[i]);
        }
        return outcome_;
    }

private:
    struct GroupMember {
        struct Group {
            int section;
            int number;
            auto operator<=>(const Group&) const = default;
        };
        Group group;
        int point;
    };

    bool IsReinforced(int segment) const { return work_.SectionOf(work_.segments[segment]).IsReinforced(); }

    // The start point of a sub-segment stands for all of it.
    void Smooth(const Segment& segment) {
        for (int point = segment.firstPoint; point < segment.LastPoint(); ++point) {
            ratios_[point] = std::max({ratios_[point], ratios_[point + 1], work_.previousRatio[point]});
        }
    }

    void LevelGroups() {
        FixedList<GroupMember, kMaxPoints> members;
        for (int i = 0; i < work_.segments.size(); ++i) {
            const Segment& segment = work_.segments[i];
            for (int j = 0; j < segment.Divisions(); ++j) {
                const int group = std::min<int>(block_.segmentFirstGroup[i] + j, block_.segmentLastGroup[i]);
                members.Add({{segment.sectionIndex, group}, segment.firstPoint + j});
            }
        }
        // Sorted so, each group begins with its largest ratio and hands it down.
        std::ranges::sort(members, {}, [&](const GroupMember& m) { return std::pair(m.group, -ratios_[m.point]); });
        for (int m = 1; m < members.size(); ++m) {
            if (members[m].group == members[m - 1].group) ratios_[members[m].point] = ratios_[members[m - 1].point];
        }
        for (const Segment& segment : work_.segments) ratios_[segment.LastPoint()] = ratios_[segment.LastPoint() - 1];
    }

    void Damp(const Segment& segment) {
        for (int point = segment.firstPoint; point <= segment.LastPoint(); ++point) {
            if (iteration_.count > 0) DampPoint(point, block_.maxReinfRatio[segment.sectionIndex]);
            work_.lastAcceptedRatio[point] = ratios_[point];
        }
    }

    void DampPoint(int point, float maximum) {
        const float required = ratios_[point];
        const float last = work_.lastAcceptedRatio[point];
        bool damped = false;
        if (last > kNextToNoSteel && last < required) {
            if (iteration_.count > 4 && required > 2 * last) LimitGrowth(point, maximum);
        } else if (!iteration_.afterRaise) {
            ratios_[point] = Relaxed(point);
            damped = true;
        }
        // A column that does not settle is given some steel for the raise to act on.
        if ((iteration_.afterRaise || iteration_.count > 100) && required < kLeastRaisedRatio) {
            if (maximum >= kLeastRaisedRatio) ratios_[point] = kLeastRaisedRatio;
            if (iteration_.count > 20) work_.previousRatio[point] = ratios_[point];
        }
        // A ratio that grows from next to no steel does so by damped steps, which can be small enough to count as
        // settled while it still lies below what its moments ask.
        if (damped && required - ratios_[point] > kSettledShortfall * required) iteration_.converged = false;
        if (std::abs(ratios_[point] - last) > kSettledStep) iteration_.converged = false;
        if (iteration_.count > 250 && iteration_.best) {
            outcome_.fellBackToBest = true;
            work_.previousRatio[point] = BestRatio(point);
        }
    }

    void LimitGrowth(int point, float maximum) {
        const float required = ratios_[point];
        float limited = 2 * work_.lastAcceptedRatio[point];
        if (iteration_.best) limited = std::min(limited, BestRatio(point));
        ratios_[point] = limited;
        outcome_.growthLimited = true;
        if (limited < 0.97f * required && limited < 0.99f * maximum) {
            SetCode(block_, work_.pointCount + point, PointCode::HeldBack);
            iteration_.converged = false;
        }
    }

    float Relaxed(int point) const {
        const double last = work_.lastAcceptedRatio[point];
        double ratio = last + (ratios_[point] - last) / iteration_.damping;
        if (iteration_.best && iteration_.count > 10) {
            ratio = std::max(ratio, (1 - 0.05 * (iteration_.count - iteration_.best->count)) * BestRatio(point));
        }
        return static_cast<float>(ratio);
    }

    float BestRatio(int point) const { return iteration_.best->points[point].ratio; }

    ColumnKernelBlock& block_;
    WorkArea& work_;
    Iteration& iteration_;
    std::span<float> ratios_;
    UpdateOutcome outcome_;
};

}  // namespace

UpdateOutcome bwabst(ColumnKernelBlock& block, WorkArea& work) { return RatioUpdate(block, work).Run(); }

}  // namespace colsolver
