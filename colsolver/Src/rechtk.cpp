#include "colsolver/incl/DesignSearch.h"

namespace colsolver {
namespace {

constexpr double kMomentTolerance = 0.01;

// A rectangle's design of no more than this needs no steel, and so no beam minimum [m²].
constexpr double kNoSteel = 1e-8 * kSquareCentimetre;

// The moment shared out over the bars as if they stood alone, and a little more than the centric area.
double StartArea(const DesignTask& task) {
    const BarGrid& grid = task.section.grid;
    const auto barForce = [](double moment, double spread, int onFace, int onSide) {
        return std::abs(moment) / (spread * (onFace + Cube(onSide - 2) / (3 * Square(onSide - 1))));
    };
    const double force = barForce(task.load.mx, grid.spreadY, grid.countX, grid.countY) +
                         barForce(task.load.my, grid.spreadX, grid.countY, grid.countX);
    const double area = grid.Count() * force / task.laws.steel.strength + 1.1 * std::max(task.CentricArea(), 0.0);
    return std::min(area, task.LargestArea());
}

}  // namespace

Design rechtk(const Section& section, const SectionLaws& laws, const Forces& load, MinimumRule rule) {
    const DesignTask task{section, laws, load, kMomentTolerance};
    const Design design = SearchDesign(task, StartArea(task));
    if (design.status != DesignStatus::Designed || rule == MinimumRule::None) return design;
    if (rule == MinimumRule::Column) return WithColumnMinimum(section, laws.steel, load.n, design);

    const AxisFrame frame(section, design.axisAngle);
    return WithBeamMinimum(laws.steel, std::min(section.width, section.depth), frame.deepestBar,
                           zugdr(section, frame, design.relativeDepth), kNoSteel, design);
}

}  // namespace colsolver
