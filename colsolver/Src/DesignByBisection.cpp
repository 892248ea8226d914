/*
 * Finds the steel area by halving the interval between an area that is too small and one that is
 * enough, until the moment falls into the accepted window or the interval is down to
 * kAreaResolution. Each trial builds its own AxisSearch, so no trial depends on the one before.
 */
#include "colsolver/incl/AxisSearch.h"
#include "colsolver/incl/DesignSearch.h"

namespace colsolver {
namespace {

constexpr double kAreaResolution = 1e-3 * kSquareCentimetre;

enum class Verdict { TooLittle, Matches, Ample, Unknown };

struct Trial {
    Verdict verdict = Verdict::Unknown;
    Design design{};
};

Trial Try(const DesignTask& task, double steelArea) {
    AxisSearch search(task.section, task.laws, steelArea, task.load);
    // Asked before the moment; an axial force that is not carried calls for more steel.
    if (!search.CarriesAxialForce()) return {Verdict::TooLittle};
    const auto reached = search.MomentAt(1);
    if (!reached) return {Verdict::Unknown};
    if (*reached < search.MomentAsked()) return {Verdict::TooLittle};
    return {task.MomentsAgree(*reached, search.MomentAsked()) ? Verdict::Matches : Verdict::Ample,
            {DesignStatus::Designed, steelArea, search.Frame().angle, search.State().relativeDepth}};
}

}  // namespace

Design DesignByBisection(const DesignTask& task) {
    const Trial plain = Try(task, 0);
    if (plain.verdict == Verdict::Unknown) return {DesignStatus::NoSolution};
    if (plain.verdict != Verdict::TooLittle) return plain.design;

    Trial enough = Try(task, task.LargestArea());
    if (enough.verdict == Verdict::TooLittle) return {DesignStatus::TooMuchSteel};
    double tooLittle = 0;
    while (enough.verdict == Verdict::Ample && enough.design.steelArea - tooLittle > kAreaResolution) {
        const double area = (tooLittle + enough.design.steelArea) / 2;
        // Stops when rounding puts the middle on one of the ends.
        if (area <= tooLittle || area >= enough.design.steelArea) break;
        const Trial trial = Try(task, area);
        if (trial.verdict == Verdict::TooLittle) {
            tooLittle = area;
        } else {
            // An Unknown trial lands here too; it ends the loop and gives NoSolution.
            enough = trial;
        }
    }
    return enough.verdict == Verdict::Unknown ? Design{DesignStatus::NoSolution} : enough.design;
}

}  // namespace colsolver
