/*
 * Checks the finished sheets: values beside their labels, texts clear of lines and of each other,
 * crosses in the right boxes, and italic or underlined words. SheetOf composes one record into a
 * view and returns its page relative to the forms' origin, and helpers such as Reading and
 * CrossesOn pick from that picture what a test compares. The records come from the example report,
 * from blank forms, or from fields filled to their full width. A test on values thus covers the
 * way from the report's text to the printed position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/Folders.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/page/ReadBack.h"
#include "warm/forms/CWarmeschutzDoc.h"
#include "warm/forms/ProofSymbols.h"
#include "warm/forms/RecordPages.h"
#include "warm/report/Report.h"

using namespace appframe;
using namespace testsupport;

namespace warm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In hundredths of a centimetre from the forms' origin.
Picture SheetOf(const CVodeRecord& record) {
    ZDocument document;
    ZViewBase view(document, PlainMeasurer::Instance());
    Compose(record, view, 0);
    // A record must fill exactly one page. With none, at() below throws instead of reading past
    // the end.
    EXPECT_EQ(view.GetLayout().pages.size(), 1u);
    Picture sheet;
    // Moves the page back by the origin's offset, so that boxes and corners in the tests can be
    // measured from the form itself.
    sheet.Append(view.GetLayout().pages.at(0).picture, ZSymbol2DArea::kFormOrigin * -1);
    return sheet;
}

std::vector<CVodeRecord> ExampleRecords() {
    CWarmeschutzDoc document(PlainMeasurer::Instance());
    // Goes through the document's own reading, so a report that fails shows up here before a sheet
    // is compared.
    EXPECT_EQ(document.ReadReportFile(SourceFolder() / "examples/Beispielprojekt/Wohnhaus.300"), std::nullopt);
    return document.GetRecords();
}

// A building whose texts, areas, volumes and yearly demands take all the columns that a report has for them.
std::vector<CVodeRecord> WidestRecords() {
    const auto fill = [](auto proof, std::initializer_list<int> quantities) {
        // These three lines hold free text in both proofs, so they get the longest line that a
        // report can have.
        for (const int line : {0, 1, 101}) proof.m_strNachweis[line] = std::string(ReportLine::kMaxLength, 'x');
        // Ten characters are a full number column, as in the padded "    452.10".
        for (const int index : quantities) proof.m_strNachweis[index] = "1234567.89";
        return proof;
    };
    return {
        CVodeBedarfsausweisSeite2{.m_strGlasvorbauFlaechen = "1,2,3,4,17,18,19,20,21,22,23,24"},
        fill(CVodeNachweisNormal(), {2, 3, 6, 8, 99, 100, 102, 103, 104, 108, 109, 110, 111, 112, 113, 115, 116}),
        fill(CVodeNachweisNiedrig(), {102, 105, 106, 108, 109}),
    };
}

// The texts whose middle lies in the box [cm], from left to right and without blanks.
std::string Reading(const Picture& sheet, const ZDRECT& box) {
    std::vector<TextMark> marks = sheet.texts;
    // The sort must be stable: an index and the mark above it may start at the same x, and then
    // the drawing order decides, which gives "Q'Hzul" and not "QHzul'".
    std::ranges::stable_sort(marks, {}, [](const TextMark& mark) { return InkOf(mark).x1; });
    std::string reading;
    for (const TextMark& mark : marks) {
        const ZDRECT ink = InkOf(mark);
        // Half the sum of opposite edges is the middle; the division turns it into centimetres. A
        // text that sticks out of the box still counts as long as its middle is inside, and one
        // that merely reaches in does not.
        if (box.Contains(ZDPOINT{ink.x1 + ink.x2, ink.y1 + ink.y2} / 2 / kPaperUnitsPerCm)) reading += mark.text;
    }
    // Values keep the padding of their columns, so "    452.10" has to become "452.10".
    std::erase(reading, ' ');
    return reading;
}

// The top left corners of the crosses.
std::vector<std::pair<long, long>> CrossesOn(const Picture& sheet) {
    std::vector<std::pair<long, long>> corners;
    for (const PathMark& path : sheet.paths) {
        const ZDPOINT from = path.points.front();
        const ZDPOINT to = path.points.back();
        // With y growing downwards, this holds for a line from top left to bottom right. A cross
        // has one such diagonal, so it is counted once, and that line's start is its corner.
        // Horizontal and vertical lines drop out.
        const bool falling = to.x > from.x && to.y > from.y;
        if (falling && path.pen->width > 0) corners.emplace_back(std::lround(from.x), std::lround(from.y));
    }
    return corners;
}

TEST(Sheets, ValuesStandBesideTheirLabels) {
    struct Case {
        int sheet{};
        ZDRECT box;
        const char* reading{};
    };
    // Sheets count from 0 in the order of the report. Texts are joined by their left edge alone,
    // so fractions run together: in "640.00/0.3248.71kWh" the divisor 0.32 is followed by the
    // result 48.71. The numbers agree with each other, for instance 9383.47 + 8423.42 - 2710.25 -
    // 5120.00 = 9976.64. The limit 81.62 is (13.82 + 17.32 * 0.71) / 0.32, worked out with the
    // rounded ratio.
    const Case cases[] = {
        {0, {0, 2.85, 17.2, 3.2}, "Ort50935KölnStraßeu.HausnummerDürenerStraße118"},
        {0, {0, 6.65, 17.2, 7.1}, "A=452.10m2Q'Hzul=26.12kWh/(m3.a)Q'H=15.59kWh/(m3.a)"},
        {0, {0, 8.35, 17.2, 8.8}, "A/V=0.71m-1Q''Hzul=81.62kWh/(m2.a)Q''H=48.71kWh/(m2.a)"},
        {0, {0, 19.85, 17.2, 20.35}, "QH=9976.64kWh/a"},
        {0, {0, 21.7, 17.2, 22.2}, "QT=10426.08kWh/aQI=5120.00kWh/a"},
        {0, {0, 23.3, 17.2, 23.8}, "QL=9359.36kWh/aQS=2710.2kWh/ainQTenthalten"},
        {0, {5, 24.6, 17.2, 25.0}, "AN=204.80m2AnrechenbaresLuftvolumenVL=512.00m3"},
        {1, {0, 3.9, 17, 4.36}, "1WandNord42.600.3201.00"},
        {1, {0, 6.2, 17, 6.65}, "6AD:Dach-undKehlbalken38.000.2100.8"},
        {1, {0, 14.1, 17, 14.5}, "23SüdWohnen12.901.4000.620.60"},
        {1, {3.5, 18.0, 17, 18.3}, "(lfd.Nr.):4,23ηw=65%"},
        {2, {8, 12.55, 17, 13.0}, "Kellerwand0.350.350"},
        {2, {8, 16.2, 17, 16.6}, "4.800.811"},
        {2, {12, 21.5, 17, 22.7}, "0.70.249"},
        {4, {0, 4.5, 6.2, 4.95}, "A=452.10m2"},
        {4, {0, 5.9, 17, 6.5}, "A/V=0.71m-1Q''Hzul=81.62kWh/(m2.a)"},
        {5, {0, 4.75, 17.2, 5.2}, "WärmeübertragendeUmfassungsflächeA=800.00m2"},
        {5, {0, 6.45, 17.2, 6.9}, "Jahres-Transmissionswärmebedarf(insgesamt)QT=11706.60kWh/a"},
        {5, {0, 9.2, 17.2, 9.9}, "0.67m-1Q'Tzul=13.72kWh/(m3.a)Q'T=9.76kWh/(m3.a)"},
        {6, {6.5, 3.55, 17, 4.0}, "88.000.5501.00"},
        {6, {6.5, 7.15, 17, 7.6}, "240.000.9000.37"},
        {7, {5.4, 9.1, 17, 9.6}, "F4(Süd)12.901.40018.06*10.84"},
        {7, {9, 14.7, 17, 15.2}, "0.9.QT=84.∑fi.ki.Ai.0.9=+9383.47kWh/a"},
        {7, {6.6, 16.85, 14.2, 17.35}, "+0.46.gF.275.AF2,W=564.70kWh/a"},
        {7, {0, 15.2, 17, 15.7}, "3.Lüftungswärmebedarf:0.9.QL=18.28.V.fL.0.9=+8423.42kWh/a"},
        {7, {0, 18.4, 17, 18.925}, "∑QS=-2710.25kWh/a"},
        {7, {0, 19.45, 17, 19.975}, "Gebäudeallgemein:QI=8.V=-5120.00kWh/a"},
        {7, {9, 20.5, 17, 21.0}, "vorh.QH=0.9.QT+0.9.QL-QS-QI=9976.64kWh/a"},
        {7, {0, 21.05, 14.2, 21.5}, "A/V=452.10/640.00=0.71m-1"},
        {7, {2.1, 21.55, 14.2, 22.05}, "vorh.Q''H=QH/V/0.329976.64/640.00/0.3248.71kWh"},
        {7, {7.1, 22.1, 14.2, 22.6}, "(13.82+17.32.0.71)/0.32<81.62m2a"},
        {8, {5.4, 10.7, 17, 11.2}, "G1240.000.900216.000.3779.92"},
        {8, {0, 15.2, 14.2, 15.8}, "A/V=800.00/1200.00=0.67m-1"},
        {8, {2.1, 15.8, 14.2, 16.3}, "vorh.Q'T=QT/V11706.60/1200.009.76kWh"},
        {8, {7, 16.3, 14.2, 16.8}, "(3.0+16.0.0.67)<13.72m3a"},
    };
    const std::vector<CVodeRecord> records = ExampleRecords();
    for (const Case& c : cases) EXPECT_EQ(Reading(SheetOf(records.at(c.sheet)), c.box), c.reading);
}

TEST(Sheets, NoTextRunsAcrossALineOrAnotherText) {
    // The example shows usual contents, the widest records the tightest fit; numbers 1 to 9 in the
    // trace are the example's sheets and 10 to 12 the widest ones.
    for (int number = 1; const CVodeRecord& record : Joined({ExampleRecords(), WidestRecords()})) {
        SCOPED_TRACE(number++);
        const Picture sheet = SheetOf(record);
        EXPECT_THAT(OverlappingTexts(sheet), IsEmpty());
        for (const TextMark& mark : sheet.texts) {
            const ZDRECT ink = InkOf(mark);
            EXPECT_LE(ink.x2, CVodeFormSymbol::kTextWidth) << mark.text;
            for (const PathMark& path : sheet.paths) {
                // Takes a path segment by segment, since the box around a whole path could cover
                // texts that none of its lines touch.
                for (std::size_t i = 1; i < path.points.size(); ++i) {
                    const ZDRECT line = ZDRECT::Around(std::span(path.points).subspan(i - 1, 2));
                    // The comparisons are strict, so a text may touch a line: ink that ends at 500
                    // beside a line at 500 passes. For a slanted segment the box is larger than
                    // the line, which makes the check stricter there.
                    EXPECT_FALSE(line.x1 < ink.x2 && ink.x1 < line.x2 && line.y1 < ink.y2 && ink.y1 < line.y2)
                        << mark.text;
                }
            }
        }
    }
}

TEST(Sheets, BlankFormsHoldNoValueAndNoCross) {
    for (const CVodeRecord& record : BlankRecords()) {
        const Picture sheet = SheetOf(record);
        EXPECT_THAT(CrossesOn(sheet), IsEmpty());
        // Values are set in the Mono face and the forms' own wording in Sans, so a single Mono
        // text would be a value on a blank form.
        for (const TextMark& mark : sheet.texts) EXPECT_EQ(mark.font.face, FontFace::Sans) << mark.text;
    }
}

TEST(Sheets, EachMarkCrossesItsOwnBox) {
    // Each record has just one flag set. The expected corner is in hundredths of a centimetre, so
    // 1420, 2155 means 14.2 cm across and 21.55 cm down.
    const std::pair<CVodeRecord, std::pair<long, long>> cases[] = {
        {CVodeNachweisNormal{.m_bStreichen = true}, {1420, 2155}},
        {CVodeNachweisNiedrig{.m_bStreichen = true}, {1420, 1580}},
        {CVodeBedarfsausweisSeite1{.m_bWohnflaeche = true}, {20, 1215}},
        {CVodeBedarfsausweisSeite1{.m_bHauptnutzflaeche = true}, {880, 1215}},
        {CVodeBedarfsausweisSeite1{.m_bBilanz1 = true}, {930, 2315}},
        {CVodeBedarfsausweisSeite1{.m_bBilanz2 = true}, {1380, 2315}},
        {CVodeBedarfsausweisSeite2{.m_bGlasvorbau = true}, {20, 1650}},
        {CVodeBedarfsausweisSeite2{.m_bLueftungMitWRG = true}, {880, 1650}},
        {CVodeBedarfsausweisSeite2{.m_bBuero = true}, {20, 1840}},
        {CVodeBedarfsausweisSeite2{.m_bLueftungOhneWRG = true}, {880, 1840}},
    };
    // Matching the whole list also rules out a second cross elsewhere on the sheet.
    for (const auto& [record, corner] : cases) EXPECT_THAT(CrossesOn(SheetOf(record)), ElementsAre(corner));
}

TEST(Sheets, TheVentilationNoteIsItalicAndStressesItsConditions) {
    CVodeLueftung note(0);
    std::vector<std::string> upright;
    std::vector<std::string> underlined;
    for (const TextMark& mark : Drawn(note).texts) {
        // The note is italic apart from its two symbols, so the exceptions are collected; that
        // keeps the expected list short.
        if (!mark.font.italic) upright.push_back(mark.text);
        if (mark.font.underline) underlined.push_back(mark.text);
    }
    EXPECT_THAT(upright, ElementsAre("η", "η"));
    EXPECT_THAT(underlined, ElementsAre("nicht", "nicht", "mit", "ohne", "mit"));
}

TEST(Sheets, OnlyTheirOwnTextsAreItalicOrUnderlined) {
    // The note's italic texts are taken from the note drawn alone and then expected again on the
    // eighth sheet, which contains it.
    CVodeLueftung note(0);
    std::vector<std::string> ventilation;
    for (const TextMark& mark : Drawn(note).texts) {
        if (mark.font.italic) ventilation.push_back(mark.text);
    }
    const std::vector<std::string> none;
    const std::vector<std::string> summary = {"maximal", "zulässiger", "vorhandener",
                                              "maximal", "zulässiger", "vorhandener"};
    // In the order of the blank forms.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> expected = {
        {none, none},
        {none, {"ohne", "mit"}},
        {none, summary},
        {none, summary},
        {{"Die folgenden Angaben sind freigestellt:"}, none},
        {none, {"Maximal zulässiger", "berechneter"}},
        {none, none},
        {ventilation, {"nicht", "nicht", "mit", "ohne", "mit"}},
        {{"** Bauteilspezifischer Abminderungsfaktor für Grundfläche", "gegen Erdreich nach folgender Gleichung:"},
         none},
    };
    const std::vector<CVodeRecord> records = BlankRecords();
    // Has to end the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::vector<std::string> italic;
        std::vector<std::string> underlined;
        for (const TextMark& mark : SheetOf(records[i]).texts) {
            if (mark.font.italic) italic.push_back(mark.text);
            if (mark.font.underline) underlined.push_back(mark.text);
        }
        // The order does not matter but the number does: a word listed twice must be marked
        // exactly twice.
        EXPECT_THAT(italic, testing::UnorderedElementsAreArray(expected[i].first)) << "sheet " << i + 1;
        EXPECT_THAT(underlined, testing::UnorderedElementsAreArray(expected[i].second)) << "sheet " << i + 1;
    }
}

TEST(Sheets, MeasuringAgainChangesNothing) {
    CVodeNachweisBlatt proof(50, std::get<CVodeNachweisNormal>(ExampleRecords().at(7)));
    const Picture first = Drawn(proof);
    // Drawn runs a second time on the same object. A position that added up from one measurement
    // to the next would show here as a shifted picture.
    EXPECT_TRUE(Drawn(proof) == first);
    // The sheet keeps the top of 50 it was given and spans the full width of 1700.
    EXPECT_EQ(proof.GetExtent(), (ZDRECT{0, 50, 1700, 2260}));
}

}  // namespace
}  // namespace warm
