#include "colapp/calculation/DesignFindings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "appframe/core/Format.h"
#include "biaxdesign/biaxdesign.h"
#include "codeparam/codeparam.h"
#include "colapp/calculation/FailureMessages.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Calculation.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

using Location = ZPLR_ModelErgebnisse::Location;

constexpr double kSquareCentimetres = 1e4;  // in a m²

// A finding of a check that the design fails.
std::string NotMet(const std::string& finding) { return LoadText(text::CheckNotMet) + " " + finding; }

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
    // A location shows the buckling check only where it needs more steel than the regular design; in double, as the
    // printout decides it.
    if (results.bucklingCheck && double{buckling.As} - regular.As >= kLeastAreaDifference) {
        const double area = buckling.b > 0 && buckling.h > 0 ? double{buckling.b} * buckling.h : section.GetArea();
        return {buckling.z, {buckling.combination, buckling.variant}, buckling.As, buckling.note, area, &buckling};
    }
    return {regular.z, {regular.combination, regular.variant}, regular.As, regular.note, section.GetArea(), nullptr};
}

void AddSlendernessFinding(const ZPLR_ModelLagerung& ends, bool examined, const char* plane,
                           std::vector<std::string>& findings) {
    if (!examined || ends.slenderness < Lambda_maximum()) return;
    findings.push_back(NotMet(Format(text::FindingTooSlender, ends.slenderness, plane, Lambda_maximum())));
}

struct KernelPoint {
    int segment;
    int subSegment;  // the sign is ignored
    bool atBottom;
};

// What a point code of the kernel says of a design that does not hold, if anything.
std::optional<std::string> PointFinding(KernelPoint at, RunId run, bool firstOrder, std::int16_t code) {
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

std::vector<std::string> ModelColumnFindings(const ZPLR_ModelErgebnisse& results, const ZPLR_ModelGeometrie& column) {
    std::vector<std::string> findings;
    if (results.GetPointCount() < 1 || column.section == nullptr) return findings;
    // The characteristic values, and with them the slenderness, are printed only after a buckling check.
    if (results.bucklingCheck) {
        AddSlendernessFinding(*column.endsXZ, column.lateralXZ, "XZ", findings);
        AddSlendernessFinding(*column.endsYZ, column.lateralYZ, "YZ", findings);
    }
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
            findings.push_back(Format(text::FindingPrintedQuery, LoadText(name), design.z, RunName(design.run), query));
        }
    }
    // The run also flags a creep eccentricity that it could not determine at a point that no position shows; the
    // printout then gives the note "hx)" or "hy)" below the design without a marker.
    for (const auto& [warned, axis, queried] :
         {std::tuple(results.ecWarningX, "x", queriedX), std::tuple(results.ecWarningY, "y", queriedY)}) {
        if (!warned || !anyBucklingCheck || queried) continue;
        findings.push_back(Format(text::FindingPrintedNote, CreepQuery(CreepNote::EulerLoadExceeded, axis)));
    }
    return findings;
}

std::vector<std::string_view> MessageLines(std::string_view message) {
    std::vector<std::string_view> lines;
    for (std::string_view rest = message; !rest.empty();) {
        const std::size_t end = std::min(rest.find("\r\n"), rest.size());
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 2, rest.size()));
    }
    return lines;
}

TextId FindingsHeading(std::string_view findings) {
    const std::string failed = LoadText(text::CheckNotMet);
    const auto fails = [&failed](std::string_view line) { return line.starts_with(failed); };
    return std::ranges::any_of(MessageLines(findings), fails) ? text::NotMet : text::ToBeChecked;
}

std::string NotSettledFinding(int passes, double lastChange) {
    return Format(text::FindingNotSettled, passes, lastChange);
}

std::vector<std::string> KernelPointFindings(const ColumnKernelBlock& block, RunId run) {
    const int results = std::clamp<int>(block.resultCount, 0, colsolver::kMaxResults);
    const int pointCount = results / 2;
    for (int p = 0; p < 2 * pointCount; ++p) {
        const int point = p % pointCount;
        const KernelPoint at{block.pointSegment[point], block.pointSub[point], block.pointAtBottom[point] != 0};
        if (auto finding = PointFinding(at, run, p < pointCount, block.pointReinfCode[p])) return {*finding};
    }
    return {};
}

std::vector<std::string> StoredPointFindings(const ZPLR_Ergebnisse& results) {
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

}  // namespace colapp
