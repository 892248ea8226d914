/*
 * Sizes the reinforcement of a model column's section for given internal forces with the biaxial
 * design routine. The constructor fills the input that stays the same for a design situation, and
 * each design works on a copy of it to which its points are added. The private Design runs the
 * routine, sums the bar areas, turns an error into a stop and attaches a note on the minimum or
 * maximum reinforcement.
 */
#include "colapp/calculation/modelcolumn/SectionDesigner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "codeparam/codeparam.h"
#include "colapp/calculation/FailureMessages.h"
#include "colapp/calculation/FloatResults.h"
#include "resources/colinput/Calculation.h"

namespace colapp {
namespace {

// The share of the axial force that the steel must carry at least (EC2 5.4.1.2.1), held as a float.
constexpr float kAxialShare = 0.15f;

double TotalArea(const BiaxDesignInput& input, const BiaxDesignOutput& output) {
    double As = 0;
    for (int i = 0; i < input.barCount; ++i) {
        const BarRecord& bar = input.bars[i];
        // A ring's area counts per unit of circumference, with x as the radius: 0.001 at x = 0.5
        // gives 2π · 0.5 · 0.001 = 0.00314.
        As += output.barAreas[i] * (bar.kind == BarKind::Ring ? 2 * std::numbers::pi * bar.x : 1);
    }
    return As;
}

}  // namespace

// Compression is negative, so tension makes the second term negative and leaves Stuetz_min() * Ac.
// With N = -1000 and fyd = 435000 that term is 150 / 435000 = 0.000345 m².
bool MinReinforcementGoverns(double N, double fyd, double Ac, double As) {
    // The areas come back as floats; a minimum of exactly the standard's must not count as less.
    return ExceedsBeyondRounding(std::max(Stuetz_min() * Ac, -kAxialShare * N / fyd), As);
}

SectionDesigner::SectionDesigner(const ModelColumn& column, PartialFactors factors)
    : area_(column.Section().GetArea()), bars_(column.Section().GetDesignBarCount()) {
    const ZPLR_BerechnungsOption& options = column.options;
    // The factor 1000 leads to kN/m², and compression is negative as in N.
    input_.concreteStress = static_cast<float>(-column.Alpha() * options.fck * 1000 / factors.gammaC);
    input_.concreteStrainLimit = -options.epsCu / 1000;
    input_.fyd = static_cast<float>(options.fyk * 1000 / factors.gammaS);
    input_.steelStrainLimit = options.epsSteelSecondOrder / 1000;

    const ZPLRQuerschnitt& section = column.Section();
    section.FillDesignOutline(input_.outline, dimensions_);
    section.FillDesignBars(bars_);
    input_.barCount = section.GetDesignBarCount();
    // bars_ got its full size in the initialiser list and must not be resized later, or this
    // pointer would dangle.
    input_.bars = bars_.data();

    const DesignLimits limits = section.GetMinReinforcementRule().value_or(DesignLimits{});
    input_.mode = limits.mode;
    input_.minRatio = limits.minRatio;
    input_.maxRatio = limits.maxRatio;
}

SectionDesign SectionDesigner::Design(std::span<const ModelPointForces> points) const { return Design(input_, points); }

SectionDesign SectionDesigner::Design(const DesignInputSet& set) const {
    const float dimensions[] = {static_cast<float>(set.sizeX), static_cast<float>(set.sizeY)};
    const ModelPointForces point{.N = set.N, .My = set.My, .Mx = set.Mx};
    BiaxDesignInput input = input_;
    if (input.outline.kind == OutlineKind::Rectangle) input.outline.values = dimensions;
    // barCount stays that of the section, so the set must bring at least as many bars.
    input.bars = set.bars;
    return Design(input, std::span(&point, 1));
}

SectionDesign SectionDesigner::Design(BiaxDesignInput input, std::span<const ModelPointForces> points) const {
    input.pointCount = static_cast<int>(points.size());
    input.points = points.data();
    BiaxDesignOutput output;
    DesignStatusRecord status;
    Laengsbewehrung_3d(&input, &output, &status);
    // The sum reads output.barAreas and so has to come before Bem3dAus_frei, which is called after
    // a failure too.
    const double As = status.errorNumber == 0 ? TotalArea(input, output) : 0;
    Bem3dAus_frei(&output);
    if (status.errorNumber != 0) return {.stop = RunOutcome::Failure(DesignStatusMessage(status))};
    // The results hold the area as a float.
    if (!std::isfinite(static_cast<float>(As))) return {.stop = NotFiniteFailure(text::NotFiniteDesign)};

    // The routine counts points from 1, so 1 becomes index 0 of points.
    const int governing = output.governingPoint - 1;
    return {.governingPoint = governing,
            .As = static_cast<float>(As),
            .note = NoteOf(output.outcome, points[governing].N, As)};
}

ReinforcementNote SectionDesigner::NoteOf(DesignOutcome outcome, double N, double As) const {
    // Tested first, so this note takes precedence over the routine's own outcome.
    if (input_.mode == MinReinforcementMode::GivenRatios && MinReinforcementGoverns(N, input_.fyd, area_, As)) {
        return ReinforcementNote::MinimumBelowCode;
    }
    switch (outcome) {
        case DesignOutcome::MinimumGoverns: return ReinforcementNote::MinimumUsed;
        case DesignOutcome::AboveMaximum: return ReinforcementNote::MaximumExceeded;
        case DesignOutcome::Ordinary: break;
    }
    return ReinforcementNote::None;
}

}  // namespace colapp
