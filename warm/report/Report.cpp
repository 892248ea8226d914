/*
 * Scans a stream for start lines and lets the record of the matching kind read the lines behind
 * each. The blank records serve as prototypes: the one whose kind matches is copied, filled
 * through std::visit and kept if it was not broken.
 */
#include "warm/report/Report.h"

#include <optional>

namespace warm {
namespace {

constexpr std::size_t kKindColumn = 3;

// Gives nothing for ordinary lines and for start lines of unknown kind. In "## 3" the character at
// column 3 selects the record with kind '3'.
std::optional<CVodeRecord> RecordStartedBy(const ReportLine& line) {
    if (!line.IsStartLine()) return std::nullopt;
    for (const CVodeRecord& blank : BlankRecords()) {
        const char kind = std::visit([](const auto& record) { return record.kKind; }, blank);
        if (line.Holds(kKindColumn, kind)) return blank;
    }
    return std::nullopt;
}

}  // namespace

Report ReadReport(std::istream& report) {
    Report result;
    while (const auto line = ReportLine::ReadFrom(report)) {
        auto record = RecordStartedBy(*line);
        // Skips ahead to the next known start line, so the lines of an unknown record are passed
        // over.
        if (!record) continue;

        RecordLines lines(report);
        std::visit([&](auto& ofKind) { ofKind.Read(lines); }, *record);
        // A start line that broke the record has already been taken from the stream, so reading
        // cannot resume with it. The half-filled record is dropped.
        if (lines.IsBroken()) {
            result.complete = false;
            return result;
        }
        result.records.push_back(std::move(*record));
    }
    // The end of the file is the normal way out of the loop; bad tells a read error from it.
    result.complete = !report.bad();
    return result;
}

std::vector<CVodeRecord> BlankRecords() {
    return {CVodeBedarfsausweisSeite1(), CVodeBedarfsausweisSeite2(), CVodeVereinfachtSeite1(),
            CVodeVereinfachtSeite1b(),   CVodeFreigestellt(),         CVodeNiedrigSeite1(),
            CVodeNiedrigSeite2(),        CVodeNachweisNormal(),       CVodeNachweisNiedrig()};
}

}  // namespace warm
