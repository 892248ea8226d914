/*
 * Solves the selected load variants one after the other with the kernel and gathers their results
 * in one set of envelopes. Run hands Solve to the variant walk, which has filled the block's loads
 * by the time Solve is called. Solve adds the perturbation loads, starts the kernel, checks and
 * records what it returns, and leaves the steel in the block for the next run. The runs therefore
 * depend on their order, since they share one block.
 */
#include "colapp/calculation/GeneralRun.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "colapp/calculation/DesignFindings.h"
#include "colapp/calculation/FailureMessages.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Calculation.h"

namespace colapp {
namespace {

// A centric column has no first-order deflection to shape its imperfection, so a vanishing lateral load supplies one.
constexpr float kPerturbation = 1e-10f;
// A spring up to this stiffness counts as no support.
constexpr float kWeakestSupport = 1e-5f;

// A span runs from the segment after the last support to the segment above the next one. With
// springs 0, 5, 0, 5 below four segments, segments 1 to 2 get +1e-10 and segments 3 to 4 get
// -1e-10. Segments below the last support get no load.
void AddPerturbations(std::string_view code, std::span<const float> supportBelowSegment,
                      std::vector<KernelLoadRecord>& records) {
    int firstSegment = 1;
    float load = kPerturbation;
    for (int segment = 1; segment <= std::ssize(supportBelowSegment); ++segment) {
        if (std::abs(supportBelowSegment[segment - 1]) <= kWeakestSupport) continue;
        records.push_back({.code = code, .posA = firstSegment, .posB = segment, .value1 = load, .value2 = load});
        firstSegment = segment + 1;
        load = -load;
    }
}

}  // namespace

std::vector<KernelLoadRecord> PerturbationLoads(const ColumnKernelBlock& block) {
    std::vector<KernelLoadRecord> records;
    AddPerturbations("LX", std::span(block.nodeSpringX).first(block.segmentCount), records);
    AddPerturbations("LY", std::span(block.nodeSpringY).first(block.segmentCount), records);
    return records;
}

// The perturbations are worked out once, here, so the block must already hold its segments and
// springs.
GeneralRun::GeneralRun(const ZPLR_Combination& combinations, ColumnKernelBlock& block,
                       const ZPLR_BerechnungsOption& options)
    : combinations_(combinations), block_(block), options_(options), perturbations_(PerturbationLoads(block)) {}

RunOutcome GeneralRun::Run(const Progress& progress) {
    if (!HasSelectedCombination(combinations_)) return {RunEnd::NothingSelected};
    const auto solve = [this](const LoadVariant& variant) { return Solve(variant.id); };
    // A stop drops the findings gathered so far; only a run that gets to the end reports them.
    if (auto stop = ForEachSelectedVariant(combinations_, options_, block_, progress, solve)) return *stop;
    if (results_ && !IsFinite(*results_)) return NotFiniteFailure(text::NotFiniteResult);
    RunOutcome outcome;
    outcome.findings = std::move(findings_);
    // One finding covers all the runs concerned, unlike the point findings, which are added run by
    // run.
    if (!withoutImperfection_.empty()) outcome.findings.push_back(MissingImperfectionFinding(withoutImperfection_));
    return outcome;
}

RunStop GeneralRun::Solve(RunId run) {
    // The load table is filled anew for each variant, so the perturbations have to be appended
    // each time.
    for (const KernelLoadRecord& record : perturbations_) {
        if (!AppendLoadRecord(block_, record)) return RunOutcome::Failure(TooManyLoadsMessage(run));
    }
    if (auto stop = RunKernel(block_, run)) {
        if (const std::string where = KernelFailurePoint(block_); !where.empty()) {
            // A message that ends with the run's name has no full stop yet.
            if (!stop->message.ends_with('.')) stop->message += '.';
            stop->message += where;
        }
        return stop;
    }
    // An envelope passes over a value that is not a number, so it is caught before it is entered.
    if (!colsolver::AreResultsFinite(block_)) return NotFiniteFailure(text::NotFiniteKernelResult, run);
    for (Finding& finding : KernelPointFindings(block_, run)) findings_.push_back(std::move(finding));
    if (LacksImperfection(block_)) withoutImperfection_.push_back(run);
    EnterResults(run);
    CarryOverReinforcement();
    return std::nullopt;
}

// The first run creates the envelopes and sets both extremes; later runs can only widen them.
void GeneralRun::EnterResults(RunId run) {
    if (results_) {
        results_->UpdateMaxima(block_, run.combination, run.variant);
        results_->UpdateMinima(block_, run.combination, run.variant);
    } else {
        results_ = std::make_unique<ZPLR_Ergebnisse>(block_.resultCount / 2);
        results_->InitFromKernel(block_, run.combination, run.variant);
    }
}

// The next run starts its second order from the steel that this one needed.
void GeneralRun::CarryOverReinforcement() {
    // The ratios lie in two halves, and the second is carried over: with a resultCount of 20,
    // entries 10 to 19 become the start values 0 to 9.
    const int pointCount = block_.resultCount / 2;
    std::copy_n(block_.resReinfRatio + pointCount, pointCount, block_.startReinfRatio);
}

}  // namespace colapp
