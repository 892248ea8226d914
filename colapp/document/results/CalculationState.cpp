/*
 * Prints the calculation message of the document in ruled boxes. The same text serves two cases:
 * WriteFindings sorts it into findings by kind, while WriteCalculationFailure prints its lines as
 * they come. HasFailedCalculation tells whether the message stands for a failure.
 */
#include <string>
#include <vector>

#include "colapp/document/Tables.h"
#include "colapp/document/results/ResultSections.h"
#include "colapp/model/results/Finding.h"
#include "resources/colinput/Calculation.h"

namespace colapp {

using namespace appframe;

namespace {

constexpr double kSideSpacing = 0.1;

// A ruled box across the page: the heading in its head, a line of the message in each row.
void WriteBox(const Composition& section, TextId heading, const std::vector<std::string>& lines) {
    ZTableArea& table = section.NewTable();
    AddColumns(table, {{section.Width() - 2 * kSideSpacing, "00", CellFormat::Left}});
    SetSideSpacing(table, kSideSpacing);
    WriteHead(table, {{1, 1, heading, CellFormat::Left}});
    for (int row = 1; const std::string& line : lines) table.InputCell(row++, 1, line);
}

}  // namespace

bool HasFailedCalculation(const ZPLRDoc& document) {
    // A message alone proves no failure, as findings come in it too. The result must also be
    // invalid, and not merely stale.
    return !document.IsResultValid() && !document.IsResultStale() && !document.GetCalcMessage().empty();
}

void WriteFindings(const Composition& section) {
    const std::vector<Finding> findings = ReadFindings(section.Document().GetCalcMessage());
    // Requirements not met come before points to be checked; within a kind the order of the
    // message is kept. A kind without findings gets no box.
    for (FindingKind kind : {FindingKind::NotMet, FindingKind::ToBeChecked}) {
        std::vector<std::string> lines;
        for (const Finding& finding : findings) {
            if (finding.kind == kind) lines.push_back(finding.text);
        }
        if (!lines.empty()) WriteBox(section, HeadingOf(kind), lines);
    }
}

void WriteCalculationFailure(const Composition& section) {
    std::vector<std::string> lines;
    for (std::string_view line : MessageLines(section.Document().GetCalcMessage())) lines.emplace_back(line);
    WriteBox(section, text::PrintedCalculationFailed, lines);
}

}  // namespace colapp
