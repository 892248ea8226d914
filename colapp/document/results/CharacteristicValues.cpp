/*
 * Prints the characteristic values of a model column, with one column for each bending plane and
 * footnotes beneath. WritePlane fills the table and collects in the shared Notes object whatever
 * its cells refer to, so the notes can be written only after both planes.
 */
#include <algorithm>

#include "codeparam/codeparam.h"
#include "colapp/document/Tables.h"
#include "colapp/document/results/ModelColumnTables.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using enum CellFormat;

namespace {

constexpr double kSideSpacing = 0.2;
constexpr double kLargestInFixedNotation = 100000;
// Half a unit of the second decimal, the last one printed for kA and kB; smaller raises get no
// mark.
constexpr double kRaisedMark = 0.005;

// The order must match the kNotes table in MarkIf, which is indexed by these values.
enum Note { kLeastRestraint, kBetaByUser, kTooSlender, kNotExamined, kNoteCount };

class Notes {
public:
    // What is appended to the cell: nothing unless the note applies.
    std::string MarkIf(bool applies, Note note) {
        constexpr std::pair<const char*, TextId> kNotes[] = {{"a)", text::NoteLeastRestraint},
                                                             {"b)", text::NoteBetaByUser},
                                                             {"c)", text::NoteSlendernessExceeded},
                                                             {"*)", text::NoteNoLateralDeflection}};
        if (!applies) return {};
        const auto& [marker, wording] = kNotes[note];
        // Each note has one fixed line, so a note raised in both planes is still printed once.
        // Only the slenderness note takes a second argument, the limit.
        lines_[note] = note == kTooSlender ? Format(wording, marker, Lambda_maximum()) : Format(wording, marker);
        return std::string(note == kNotExamined ? "  " : " ") + marker;
    }

    void Write(const Composition& section) const {
        if (std::ranges::all_of(lines_, &std::string::empty)) return;
        WriteNotes(section.NewTable(), section.Width(), kSideSpacing, lines_);
    }

private:
    // The braces give a size here, not an element: the enumerator does not convert to a string, so
    // there are four empty lines.
    std::vector<std::string> lines_{kNoteCount};
};

std::string Number(double value, int decimals) {
    // With two decimals 123456 becomes "1.23e+05", while exactly 100000 stays "100000.00".
    return Format(value > kLargestInFixedNotation ? "%.*e" : "%.*f", decimals, value);
}

void WriteColumn(ZTableArea& table, int column, std::initializer_list<Wording> cells) {
    for (int row = 1; const Wording& cell : cells) table.InputCell(row++, column, cell.text);
}

void WritePlane(ZTableArea& table, int column, TextId name, bool examined, const ZPLR_ModelLagerung& ends,
                Notes& notes) {
    WriteHead(table, {{1, column, LoadText(name) + notes.MarkIf(!examined, kNotExamined)}});
    // A plane that was not examined shows only its name with the mark.
    if (!examined) return;
    WriteHead(table, {{2, 1, text::HeadColumnEnds, Left}, {2, column, ends.nonSway ? text::NonSway : text::Sway}});
    // Each examined plane writes the labels, so they appear even if only one is examined. Labels
    // and values must keep the same order.
    WriteColumn(table, 1, {text::HeadKa, text::HeadKb, text::HeadBeta, text::HeadEffectiveLength, text::HeadLambda});
    WriteColumn(
        table, column,
        {Number(ends.GetKA(), 2) + notes.MarkIf(ends.kARaised > kRaisedMark, kLeastRestraint),
         Number(ends.GetKB(), 2) + notes.MarkIf(ends.kBRaised > kRaisedMark, kLeastRestraint),
         Number(ends.beta, 4) + notes.MarkIf(ends.betaByUser, kBetaByUser), Format("%.2f", ends.effectiveLength),
         Format("%.2f", ends.slenderness) + notes.MarkIf(ends.IsTooSlender(), kTooSlender)});
}

}  // namespace

void WriteCharacteristicValues(const Composition& section, const ZPLR_ModelGeometrie& column) {
    ZTableArea& table = section.NewTable();
    AddColumns(table, {{5.6, "00", Left}});
    AddColumns(table, 2, {(section.Width() - 6.8) / 2, "00000.000000000", Decimal});
    SetSideSpacing(table, kSideSpacing);

    Notes notes;
    WritePlane(table, 2, text::BendingPlaneXZ, column.lateralXZ, *column.endsXZ, notes);
    WritePlane(table, 3, text::BendingPlaneYZ, column.lateralYZ, *column.endsYZ, notes);
    notes.Write(section);
}

}  // namespace colapp
