/*
 * Designs the steel for one load point after another, raises each area to the minimum, lets the
 * point with the largest area govern and shares that area among the bars. Laengsbewehrung_3d
 * checks the input first and turns exceptions into an error number. The bar areas are allocated
 * here and pass to the caller, who gives them back through Bem3dAus_frei.
 */
#include "biaxdesign/biaxdesign.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <numbers>
#include <vector>

#include "biaxdesign/InputCheck.h"
#include "biaxdesign/Resistance.h"
#include "biaxdesign/SteelLimits.h"

using namespace biaxdesign;

namespace {

// Areas and utilisations that differ by less are equal.
constexpr double kAccuracy = 1e-7;

struct PointDesign {
    int number = 0;
    Forces load;
    double As = 0;
    bool minimumGoverns = false;
};

// Of the points that need the largest area, the most utilised one, then the first.
PointDesign ChooseGoverning(const Section& section, std::vector<PointDesign> designs) {
    // The list must hold at least one design, as the maximum and front() need an element.
    const double largest = std::ranges::max(designs, {}, &PointDesign::As).As;
    std::erase_if(designs, [&](const PointDesign& design) { return design.As < largest * (1 - kAccuracy); });

    PointDesign governing = designs.front();
    if (designs.size() == 1) return governing;
    double highest = 0;
    for (const PointDesign& design : designs) {
        // Tied points are compared with the same steel, the largest area, so that their
        // utilisations differ by the load alone.
        const double utilisation = Utilisation(section, largest, design.load);
        // The margin keeps the earlier point on a near tie: after 0.9, a value of 0.90000005 stays
        // below 0.90000009 and does not replace it.
        if (utilisation > highest * (1 + kAccuracy)) {
            highest = utilisation;
            governing = design;
        }
    }
    governing.As = largest;
    return governing;
}

std::unique_ptr<float[]> ShareOut(const BiaxDesignInput& input, double As) {
    auto areas = std::make_unique<float[]>(static_cast<std::size_t>(input.barCount));
    const double areaPerWeight = As / TotalWeight(input);
    for (int i = 0; i < input.barCount; ++i) {
        const BarRecord& bar = input.bars[i];
        // A ring gets its area per metre: a share of 0.00126 m² at bar.x = 0.2 is spread over
        // 1.257 m and gives about 0.001 m²/m.
        const double length = bar.kind == BarKind::Ring ? 2 * std::numbers::pi * bar.x : 1;
        areas.get()[i] = static_cast<float>(areaPerWeight * bar.weight / length);
    }
    return areas;
}

DesignOutcome OutcomeOf(const PointDesign& design, double maximum) {
    // Tested first, so a minimum that exceeds the maximum is reported as AboveMaximum.
    if (design.As > maximum * (1 + kAccuracy)) return DesignOutcome::AboveMaximum;
    return design.minimumGoverns ? DesignOutcome::MinimumGoverns : DesignOutcome::Ordinary;
}

// Returns the error number. After an error the output names the point that caused it.
int DesignAllPoints(const BiaxDesignInput& input, BiaxDesignOutput& output) {
    const Section section(input);
    std::vector<PointDesign> designs;
    for (int i = 0; i < input.pointCount; ++i) {
        // Set before the design, so that an early return or an exception leaves the number of this
        // point.
        output.governingPoint = i + 1;
        const ModelPointForces& point = input.points[i];
        const Forces load{point.N, {point.My, point.Mx}};
        const std::optional<RequiredSteel> required = FindRequiredSteel(section, load);
        if (!required) return kOverloaded;
        const double minimum = MinimumSteel(input, section, load.N, *required);
        designs.push_back({i + 1, load, std::max(required->As, minimum), minimum > required->As});
    }

    const PointDesign governing = ChooseGoverning(section, std::move(designs));
    output.governingPoint = governing.number;
    output.outcome = OutcomeOf(governing, MaximumSteel(input, section));
    // Released in the last step, so no later failure can leak the array.
    output.barAreas = ShareOut(input, governing.As).release();
    return 0;
}

}  // namespace

void Laengsbewehrung_3d(const BiaxDesignInput* input, BiaxDesignOutput* output, DesignStatusRecord* status) {
    output->barAreas = nullptr;
    output->governingPoint = 1;
    output->outcome = DesignOutcome::Ordinary;
    if (const int fault = FindInputFault(*input)) {
        *status = {kModuleCode, kBadInput, fault};
        return;
    }
    try {
        *status = {kModuleCode, DesignAllPoints(*input, *output), 0};
    } catch (const std::exception&) {
        *status = {kModuleCode, kNoConvergence, 0};
    }
}

void Bem3dAus_frei(BiaxDesignOutput* output) {
    const std::unique_ptr<float[]> areas(output->barAreas);
    // A repeated call then deletes a null pointer, which does nothing.
    output->barAreas = nullptr;
}
