/*
 * Drives the model-column calculation in one fixed order, with the two case lists as the shared
 * state between the steps. The permanent loads go through the kernel first, then one kernel run
 * per load variant appends a case to the list of its design situation. The first-order design and
 * its envelopes read the complete lists; after that the lists may be stripped down to the cases
 * for the buckling iteration. A step that returns a filled RunStop ends the run at once, and an
 * empty one lets it go on.
 */
#include "colapp/calculation/modelcolumn/ModelColumnRun.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "appframe/core/Format.h"
#include "colapp/calculation/DesignFindings.h"
#include "colapp/calculation/FailureMessages.h"
#include "colapp/calculation/modelcolumn/Envelopes.h"
#include "colapp/calculation/modelcolumn/FirstOrderForces.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Calculation.h"
#include "slenderlib/slenderlib.h"

using namespace appframe;

namespace colapp {
namespace {

constexpr double kStockyUpTo = 25;  // EC2 4.3.5.3.5
constexpr int kMostPasses = 30;
constexpr double kConvergedChange = 1e-5;
constexpr double kNoSteel = 5e-10;  // [m²]

// The first test is needed for an area of zero, where the relative test would ask for 0 < 0. With
// AsPrev = 0 a positive area fails the relative test, so the first pass settles the iteration only
// when it finds practically no steel. An area of 2e-3 m² needs a change below 2e-8 m².
bool HasConverged(double As, double AsPrev) { return As < kNoSteel || std::abs(As - AsPrev) < kConvergedChange * As; }

// Divides by As, so it is called only after HasConverged has said no, which rules out an area of
// zero.
double ChangeInPercent(double As, double AsPrev) { return std::abs(As - AsPrev) * 100 / As; }

// Has to run once per case for both directions, or the arrays per case fall out of step with the
// runs. The forces must not be empty, as the first and last points are read as head and foot.
void AddDirection(ModelCaseList& list, const BendingDirection& direction, const ZPLR_ModelLagerung& ends,
                  bool laterallyLoaded, std::span<const ModelPointForces> forces) {
    const ModelPointForces& head = forces.front();
    const ModelPointForces& foot = forces.back();
    ModelCaseList::DirectionArrays& arrays = list.*direction.arrays;
    arrays.laterallyLoaded.push_back(laterallyLoaded ? 1 : 0);
    arrays.lambdaCrit.push_back(lambda_crit(ends.nonSway ? 1 : 0, laterallyLoaded ? 1 : 0, head.*direction.moment,
                                            head.N, foot.*direction.moment, foot.N));
}

}  // namespace

// The block must be filled before this, since its heights fix the number of points for both lists
// and the results. Options and geometry are kept as references and must outlive the run.
ModelColumnRun::ModelColumnRun(const ZPLR_Combination& combinations, ColumnKernelBlock& block,
                               const ZPLR_BerechnungsOption& options, ZPLR_ModelGeometrie& geometry)
    : combinations_(combinations), block_(block), geometry_(geometry), column_{geometry, options, PointHeights(block)} {
    const int pointCount = static_cast<int>(column_.heights.size());
    lists_ = {{{.factors = {options.gammaCFundamental, options.gammaSFundamental}, .pointCount = pointCount},
               {.factors = {options.gammaCAccidental, options.gammaSAccidental}, .pointCount = pointCount}}};
    results_ = std::make_unique<ZPLR_ModelErgebnisse>(pointCount);
    results_->pointZ = column_.heights;
}

RunOutcome ModelColumnRun::Run(const Progress& progress) {
    if (!HasSelectedCombination(combinations_)) return {RunEnd::NothingSelected};
    if (auto stop = CollectPermanentForces()) return *stop;
    const auto collect = [this](const LoadVariant& variant) { return CollectCase(variant); };
    if (auto stop = ForEachSelectedVariant(combinations_, column_.options, block_, progress, collect)) return *stop;
    if (auto stop = DesignFirstOrder(progress)) return *stop;

    // Has to follow the first-order design, because it can delete cases that the design and its
    // envelopes still need.
    results_->bucklingCheck = PrepareBucklingCheck();
    if (auto stop = CheckSlenderness()) return *stop;
    RunOutcome outcome = results_->bucklingCheck ? IterateSecondOrder(progress) : RunOutcome{};
    return outcome.end == RunEnd::Succeeded ? Finished(std::move(outcome)) : outcome;
}

// The long-term forces shape the creep eccentricity of every combination, so a failed run ends the calculation.
RunStop ModelColumnRun::CollectPermanentForces() {
    std::vector<EndMoments> endMoments;
    column_.options.FillSafetyFactors(block_, true);
    if (!combinations_.FillKernelPermanentLoads(block_, &endMoments)) {
        return RunOutcome::Failure(TooManyLoadsMessage({}));
    }
    if (auto stop = RunKernel(block_, {})) return stop;
    column_.longTermForces = KernelForces(block_);
    // The kernel's axial forces stay in place here, whereas CollectCase puts those of the summed
    // loads in their place.
    SubtractEndMoments(endMoments, column_.longTermForces);
    if (!AreFinite(column_.longTermForces)) return NotFiniteFailure(text::NotFiniteKernelResult);
    return std::nullopt;
}

RunStop ModelColumnRun::CollectCase(const LoadVariant& variant) {
    if (auto stop = RunKernel(block_, variant.id)) return stop;
    // Has to follow the kernel run of this variant, as the block holds the results of the last
    // run.
    std::vector<ModelPointForces> forces = KernelForces(block_);
    SubtractEndMoments(variant.endMoments, forces);
    FillAxialForces(SumVerticalLoads(block_, column_.Section().GetArea()), geometry_.columnLength, forces);
    if (!AreFinite(forces)) return NotFiniteFailure(text::NotFiniteKernelResult, variant.id);

    // Nothing has been appended up to here, so a stop above leaves the lists consistent. From here
    // on the run, its forces and both directions go in together, which lets Index find the forces
    // of a case by its number.
    ModelCaseList& list = variant.fundamental ? lists_.front() : lists_.back();
    list.runs.push_back(variant.id);
    list.forces.insert(list.forces.end(), forces.begin(), forces.end());
    AddDirection(list, kDirection1, *geometry_.endsXZ, HasLoadRecord(block_, "LX"), forces);
    AddDirection(list, kDirection2, *geometry_.endsYZ, HasLoadRecord(block_, "LY"), forces);
    return std::nullopt;
}

RunStop ModelColumnRun::DesignFirstOrder(const Progress& progress) {
    if (auto stop = Report(progress, LoadText(text::RunFirstOrderDesign))) return stop;
    auto& records = results_->regularDesign;
    for (const ModelCaseList& list : lists_) {
        if (list.CaseCount() == 0) continue;
        const int n = list.pointCount;
        if (auto stop = SetDesignRecord(list, 0, n, records[ZPLR_ModelErgebnisse::kExtreme])) return stop;
        if (auto stop = SetDesignRecord(list, 0, 1, records[ZPLR_ModelErgebnisse::kHead])) return stop;
        if (auto stop = SetDesignRecord(list, n - 1, 1, records[ZPLR_ModelErgebnisse::kFoot])) return stop;
    }
    results_->multiRun = TotalCaseCount(lists_) > 1;
    StoreFirstOrderEnvelopes(lists_, *results_);
    return std::nullopt;
}

// Designs a stretch of the column for all cases of the list at once. The record takes the design unless it already
// holds a larger area, so of equal areas that of the accidental situation stays.
RunStop ModelColumnRun::SetDesignRecord(const ModelCaseList& list, int firstPoint, int pointCount,
                                        ZPLR_RegularDesignValue& record) {
    std::vector<ModelPointForces> points;
    for (int caseIndex = 0; caseIndex < list.CaseCount(); ++caseIndex) {
        const auto first = list.forces.begin() + list.Index(caseIndex, firstPoint);
        points.insert(points.end(), first, first + pointCount);
    }
    const SectionDesign design = SectionDesigner(column_, list.factors).Design(points);
    // The stop is empty when the record merely keeps its larger area, so the caller goes on.
    if (design.stop || record.As > design.As) return design.stop;

    const ModelPointForces& forces = points[design.governingPoint];
    // The points lie case after case, so the quotient is the case and the remainder the point.
    // With 11 points per case, governing point 25 is point 3 of case 2; for a single end point the
    // remainder is 0 and firstPoint alone gives the height.
    const RunId run = list.runs[design.governingPoint / pointCount];
    record = {.z = static_cast<float>(column_.heights[firstPoint + design.governingPoint % pointCount]),
              .combination = static_cast<std::int16_t>(run.combination),
              .variant = static_cast<std::int16_t>(run.variant),
              .Nsd = forces.N,
              .Msd_x = forces.Mx,
              .Msd_y = forces.My,
              .As = design.As,
              .note = design.note};
    return std::nullopt;
}

// False when the column cannot deflect, is stocky, or is not compressed throughout in any case.
bool ModelColumnRun::PrepareBucklingCheck() {
    if (!geometry_.lateralXZ && !geometry_.lateralYZ) return false;

    const ZPLRQuerschnitt& section = column_.Section();
    ZPLR_ModelLagerung& endsXZ = *geometry_.endsXZ;
    ZPLR_ModelLagerung& endsYZ = *geometry_.endsYZ;
    // Deflection in x bends the section about y, hence Iy. The root is the radius of gyration: a
    // square of 0.3 m has 0.0866 m, so an effective length of 3 m gives 34.6, which is slender,
    // and 2 m gives 23.1, which is stocky.
    endsXZ.slenderness = endsXZ.effectiveLength / std::sqrt(section.GetIy() / section.GetArea());
    endsYZ.slenderness = endsYZ.effectiveLength / std::sqrt(section.GetIx() / section.GetArea());
    // One slender direction is enough to go on with both. A slenderness that is NaN or infinite
    // also gets past this test, and CheckSlenderness then reports it.
    if (endsXZ.slenderness <= kStockyUpTo && endsYZ.slenderness <= kStockyUpTo) return false;

    for (ModelCaseList& list : lists_) list.RemoveCasesWithoutCheck();
    return TotalCaseCount(lists_) > 0;
}

RunStop ModelColumnRun::CheckSlenderness() const {
    if (std::isfinite(geometry_.endsXZ->slenderness) && std::isfinite(geometry_.endsYZ->slenderness)) {
        return std::nullopt;
    }
    return NotFiniteFailure(text::NotFiniteSlenderness);
}

// The first pass takes the full curvature (K2 = 1) and so lies on the safe side. Its results stand unless the
// iteration converges, and the engineer is told when they stand for that reason.
RunOutcome ModelColumnRun::IterateSecondOrder(const Progress& progress) {
    SecondOrderPass secondOrder(column_, lists_);
    double AsPrev = 0;
    double lastChange = 0;  // [%]
    std::string passText;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        passText = Format("%s %d", LoadText(text::RunIterationPass), pass + 1);
        if (auto stop = Report(progress, passText)) return *stop;
        if (auto stop = secondOrder.IterationStep(AsPrev, pass)) return *stop;
        const double As = secondOrder.GoverningArea();
        const bool converged = HasConverged(As, AsPrev);
        // With areas of 12, 10 and 10.5 cm² in the first three passes, the results of the first
        // stay stored; later ones replace them only on convergence.
        if (pass == 0 || converged) StoreResults(secondOrder);
        if (converged) return {};
        lastChange = ChangeInPercent(As, AsPrev);
        AsPrev = As;
    }
    // The user may have cancelled during the last pass.
    if (auto stop = Report(progress, passText)) return *stop;
    RunOutcome outcome;
    outcome.findings.push_back(NotSettledFinding(kMostPasses, lastChange));
    return outcome;
}

// The last guard against values that are not numbers, and the checks that the results fail, ahead of what the iteration
// found.
RunOutcome ModelColumnRun::Finished(RunOutcome outcome) const {
    if (!IsFinite(*results_)) return NotFiniteFailure(text::NotFiniteResult);
    std::vector<Finding> findings = ModelColumnFindings(*results_, geometry_);
    findings.insert(findings.end(), outcome.findings.begin(), outcome.findings.end());
    outcome.findings = std::move(findings);
    return outcome;
}

// Has to be called before the next pass, which overwrites both the design forces in the lists and
// the records.
void ModelColumnRun::StoreResults(const SecondOrderPass& secondOrder) {
    StoreSecondOrderEnvelopes(lists_, *results_);
    results_->bucklingDesign = secondOrder.GetRecords();
}

}  // namespace colapp
