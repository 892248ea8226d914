/*
 * Reads β off a nomogram held as tables of marks, one pair of scales for braced and one for sway
 * columns. Each end's k becomes a height on an outer scale, and the mean of the two heights is
 * looked up on the middle scale.
 */
#include "colapp/model/system/Nomogram.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace colapp {
namespace {

// Within a scale `from` has to rise strictly: Interpolate stops at the first mark that is not
// below the value and divides by the distance between neighbours.
struct Mark {
    double from;
    double to;
};

// The outer scales lead from k to a height on the sheet, the middle scales from a height to β.
constexpr Mark kBracedOuterScale[] = {{0, 0},      {0.1, 1.38},  {0.15, 1.99}, {0.2, 2.47},   {0.25, 2.98},
                                      {0.3, 3.4},  {0.35, 3.78}, {0.4, 4.2},   {0.45, 4.49},  {0.5, 4.8},
                                      {0.6, 5.3},  {0.7, 5.72},  {0.8, 6.09},  {0.9, 6.38},   {1.0, 6.68},
                                      {1.5, 7.5},  {2.0, 8.08},  {2.5, 8.42},  {3.0, 8.69},   {4.0, 9.03},
                                      {5.0, 9.24}, {10.0, 9.73}, {30.0, 9.94}, {50.0, 10.07}, {kInfiniteK, 10.19}};
constexpr Mark kBracedMiddleScale[] = {{0, 0.5},    {1.4, 0.55},  {2.7, 0.6},  {3.94, 0.65}, {5.14, 0.7}, {6.18, 0.75},
                                       {7.15, 0.8}, {8.07, 0.85}, {8.85, 0.9}, {9.62, 0.95}, {10.19, 1.0}};
constexpr Mark kSwayOuterScale[] = {
    {0, 0},       {0.2, 0.45},  {0.4, 0.82},  {0.6, 1.18},   {0.8, 1.54},        {1.0, 1.93},  {1.5, 2.67},
    {2.0, 3.36},  {2.5, 3.93},  {3.0, 4.45},  {3.5, 4.89},   {4.0, 5.24},        {4.5, 5.53},  {5.0, 5.8},
    {6.0, 6.29},  {7.0, 6.68},  {8.0, 6.99},  {9.0, 7.25},   {10.0, 7.48},       {15.0, 8.18}, {20.0, 8.67},
    {30.0, 9.16}, {40.0, 9.36}, {50.0, 9.52}, {100.0, 9.88}, {kInfiniteK, 10.24}};
constexpr Mark kSwayMiddleScale[] = {{0, 1.0},     {0.62, 1.1},   {1.23, 1.2},   {1.81, 1.3},  {2.38, 1.4}, {2.89, 1.5},
                                     {3.43, 1.6},  {3.89, 1.7},   {4.33, 1.8},   {4.77, 1.9},  {5.17, 2.0}, {5.74, 2.2},
                                     {6.29, 2.4},  {6.75, 2.6},   {7.19, 2.8},   {7.5, 3.0},   {8.12, 3.5}, {8.59, 4.0},
                                     {8.92, 4.5},  {9.1, 5.0},    {9.42, 6.0},   {9.65, 7.0},  {9.79, 8.0}, {9.89, 9.0},
                                     {9.97, 10.0}, {10.08, 15.0}, {10.16, 20.0}, {10.24, 1e10}};

struct Nomogram {
    std::span<const Mark> outerScale;
    std::span<const Mark> middleScale;
    double smallestBeta;  // what two ends with the smallest k give
};

constexpr Nomogram kBraced{kBracedOuterScale, kBracedMiddleScale, 0.660416666667};
constexpr Nomogram kSway{kSwayOuterScale, kSwayMiddleScale, 1.13114754098};

double Interpolate(std::span<const Mark> scale, double value) {
    // The search skips the first mark, so there is always one below, and falls back on the last,
    // so a value beyond the scale continues its final stretch. On the braced outer scale 0.12 lies
    // 0.4 of the way from 0.1 to 0.15, which gives 1.38 + 0.4 * 0.61 = 1.624.
    const auto above =
        std::find_if(scale.begin() + 1, scale.end() - 1, [value](const Mark& mark) { return mark.from >= value; });
    const Mark& below = *(above - 1);
    return std::lerp(below.to, above->to, (value - below.from) / (above->from - below.from));
}

double RoundToThreeDecimals(double value) { return std::floor((value + 0.0005) / 0.001) * 0.001; }

}  // namespace

// For a sway column with k of 1 and 2 the heights are 1.93 and 3.36, their mean 2.645. That lies
// between the marks for 1.4 and 1.5 and gives 1.45196, returned as 1.452.
double ReadNomogram(double kA, double kB, bool braced) {
    const Nomogram& nomogram = braced ? kBraced : kSway;
    const auto heightOf = [&](double k) {
        return Interpolate(nomogram.outerScale, std::clamp(k, kSmallestK, kInfiniteK));
    };
    // The straight line between the two outer scales crosses the middle one half-way.
    const double beta = Interpolate(nomogram.middleScale, (heightOf(kA) + heightOf(kB)) / 2);
    // The lower bound is applied before rounding, so the smallest results are 0.660 for braced and
    // 1.131 for sway columns, slightly below the bounds themselves.
    return RoundToThreeDecimals(std::max(beta, nomogram.smallestBeta));
}

}  // namespace colapp
