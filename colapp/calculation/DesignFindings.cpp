#include "colapp/calculation/DesignFindings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "appframe/core/Format.h"
#include "biaxdesign/biaxdesign.h"
#include "codeparam/codeparam.h"
#include "colapp/calculation/FailureMessages.h"
#include "colapp/model/options/OptionLimits.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Calculation.h"
#include "resources/colprint/Texts.h"
#include "slenderlib/slenderlib.h"

using namespace appframe;

namespace colapp {
namespace {

using Location = ZPLR_ModelErgebnisse::Location;

constexpr double kSquareCentimetres = 1e4;  // in a m²

// A finding of a check that the design fails. Its line keeps the words that tell it in a message stored without the
// headings, so that an older program still reads it so.
Finding NotMet(const std::string& finding) {
    return {FindingKind::NotMet, LoadText(text::CheckNotMet) + " " + finding};
}

Finding ToBeChecked(std::string finding) { return {FindingKind::ToBeChecked, std::move(finding)}; }

// The steel that the design of a record was allowed [m²]; the outline of a buckling check may be narrower than the
// section.
double MaximumSteel(const ZPLRQuerschnitt& section, double concreteArea) {
    const DesignLimits limits = section.GetMinReinforcementRule().value_or(DesignLimits{});
    const double ratio =
        limits.mode == MinReinforcementMode::GivenRatios ? limits.maxRatio : biaxdesign::kLargestRatioByRule;
    return ratio * concreteArea;
}

struct PrintedDesign {
    float z;
    RunId run;
    float As;
    ReinforcementNote note;
    double concreteArea;
    const ZPLR_ModelBewehrungII* bucklingCheck;  // null where the regular design is printed
};

PrintedDesign PrintedAt(const ZPLR_ModelErgebnisse& results, const ZPLRQuerschnitt& section, Location at) {
    const ZPLR_RegularDesignValue& regular = results.regularDesign[at];
    const ZPLR_ModelBewehrungII& buckling = results.bucklingDesign[at];
    if (results.ShowsBucklingCheck(at)) {
        const double area = buckling.b > 0 && buckling.h > 0 ? double{buckling.b} * buckling.h : section.GetArea();
        return {buckling.z, {buckling.combination, buckling.variant}, buckling.As, buckling.note, area, &buckling};
    }
    return {regular.z, {regular.combination, regular.variant}, regular.As, regular.note, section.GetArea(), nullptr};
}

void AddSlendernessFinding(const ZPLR_ModelLagerung& ends, bool examined, const char* plane,
                           std::vector<Finding>& findings) {
    if (!examined || !ends.IsTooSlender()) return;
    findings.push_back(NotMet(Format(text::FindingTooSlender, ends.slenderness, plane, Lambda_maximum())));
}

struct KernelPoint {
    int segment;
    int subSegment;  // the sign is ignored
    bool atBottom;
};

// What a point code of the kernel says of a design that does not hold, if anything.
std::optional<Finding> PointFinding(KernelPoint at, RunId run, bool firstOrder, std::int16_t code) {
    using colsolver::PointCode;
    TextId what{};
    switch (static_cast<PointCode>(code)) {
        case PointCode::MaximumExceeded: what = text::KernelAboveMaximum; break;
        case PointCode::NoSolution: what = text::KernelNoSolution; break;
        case PointCode::HeldBack: what = text::KernelHeldBack; break;
        default: return std::nullopt;
    }
    // One point tells the engineer where to look; the printout shows the rest.
    return NotMet(Format(text::FindingKernelPoint, at.segment, std::abs(at.subSegment),
                         LoadText(at.atBottom ? text::AtBottom : text::AtTop), RunName(run), firstOrder ? "I." : "II.",
                         LoadText(what)));
}

// The printed note of a creep eccentricity that could not be determined, which asks the engineer to check the result.
std::string CreepQuery(CreepNote note, const char* axis) {
    switch (note) {
        case CreepNote::EulerLoadExceeded: return Format(text::NoteCreepBeyondEulerLoad, axis, axis);
        case CreepNote::NoCompression: return Format(text::NoteCreepNoCompression, axis);
        default: return {};
    }
}

}  // namespace

std::vector<Finding> ModelColumnFindings(const ZPLR_ModelErgebnisse& results, const ZPLR_ModelGeometrie& column) {
    std::vector<Finding> findings;
    if (results.GetPointCount() < 1 || column.section == nullptr) return findings;
    // The limit holds for the column, whatever its cases: a column too slender for the method fails it even where no
    // case needed the buckling check.
    AddSlendernessFinding(*column.endsXZ, column.lateralXZ, "XZ", findings);
    AddSlendernessFinding(*column.endsYZ, column.lateralYZ, "YZ", findings);
    constexpr std::pair<Location, TextId> kLocations[] = {{Location::kHead, text::LocationHead},
                                                          {Location::kExtreme, text::LocationExtreme},
                                                          {Location::kFoot, text::LocationFoot}};
    bool anyBucklingCheck = false;
    bool queriedX = false;  // a position shows the note of a creep eccentricity beyond the Euler load
    bool queriedY = false;
    for (const auto& [at, name] : kLocations) {
        const PrintedDesign design = PrintedAt(results, *column.section, at);
        // An area has one note, and "d1)" goes before "d2)": the area itself tells whether it exceeds the maximum.
        const double maximum = MaximumSteel(*column.section, design.concreteArea);
        if (design.note == ReinforcementNote::MaximumExceeded || ExceedsBeyondRounding(design.As, maximum)) {
            const TextId wording = design.note == ReinforcementNote::MaximumExceeded ? text::FindingAboveMaximum
                                                                                     : text::FindingAboveOwnMaximum;
            findings.push_back(NotMet(Format(wording, LoadText(name), design.z, RunName(design.run),
                                             design.As * kSquareCentimetres, maximum * kSquareCentimetres)));
        }
        if (design.bucklingCheck == nullptr) continue;
        anyBucklingCheck = true;
        for (const auto& [note, axis, queried] : {std::tuple(design.bucklingCheck->aboutX.creepNote, "x", &queriedX),
                                                  std::tuple(design.bucklingCheck->aboutY.creepNote, "y", &queriedY)}) {
            const std::string query = CreepQuery(note, axis);
            if (query.empty()) continue;
            *queried = *queried || note == CreepNote::EulerLoadExceeded;
            findings.push_back(
                ToBeChecked(Format(text::FindingPrintedQuery, LoadText(name), design.z, RunName(design.run), query)));
        }
    }
    // The run also flags a creep eccentricity that it could not determine at a point that no position shows; the
    // printout then gives the note "hx)" or "hy)" below the design without a marker.
    for (const auto& [warned, axis, queried] :
         {std::tuple(results.ecWarningX, "x", queriedX), std::tuple(results.ecWarningY, "y", queriedY)}) {
        if (!warned || !anyBucklingCheck || queried) continue;
        findings.push_back(
            ToBeChecked(Format(text::FindingPrintedNote, CreepQuery(CreepNote::EulerLoadExceeded, axis))));
    }
    return findings;
}

Finding NotSettledFinding(int passes, double lastChange) {
    return ToBeChecked(Format(text::FindingNotSettled, passes, lastChange));
}

std::vector<Finding> KernelPointFindings(const ColumnKernelBlock& block, RunId run) {
    const int results = std::clamp<int>(block.resultCount, 0, colsolver::kMaxResults);
    const int pointCount = results / 2;
    for (int p = 0; p < 2 * pointCount; ++p) {
        const int point = p % pointCount;
        const KernelPoint at{block.pointSegment[point], block.pointSub[point], block.pointAtBottom[point] != 0};
        if (auto finding = PointFinding(at, run, p < pointCount, block.pointReinfCode[p])) return {*finding};
    }
    return {};
}

std::vector<Finding> StoredPointFindings(const ZPLR_Ergebnisse& results) {
    const int pointCount =
        std::min({results.GetPointCount(), static_cast<int>(results.pointSubSegment.size()),
                  static_cast<int>(results.reinfI.size()), static_cast<int>(results.reinfII.size())});
    for (bool firstOrder : {true, false}) {
        for (int point = 0; point < pointCount; ++point) {
            const ZPLR_BewehrungI& stored =
                firstOrder ? results.reinfI[point] : static_cast<const ZPLR_BewehrungI&>(results.reinfII[point]);
            const std::int16_t sub = results.pointSubSegment[point];
            const KernelPoint at{results.pointSegment[point], sub, sub < 0};
            if (auto finding = PointFinding(at, {stored.combination, stored.variant}, firstOrder, stored.minimumCode)) {
                return {*finding};
            }
        }
    }
    return {};
}

bool LacksImperfection(const ColumnKernelBlock& block) {
    if (block.imperfection > kNegligibleImperfection) return false;
    const int loads = std::clamp<int>(block.loadCount, 0, colsolver::kMaxLoads);
    for (int record = 0; record < loads; ++record) {
        const std::string_view code(block.loadCode[record], 2);
        const bool shapesTheColumn = code == "V1" || code == "V2";
        if (shapesTheColumn && block.loadFactor1[record] != 0 &&
            (block.loadValue1[record] != 0 || block.loadValue2[record] != 0)) {
            return false;
        }
    }
    const int pointCount = std::clamp<int>(block.resultCount, 0, colsolver::kMaxResults) / 2;
    return std::any_of(block.resN, block.resN + pointCount, [](float N) { return N < -slenderlib::kLeastCompression; });
}

Finding MissingImperfectionFinding(const std::vector<RunId>& runs) {
    // A run's name may hold a comma before its variant, so the runs are set apart by semicolons, the last by "und".
    std::string names;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (index > 0) names += index + 1 == runs.size() ? " und " : "; ";
        names += RunName(runs[index]);
    }
    return ToBeChecked(Format(text::FindingNoImperfection, names));
}

std::string KernelFailurePoint(const ColumnKernelBlock& block) {
    using colsolver::KernelError;
    using colsolver::PointCode;
    PointCode marked{};
    switch (static_cast<KernelError>(block.errorCode)) {
        case KernelError::NoConvergence: marked = PointCode::NoSolution; break;
        case KernelError::MaximumReinforcementExceeded: marked = PointCode::MaximumExceeded; break;
        default: return {};
    }
    const int pointCount = std::clamp<int>(block.resultCount, 0, colsolver::kMaxResults) / 2;
    for (int p = 0; p < 2 * pointCount; ++p) {
        if (block.pointReinfCode[p] != static_cast<std::int16_t>(marked)) continue;
        const int point = p % pointCount;
        const KernelPoint at{block.pointSegment[point], block.pointSub[point], block.pointAtBottom[point] != 0};
        return Format(text::KernelFailurePoint, at.segment, std::abs(at.subSegment),
                      LoadText(at.atBottom ? text::AtBottom : text::AtTop), p < pointCount ? "I." : "II.");
    }
    return {};
}

}  // namespace colapp
