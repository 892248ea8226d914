/*
 * Checks how ReadReport turns the bytes of a report into typed records. A record opens with a
 * start line whose fourth character names its kind, followed by that kind's number of lines. Most
 * tests build such text with RecordText, read it with Read or ReadOne and compare fields, while
 * the example report checks real contents of each kind. The edge cases cover cut records, overlong
 * lines, missing values, odd counts and arbitrary bytes, because one line too many or too few
 * would shift each value behind it.
 */
#include "warm/report/Report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string_view>

#include "tests/support/Folders.h"

namespace warm {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kMissing = "       .000";

Report Read(const std::string& bytes) {
    std::istringstream stream(bytes);
    return ReadReport(stream);
}

std::string Concatenated(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

std::string Kinds(const Report& report) {
    std::string kinds;
    // The kind belongs to the record's type, so the visitor needs only the type held; the result
    // spells out the order of the records.
    for (const CVodeRecord& record : report.records) kinds += std::visit([](auto& r) { return r.kKind; }, record);
    return kinds;
}

// A record whose lines are empty apart from those given by their number, counted from 1.
std::string RecordText(char kind, int lineCount, std::map<int, std::string> lines = {}) {
    std::string text = std::string("## ") + kind + "\r\n";
    // Looking up a number that is not in the map adds an empty string, which gives the empty line
    // wanted; the map is a copy, so the caller's stays as it is.
    for (int line = 1; line <= lineCount; ++line) text += lines[line] + "\r\n";
    return text;
}

template <class Record>
Record ReadOne(int lineCount, const std::map<int, std::string>& lines) {
    const Report report = Read(RecordText(Record::kKind, lineCount, lines));
    EXPECT_TRUE(report.complete);
    // Throws if no record was read or if it is of another type, so a test cannot go on with wrong
    // data.
    return std::get<Record>(report.records.at(0));
}

std::string ExampleBytes() {
    // Binary mode keeps carriage returns and high bytes as they are in the file; the reader has to
    // deal with both.
    std::ifstream file(testsupport::SourceFolder() / "examples/Beispielprojekt/Wohnhaus.300", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

template <class Record>
Record Example() {
    // The loop runs over a member of the temporary report, which keeps the whole report alive
    // until the loop ends.
    for (const CVodeRecord& record : Read(ExampleBytes()).records) {
        if (const auto* found = std::get_if<Record>(&record)) return *found;
    }
    throw std::logic_error("the example lacks a kind");
}

// The fields without their padding, joined by "|".
std::string Listed(std::span<const std::string> fields, std::size_t first = 0,
                   std::size_t count = std::dynamic_extent) {
    std::string list;
    for (std::string field : fields.subspan(first, count)) {
        // For a field of blanks the search returns npos, and npos + 1 is 0, so the whole field is
        // erased and an empty entry remains.
        field.erase(field.find_last_not_of(' ') + 1);
        list += field.erase(0, field.find_first_not_of(' ')) + "|";
    }
    // Drops the last separator. In an empty list the size minus 1 wraps to the largest value and
    // substr still returns an empty string.
    return list.substr(0, list.size() - 1);
}

TEST(Report, ExampleFillsTheCertificate) {
    // The kinds stand in the order of the printed sheets, not by number.
    EXPECT_EQ(Kinds(Read(ExampleBytes())), "345896712");

    const auto page1 = Example<CVodeBedarfsausweisSeite1>();
    EXPECT_EQ(Listed(page1.m_strGebaeude, 1), "50935 Köln|Dürener Straße 118|Müngersdorf|Flur 68, Nr. 1427");
    // Compared without Listed, because the padding is part of the value: it keeps numbers lined up
    // in their columns.
    EXPECT_THAT(page1.m_strBedarf,
                ElementsAre("    452.10", "    640.00", " 0.71", "    26.12", "    81.62", "    15.59", "    48.71"));
    EXPECT_EQ(Listed(page1.m_strBilanz), "9976.64|10426.08|5120.00|9359.36|2710.2|204.80|512.00");
    EXPECT_TRUE(page1.m_bBilanz1);
    EXPECT_FALSE(page1.m_bBilanz2);

    const auto page2 = Example<CVodeBedarfsausweisSeite2>();
    // Each component takes five fields, so index 15 is the start of the fourth row; the list ends
    // just before the last field of the fifth.
    EXPECT_EQ(Listed(page2.m_strBauteil, 15, 9), "4|Wand Süd|34.50|0.320|0.60|5|Dachschräge|96.40|0.200");
    EXPECT_EQ(Listed(page2.m_strBauteil, 104), "23|Wohnen|12.90|1.400|0.62|0.60||||||");
    EXPECT_EQ(page2.m_strGlasvorbauFlaechen, "4,23");
    EXPECT_EQ(page2.m_strWRGGrad, " 65");
    EXPECT_TRUE(page2.m_bGlasvorbau && page2.m_bLueftungMitWRG);
    EXPECT_FALSE(page2.m_bBuero || page2.m_bLueftungOhneWRG);
    EXPECT_EQ(Listed(page2.m_strUnterschrift, 2), "Große Budengasse 7|50667 Köln||");
}

TEST(Report, ExampleFillsTheOtherCertificates) {
    const auto simplified = Example<CVodeVereinfachtSeite1>();
    EXPECT_EQ(Listed(simplified.m_strUebersicht, 20, 8), "Garagenwand|0.340|||4.80|0.811||");
    EXPECT_EQ(Listed(simplified.m_strUebersicht, 42), "12.90|-0.088|||||0.249");
    EXPECT_EQ(simplified.m_strUnterschrift[0], "Dipl.-Ing. Käthe Schröder");
    // Both variants of the simplified form must carry the same table.
    EXPECT_EQ(Example<CVodeVereinfachtSeite1b>().m_strUebersicht, simplified.m_strUebersicht);
    EXPECT_EQ(Listed(Example<CVodeFreigestellt>().m_strHoechstwert), "452.10|640.00|0.71|26.12|81.62");

    const auto low = Example<CVodeNiedrigSeite1>();
    EXPECT_EQ(Listed(low.m_strJahresbedarf), "800.00|1200.00|11706.60");
    EXPECT_EQ(Listed(low.m_strTransmission), "0.67|13.72|9.76");
    const auto table = Example<CVodeNiedrigSeite2>().m_strKWert;
    EXPECT_EQ(Listed(table, 9, 14), "72.00|0.550|1.00|240.00|0.350|||||||240.00|0.900|0.37");
    EXPECT_EQ(Listed(table, 36, 6), "12.00|0.800|||12.00|1.800");
}

TEST(Report, ExampleFillsTheProofs) {
    const auto normal = Example<CVodeNachweisNormal>();
    EXPECT_EQ(Listed(normal.m_strNachweis, 1, 2), "Dürener Straße 118, 50935 Köln|640.00");
    EXPECT_EQ(Listed(normal.m_strNachweis, 21, 6), "34.50||0.320|11.04|*|6.62");
    EXPECT_EQ(Listed(normal.m_strNachweis, 99),
              "452.10|124.12|* hinter Glasvorbau, Faktor 0.6|9383.47|8423.42|219.03|564.70|454.89|1471.63|2710.25|"
              "5120.00||9976.64|452.10|640.00|0.71|9976.64|640.00|48.71|0.71|81.62");
    EXPECT_FALSE(normal.m_bStreichen);

    const auto low = Example<CVodeNachweisNiedrig>();
    EXPECT_EQ(low.m_strNachweis[103], "0.37");
    EXPECT_EQ(Listed(low.m_strNachweis, 104), "|800.00|1200.00|0.67|11706.60|1200.00|9.76|0.67|13.72");
}

TEST(Report, EachKindTakesExactlyItsLines) {
    // Lines after the start line. Kind 4 has 31 only while its list of codes is empty, as each
    // code adds a line.
    const std::map<char, int> lineCounts = {{'1', 28}, {'2', 25}, {'3', 11}, {'4', 31}, {'5', 34},
                                            {'6', 7},  {'7', 24}, {'8', 30}, {'9', 6}};
    const std::string before = RecordText('9', 6);
    for (const auto& [kind, count] : lineCounts) {
        SCOPED_TRACE(kind);
        // A whole record on either side shows that the one between takes neither a line too few
        // nor a line of its neighbour.
        const Report whole = Read(Concatenated({before, RecordText(kind, count), before}));
        EXPECT_TRUE(whole.complete);
        EXPECT_EQ(Kinds(whole), std::string("9") + kind + "9");

        // One line is lacking, followed by the end, by a lone 0x1A byte or by the next record.
        // None of these may stand in for the lacking line, and the record behind the gap is not
        // read either: only the first 9 remains.
        for (const std::string& after : {std::string(), std::string("\x1A"), before}) {
            const Report cut = Read(Concatenated({before, RecordText(kind, count - 1), after}));
            EXPECT_FALSE(cut.complete);
            EXPECT_EQ(Kinds(cut), "9");
        }
    }
}

TEST(Report, OnlyTheFourthCharacterOfAStartLineCounts) {
    const std::string body(6, '\n');
    const Report report =
        Read("Kopf\n\n##9 \n" + body + "## 0\n##\n##xA\n# #9\n" + body + "##x9 Text\n" + body + "Ende");
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(Kinds(report), "9");

    // No records is not an error at this level; it is the document that answers an empty report
    // with a message.
    EXPECT_TRUE(Read("").complete);
    EXPECT_THAT(Read("").records, IsEmpty());
}

TEST(Report, ColumnsAreBytesOfCodePage850) {
    const std::string umlauts(31, '\x84');
    // The column is 30 bytes wide and is cut before conversion: of the 31 bytes 0x84, 30 remain,
    // and each becomes a two-byte "ä", 60 bytes in all. Cutting afterwards would leave 15 letters.
    // The tab turns into a blank.
    const auto record =
        ReadOne<CVodeNiedrigSeite1>(7, {{2, "\x4B\x94\x6C\x6E"}, {3, "\xE1\xF5\xFD\xFC\t\x9B"}, {4, umlauts}});
    EXPECT_EQ(record.m_strGebaeude[1], "Köln");
    EXPECT_EQ(record.m_strGebaeude[2], "ß§²³ ø");
    EXPECT_EQ(record.m_strGebaeude[3].size(), 30 * std::string("ä").size());
}

TEST(Report, LineEndsAreNoPartOfAValue) {
    for (const std::string end : {"\n", "\r\n"}) {
        // The last line has no line end at all and still counts as the sixth.
        const Report report = Read(Concatenated({"## 9", end, "  1.5", end, end, "a", end, "b", end, "c", end, "Ort"}));
        const auto& record = std::get<CVodeFreigestellt>(report.records.at(0));
        EXPECT_THAT(record.m_strHoechstwert, ElementsAre("  1.5", "", "", "", ""));
        EXPECT_THAT(record.m_strUnterschrift, ElementsAre("a", "b", "c", "Ort", "", ""));
    }
}

TEST(Report, OnlyTheMarkMakesAValueMissing) {
    // A written zero is a value, unlike the mark without a digit before its point. Decimals are
    // cut off, not rounded: 12.349 gives 12.34.
    const auto page1 = ReadOne<CVodeBedarfsausweisSeite1>(
        11, {{6, "      0.000 " + kMissing + "      12.349"}, {8, kMissing}, {10, kMissing + "    " + kMissing + "*"}});
    EXPECT_THAT(page1.m_strBedarf, ElementsAre("      0.00", "", "", "", "", "    12.34", ""));
    EXPECT_THAT(page1.m_strBilanz, Each(IsEmpty()));
    EXPECT_FALSE(page1.m_bBilanz1);
    EXPECT_TRUE(page1.m_bBilanz2);

    const auto page2 = ReadOne<CVodeBedarfsausweisSeite2>(
        31, {{1, "  1 Wand           " + kMissing + "       0.320"}, {26, "  0 " + kMissing}, {27, "  1   1"}});
    // One missing quantity empties the component's whole row, including its number, its name and
    // the 0.320 that is present.
    EXPECT_THAT(page2.m_strBauteil, Each(IsEmpty()));
    EXPECT_EQ(page2.m_strWRGGrad, "");
    EXPECT_TRUE(page2.m_bBuero && page2.m_bLueftungOhneWRG);

    // Kind 9 does not look for the mark; it keeps the text, cut to its ten columns.
    EXPECT_EQ(ReadOne<CVodeFreigestellt>(6, {{1, kMissing}}).m_strHoechstwert[0], "       .00");
}

TEST(Report, ALongLineDoesNotTurnAFailedProofIntoAPassedOne) {
    const std::string object = std::string(97, 'x') + "yz" + std::string(200, '1');
    const auto normal = ReadOne<CVodeNachweisNormal>(28, {{1, object}, {2, "Ort"}, {4, "            *"}, {28, "0"}});
    EXPECT_EQ(normal.m_strNachweis[0], std::string(97, 'x') + "y");
    EXPECT_EQ(normal.m_strNachweis[1], "Ort");
    EXPECT_EQ(normal.m_strNachweis[4], "*");
    EXPECT_TRUE(normal.m_bStreichen);

    EXPECT_TRUE(ReadOne<CVodeNachweisNiedrig>(25, {{21, object}, {25, "0 nicht erbracht"}}).m_bStreichen);
    // Only the first column decides, so a "0" behind a blank does not count.
    EXPECT_FALSE(ReadOne<CVodeNachweisNiedrig>(25, {{25, " 0"}}).m_bStreichen);
}

TEST(Report, CodeListFollowsItsCount) {
    const auto three =
        ReadOne<CVodeBedarfsausweisSeite2>(34, {{25, "  3"}, {26, "  3"}, {27, " 12"}, {28, "1056"}, {31, "Name"}});
    EXPECT_EQ(three.m_strGlasvorbauFlaechen, "3,12,105");
    EXPECT_EQ(three.m_strUnterschrift[0], "Name");

    std::map<int, std::string> lines = {{25, "24"}};
    for (int i = 0; i < 24; ++i) lines[26 + i] = std::to_string(101 + i);
    // 31 lines and 24 codes make 55. Each code takes three digits and a comma, except that the
    // last has no comma: 95 characters.
    EXPECT_EQ(ReadOne<CVodeBedarfsausweisSeite2>(55, lines).m_strGlasvorbauFlaechen.size(), 24 * 4 - 1);

    for (const char* none : {"  0", " -2", "", "keine", "-99999999999999999999999"}) {
        const auto record = ReadOne<CVodeBedarfsausweisSeite2>(31, {{25, none}, {28, "Name"}});
        EXPECT_FALSE(record.m_bGlasvorbau) << none;
        EXPECT_EQ(record.m_strUnterschrift[0], "Name") << none;
    }
    // With 31 lines even a count of 1 asks for one too many. 4294967296 is 2 to the 32nd and would
    // become 0 in 32 bits, so it must not pass as an empty list.
    for (const char* tooMany : {"1", "4294967296", "99999999999999999999999"}) {
        EXPECT_FALSE(Read(RecordText('4', 31, {{25, tooMany}}) + RecordText('9', 6)).complete) << tooMany;
    }
}

TEST(Report, NoByteValueShiftsOrBreaksARecord) {
    for (int byte = 0; byte < 256; ++byte) {
        // A line feed would add lines, and a row of "#" would look like a start line; every other
        // byte value may occur inside a value.
        if (byte == '\n' || byte == '#') continue;
        std::map<int, std::string> lines = {{25, "0"}};
        for (int line = 1; line < 25; ++line)
            lines[line] = std::string(5 * static_cast<std::size_t>(line), static_cast<char>(byte));
        EXPECT_TRUE(ReadOne<CVodeNachweisNiedrig>(25, lines).m_bStreichen) << byte;
    }
}

}  // namespace
}  // namespace warm
