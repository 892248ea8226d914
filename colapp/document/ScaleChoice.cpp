/*
 * Picks round scales by searching ascending tables for the first entry strictly above an exact
 * value. Drawing scales come from lengths and extents, value scales from the largest magnitude in
 * a group of diagrams. GroupDiagrams turns either method's results into such groups, and
 * PrintedCalculation passes each group's magnitude to ChooseResultScale.
 */
#include "colapp/document/ScaleChoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colapp/document/SectionNumbers.h"

namespace colapp {

using namespace section;

namespace {

// The most paper that a column of 1, 2, ... segments takes [m]. The last entry holds from there on.
constexpr std::array kColumnOnPaper{0.03, 0.05, 0.07, 0.08, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15};
constexpr double kLargestValueOnPaper = 3;  // [cm]

// Takes minima and maxima alike, because the longest ordinate may be negative: -120 and 80 give
// 120. Empty arrays give 0.
double LargestMagnitude(std::initializer_list<const ExtremeValues*> arrays) {
    double largest = 0;
    for (const ExtremeValues* values : arrays) {
        for (const ZPLR_ExtremeValue& entry : *values) largest = std::max<double>(largest, std::abs(entry.value));
    }
    return largest;
}

double LargestArea(const ZPLR_Ergebnisse& results) {
    double largest = 0;
    for (const auto& entry : results.reinfI) largest = std::max<double>(largest, std::abs(entry.area));
    for (const auto& entry : results.reinfII) largest = std::max<double>(largest, std::abs(entry.area));
    return largest;
}

// Works for both result types because they name these arrays alike. The axial force has its own
// scale; the two moments share one.
template <class Results>
std::vector<DiagramGroup> GroupForcesAndMoments(const Results& r) {
    return {{{kN}, LargestMagnitude({&r.minN_I, &r.maxN_I, &r.minN_II, &r.maxN_II})},
            {{kMx, kMy},
             LargestMagnitude({&r.minMx_I, &r.maxMx_I, &r.minMx_II, &r.maxMx_II, &r.minMy_I, &r.maxMy_I, &r.minMy_II,
                               &r.maxMy_II})}};
}

std::vector<DiagramGroup> GroupDiagramsOf(const ZPLR_Ergebnisse& r) {
    std::vector<DiagramGroup> groups = GroupForcesAndMoments(r);
    groups.push_back({{kQx, kQy},
                      LargestMagnitude({&r.minQx_I, &r.maxQx_I, &r.minQx_II, &r.maxQx_II, &r.minQy_I, &r.maxQy_I,
                                        &r.minQy_II, &r.maxQy_II})});
    // Only the Wx and Wy arrays set the scale; the kWv and kWk diagrams are drawn to it without
    // being measured.
    groups.push_back({{kWx, kWy, kWvx, kWvy, kWkx, kWky},
                      LargestMagnitude({&r.minWx_I, &r.maxWx_I, &r.minWx_II, &r.maxWx_II, &r.minWy_I, &r.maxWy_I,
                                        &r.minWy_II, &r.maxWy_II})});
    groups.push_back({{kReinforcement}, LargestArea(r)});
    return groups;
}

// Has no groups for shear or reinforcement, whose sections AdaptToModelColumn hides.
std::vector<DiagramGroup> GroupDiagramsOf(const ZPLR_ModelErgebnisse& r) {
    std::vector<DiagramGroup> groups = GroupForcesAndMoments(r);
    groups.push_back(
        {{kWx, kWy, kWvx, kWvy},
         LargestMagnitude({&r.minEoX, &r.maxEoX, &r.minE2X, &r.maxE2X, &r.minEoY, &r.maxEoY, &r.minE2Y, &r.maxE2Y})});
    return groups;
}

}  // namespace

double ChooseDrawingScale(double least) {
    // An exact hit moves on to the next entry: 99 gives 100, but 100 gives 125. The table must
    // stay sorted for this search.
    const auto* const above = std::ranges::upper_bound(kDrawingScaleTable, least);
    return above == kDrawingScaleTable.end() ? kDrawingScaleTable.back() : *above;
}

double ChooseColumnScale(const ZPLR_Geometrie& geometry) {
    // From ten segments on the last entry applies. Without segments, count - 1 would wrap round
    // and at() would throw, so FollowSystem asks for the count first.
    const std::size_t count = std::min(geometry.segments.size(), kColumnOnPaper.size());
    return ChooseDrawingScale(geometry.GetTotalLength() / kColumnOnPaper.at(count - 1));
}

std::optional<double> ChooseCrossSectionScale(const ZPLRDoc& document) {
    const ZPLR_ModelGeometrie* column = document.GetModelGeometrie();
    if (!column) return ChooseDrawingScale(document.GetCrossSections().GetMaxExtent());
    // FollowSystem then leaves the present scale alone.
    if (!column->section) return std::nullopt;
    return ChooseDrawingScale(column->section->GetBoundingBox().DrawingExtent());
}

double ChooseResultScale(double largestMagnitude) {
    // A largest value of 200 gives 3 / 200 = 0.015, rounded up to 0.025, and so 5 cm on paper. If
    // all values are 0, 1.0 avoids the division and leads to 1.25.
    const double exact = largestMagnitude > 0 ? kLargestValueOnPaper / largestMagnitude : 1.0;
    const auto* const above = std::ranges::upper_bound(kResultScaleTable, exact);
    // Beyond the table the exact scale is used, so very small results still reach 3 cm.
    return above == kResultScaleTable.end() ? exact : *above;
}

std::vector<DiagramGroup> GroupDiagrams(const ZPLRDoc& document) {
    if (const ZPLR_Ergebnisse* results = document.GetErgebnisse()) return GroupDiagramsOf(*results);
    if (const ZPLR_ModelErgebnisse* results = document.GetModelErgebnisse()) return GroupDiagramsOf(*results);
    return {};
}

}  // namespace colapp
