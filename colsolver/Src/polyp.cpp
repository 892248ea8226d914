/*
 * Finds the steel area from the section's list of bars: an elastic estimate starts SearchDesign,
 * and only a successful design goes on to minbwp for the minimum rule, while one with another
 * status is returned unchanged.
 */
#include "colsolver/incl/DesignSearch.h"

namespace colsolver {
namespace {

constexpr double kMomentTolerance = 0.001;

// The moment shared out elastically over the bars, and a little more than the centric area. Not finite for bars on
// one line.
double StartArea(const DesignTask& task) {
    const Bars& bars = task.section.bars;
    Point centre;
    for (const Bar& bar : bars) {
        // The shares must add up to 1, as no division by their sum follows.
        centre.x += bar.share * bar.position.x;
        centre.y += bar.share * bar.position.y;
    }
    double ixx = 0;
    double iyy = 0;
    double ixy = 0;
    for (const Bar& bar : bars) {
        ixx += bar.share * Square(bar.position.y - centre.y);
        iyy += bar.share * Square(bar.position.x - centre.x);
        ixy += bar.share * (bar.position.x - centre.x) * (bar.position.y - centre.y);
    }
    const double determinant = ixx * iyy - Square(ixy);
    if (determinant <= 1e-9 * Square(ixx + iyy)) return INFINITY;

    // The force per unit share, y · perY - x · perX from the bars' centre, balances mx and my.
    // Four equal bars at ±0.2 under mx = 100 give ixx = 0.04, perY = 2500 and 500 per unit share,
    // so 125 a bar.
    const double perY = (task.load.mx * iyy + task.load.my * ixy) / determinant;
    const double perX = (task.load.mx * ixy + task.load.my * ixx) / determinant;
    double force = 0;
    for (const Bar& bar : bars) {
        force = std::max(force, std::abs((bar.position.y - centre.y) * perY - (bar.position.x - centre.x) * perX));
    }
    return force / task.laws.steel.strength + 1.1 * std::max(task.CentricArea(), 0.0);
}

}  // namespace

Design polyp(const Section& section, const SectionLaws& laws, const Forces& load, MinimumRule rule) {
    const DesignTask task{section, laws, load, kMomentTolerance};
    const Design design = SearchDesign(task, StartArea(task));
    return design.status == DesignStatus::Designed ? minbwp(section, laws, load.n, rule, design) : design;
}

}  // namespace colsolver
