/*
 * Fills the fields of each kind of record from the lines behind its start line. The Read methods
 * take lines strictly in file order from a shared RecordLines, and most pass the cut texts to a
 * FieldCursor, which writes them one after another into a fixed array. The order of the calls
 * therefore decides both which line is read and which index a text gets. No Read reports a
 * failure: once the record is broken, Next gives empty lines and the remaining fields come out
 * empty, so the caller has to ask IsBroken afterwards.
 */
#include "warm/report/Records.h"

#include <algorithm>
#include <span>
#include <vector>

namespace warm {
namespace {

// Most lines are a row of numbers 12 columns apart, 11 wide with three decimals, of which the forms show two.
constexpr std::size_t kNumberPitch = 12;
// One less than the 11 columns of a number, which cuts off the third decimal without rounding: "
// 12.345" becomes "     12.34".
constexpr std::size_t kNumberWidth = 10;

constexpr std::size_t kDesignationWidth = 60;
constexpr std::size_t kAddressWidth = 30;
constexpr std::size_t kAddressLines = 4;

// A field's place in a line, counted in bytes of the report and not in characters of UTF-8.
struct Cell {
    std::size_t column;
    std::size_t width;
};

// A run of consecutive lines that share the same cells.
struct RowGroup {
    int rows;
    std::vector<Cell> cells;
};

// The part of an array of fields that is still to be filled.
class FieldCursor {
public:
    explicit FieldCursor(std::span<std::string> fields) : rest_(fields) {}

    // The array must still have a free field, since front and subspan are undefined on an empty
    // span. The puts of a Read must therefore not exceed the size of its array.
    void Put(std::string text) {
        rest_.front() = std::move(text);
        rest_ = rest_.subspan(1);
    }

    // Number i starts at column 12 * i, so the third is cut from column 24. Each is tested for the
    // missing mark at its own column, and a missing one still takes up its field.
    void PutNumbers(const ReportLine& line, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) Put(line.Value(i * kNumberPitch, kNumberWidth));
    }

    // One row a line. A row whose number at the test column is missing stays empty as a whole.
    void PutRows(RecordLines& lines, std::size_t testColumn, const std::vector<RowGroup>& groups) {
        for (const RowGroup& group : groups) {
            for (int row = 0; row < group.rows; ++row) {
                // The line is taken even when the row turns out to be missing, and its cells are
                // put as empty texts, so later rows keep their lines and indices.
                const ReportLine line = lines.Next();
                for (const Cell& cell : group.cells) Put(line.Value(cell.column, cell.width, testColumn));
            }
        }
    }

private:
    std::span<std::string> rest_;
};

// Removes at most the given number of blanks. In a text of blanks alone the search gives npos, so
// the limit decides: without one nothing is left, with 2 a text of three blanks keeps one.
std::string WithoutLeadingBlanks(std::string text, std::size_t atMost = std::string::npos) {
    return text.erase(0, std::min(text.find_first_not_of(' '), atMost));
}

// Takes four lines and needs at least four fields. Fields beyond these, such as the last two of a
// signature, are left untouched.
void ReadAddress(RecordLines& lines, std::span<std::string> fields) {
    for (std::string& field : fields.first(kAddressLines)) field = lines.Next().Text(0, kAddressWidth);
}

void ReadBuilding(RecordLines& lines, BuildingFields& fields) {
    fields[0] = lines.Next().Text(0, kDesignationWidth);
    ReadAddress(lines, std::span(fields).subspan(1));
}

void ReadSummary(RecordLines& lines, SummaryFields& fields) {
    FieldCursor summary(fields);
    // The test column is that of k, so a row without k loses its designation too. These 24 fields,
    // the 24 of the next rows and the single last one make up the 49.
    summary.PutRows(lines, 24, {{12, {{0, 23}, {24, 11}}}});
    summary.PutRows(lines, 0, {{12, {{0, 10}, {12, 11}}}});
    summary.Put(lines.Next().Text(0, 11));
}

using ComponentLines = std::array<ReportLine, 16>;

// The 22 lines with which both proofs begin, from the object to the transmission heat demand.
ComponentLines ReadTransmission(RecordLines& lines, FieldCursor& proof) {
    // Testing column 0 leaves the field empty when the line begins with the missing mark.
    const auto wholeLine = [&] { return lines.Next().Value(0, ReportLine::kMaxLength); };
    proof.Put(wholeLine());
    proof.Put(wholeLine());
    proof.PutNumbers(lines.Next(), 1);

    ComponentLines components;
    // Each of the 16 components fills six fields. With the 3 before them and the 4 after them, the
    // common part takes indices 0 to 102. The lines are kept because one of the proofs cuts
    // further columns from them.
    for (ReportLine& line : components) {
        line = lines.Next();
        proof.Put(line.Value(0, 10));
        proof.Put(line.Holds(12, '*') ? "*" : "");
        proof.Put(line.Value(14, 11));
        proof.Put(line.Value(26, 10));
        proof.Put(line.Holds(38, '*') ? "*" : "");
        proof.Put(line.Value(52, 10));
    }

    proof.PutNumbers(lines.Next(), 2);
    proof.Put(wholeLine());
    proof.PutNumbers(lines.Next(), 1);
    return components;
}

// A '0' in the first column means that the proof has failed; any other character, or an empty
// line, does not.
bool ReadProofFailed(RecordLines& lines) { return lines.Next().Holds(0, '0'); }

std::string ReadCodeList(RecordLines& lines, std::size_t count) {
    std::string list;
    // The count comes from the report and may be far larger than the lines that follow, so the
    // loop also ends when the record breaks.
    for (std::size_t i = 0; i < count && !lines.IsBroken(); ++i) {
        if (i > 0) list += ',';
        // Codes are three columns wide, so "  7" and " 12" are joined as "7,12".
        list += WithoutLeadingBlanks(lines.Next().Text(0, 3), 2);
    }
    return list;
}

}  // namespace

void CVodeNachweisNormal::Read(RecordLines& lines) {
    FieldCursor proof(m_strNachweis);
    ReadTransmission(lines, proof);
    // These five lines hold 17 numbers, which fill indices 103 to 119.
    for (const std::size_t count : {1, 5, 2, 4, 5}) proof.PutNumbers(lines.Next(), count);
    m_bStreichen = ReadProofFailed(lines);
}

void CVodeNachweisNiedrig::Read(RecordLines& lines) {
    FieldCursor proof(m_strNachweis);
    const ComponentLines components = ReadTransmission(lines, proof);
    // Two of the component lines carry one more number at column 40. They take indices 103 and
    // 104, ahead of the 8 numbers from the next two lines.
    for (const std::size_t groundRow : {10, 11}) proof.Put(WithoutLeadingBlanks(components[groundRow].Value(40, 10)));
    for (const std::size_t count : {3, 5}) proof.PutNumbers(lines.Next(), count);
    m_bStreichen = ReadProofFailed(lines);
}

void CVodeBedarfsausweisSeite1::Read(RecordLines& lines) {
    ReadBuilding(lines, m_strGebaeude);

    // All three lines are read before any field is set, because the fields draw on them in
    // alternation.
    const ReportLine perVolume = lines.Next();
    const ReportLine volume = lines.Next();
    const ReportLine perArea = lines.Next();
    // The third argument is where the whole number starts, as the missing mark can be recognised
    // only there. The number at column 12 is thus tested from 12 but cut from 13 to 21, without
    // its last decimal.
    m_strBedarf = {perVolume.Value(0, 10),     volume.Value(0, 10),      perArea.Value(5, 5, 0),
                   perVolume.Value(13, 9, 12), perArea.Value(13, 9, 12), perVolume.Value(25, 9, 24),
                   perArea.Value(25, 9, 24)};

    FieldCursor balance(m_strBilanz);
    balance.PutNumbers(lines.Next(), 3);
    // The flags at columns 12 and 26 stand on either side of the number that starts at column 15,
    // so this line does not follow the usual pitch of 12.
    const ReportLine solar = lines.Next();
    balance.PutNumbers(solar, 1);
    balance.Put(solar.Value(16, 8, 15));
    m_bBilanz1 = solar.Holds(12, '*');
    m_bBilanz2 = solar.Holds(26, '*');
    balance.PutNumbers(lines.Next(), 2);
}

void CVodeBedarfsausweisSeite2::Read(RecordLines& lines) {
    // The area is cut from within the number at column 19, which is the test column for the whole
    // row. The rows fill 4 * 5 + 12 * 4 + 8 * 6 = 116 fields.
    constexpr Cell number{0, 3}, name{4, 14}, area{21, 8}, k{36, 6}, g{48, 5}, factor{60, 5};
    FieldCursor(m_strBauteil)
        .PutRows(lines, 19,
                 {{4, {number, name, area, k, factor}},
                  {12, {number, name, area, k}},
                  {8, {number, name, area, k, g, factor}}});

    // The count decides how many code lines follow. It must be read first, or the later lines
    // would be taken from the wrong place.
    const std::size_t behindAnnex = lines.Next().Count();
    m_bGlasvorbau = behindAnnex > 0;
    m_strGlasvorbauFlaechen = ReadCodeList(lines, behindAnnex);

    const ReportLine recovery = lines.Next();
    m_bLueftungMitWRG = recovery.Holds(2, '1');
    // Cuts the three places before the decimal point of the number at column 4: "     65.000"
    // gives " 65".
    m_strWRGGrad = recovery.Value(8, 3, 4);

    const ReportLine use = lines.Next();
    m_bBuero = use.Holds(2, '1');
    m_bLueftungOhneWRG = use.Holds(6, '1');

    ReadAddress(lines, m_strUnterschrift);
}

void CVodeVereinfachtSeite1::Read(RecordLines& lines) {
    ReadBuilding(lines, m_strGebaeude);
    ReadSummary(lines, m_strUebersicht);
    ReadAddress(lines, m_strUnterschrift);
}

void CVodeNiedrigSeite1::Read(RecordLines& lines) {
    ReadBuilding(lines, m_strGebaeude);
    FieldCursor(m_strJahresbedarf).PutNumbers(lines.Next(), m_strJahresbedarf.size());
    FieldCursor(m_strTransmission).PutNumbers(lines.Next(), m_strTransmission.size());
}

void CVodeNiedrigSeite2::Read(RecordLines& lines) {
    constexpr Cell area{0, 10}, k{12, 11}, factor{24, 10};
    // 20 lines give 4 * 3 + 4 * 2 + 4 * 3 + 8 * 2 = 48 fields; each row is tested at its area.
    FieldCursor(m_strKWert)
        .PutRows(lines, 0, {{4, {area, k, factor}}, {4, {area, k}}, {4, {area, k, factor}}, {8, {area, k}}});
    ReadAddress(lines, m_strUnterschrift);
}

void CVodeVereinfachtSeite1b::Read(RecordLines& lines) {
    ReadBuilding(lines, m_strGebaeude);
    ReadSummary(lines, m_strUebersicht);
}

void CVodeFreigestellt::Read(RecordLines& lines) {
    const ReportLine building = lines.Next();
    const ReportLine limits = lines.Next();
    // The numbers on these two lines start 11 columns apart, not 12, so PutNumbers would cut them
    // in the wrong places.
    m_strHoechstwert = {building.Text(0, 10), building.Text(11, 10), building.Text(22, 10), limits.Text(0, 10),
                        limits.Text(11, 10)};
    ReadAddress(lines, m_strUnterschrift);
}

}  // namespace warm
