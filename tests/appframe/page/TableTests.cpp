/*
 * Checks how a table area turns cells, head cells and column settings into text marks placed on a
 * page. The first test asks a ZTableArea directly; the others fill one through PageWith and then
 * look up marks by their text to compare coordinates. Widths are given in centimetres but page
 * positions come back in tenths of a millimetre, so a width of 3 appears as 300. Expected x
 * positions add up the left margin, column widths and cell spacing.
 */
#include "tests/appframe/page/Helpers.h"

namespace {

using namespace appframe;
using namespace testsupport;
using testing::ElementsAre;

constexpr double kLeftMargin = 250;

// Returns a copy of the first page, because the sample and its layout end with this function;
// anything that ran on to a second page would not be seen.
Page PageWith(std::function<void(ZTableArea&)> fill) {
    SampleDocument sample;
    sample.AddTable("Tabelle", std::move(fill));
    ExpectWellSet(sample.Layout());
    return sample.view.GetLayout().pages.at(0);
}

TEST(Table, GrowsToWhatIsWrittenAndKeepsTheLastText) {
    ZTableArea table;
    // Row first, then column, both counted from 1. Writing row 3 creates rows 1 and 2 with empty
    // texts.
    table.InputCell(3, 2, "alt");
    table.InputCell(3, 2, "neu");
    // The span runs from row 1, column 1 to row 2, column 3, so it alone raises the column count
    // to 3.
    table.InputHeadCell(1, 1, 2, 3, "alt", CellFormat::Centre);
    table.InputHeadCell(1, 1, 2, 3, "Kopf", CellFormat::Centre);

    EXPECT_THAT(ColumnOf(table, 2), ElementsAre("", "", "neu"));
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.GetHeadCell(2, 3), "Kopf");
    EXPECT_THAT(TextsOf(table), ElementsAre("Kopf", "neu"));
    EXPECT_THROW(table.InputCell(0, 1, "x"), std::out_of_range);
    EXPECT_THROW(table.InputHeadCell(2, 1, 1, 1, "x", CellFormat::Left), std::out_of_range);
}

TEST(Table, FormatsAlignWithinColumnsOfWidthPlusSpacing) {
    const Page page = PageWith([](ZTableArea& table) {
        // Adds 20 units left and 30 right of each text, so the columns are 350, 450 and 250 wide
        // and start at offsets 0, 350 and 800.
        table.SetTableDifference(0.2, 0.3, 0, 0);
        table.SetColumn(1, 3, "", CellFormat::Left);
        table.SetColumn(2, 4, "", CellFormat::Centre);
        table.SetColumn(3, 2, "", CellFormat::Right);
        table.InputCell(1, 1, "links");
        table.InputCell(1, 2, "Mitte");
        table.InputCell(1, 3, "rechts");
        table.InputHeadCell(1, 2, 1, 3, "über beiden", CellFormat::Centre);
    });
    const auto middle = [&](const char* text) {
        return MarkOf(page, text).Bounds().x1 + MarkOf(page, text).metrics.width / 2;
    };
    EXPECT_NEAR(MarkOf(page, "links").Bounds().x1, kLeftMargin + 20, kRounding);
    EXPECT_NEAR(middle("Mitte"), kLeftMargin + 350 + 20 + 200, kRounding);
    EXPECT_NEAR(MarkOf(page, "rechts").Bounds().x2, kLeftMargin + 350 + 450 + 220, kRounding);
    EXPECT_NEAR(middle("über beiden"), kLeftMargin + (370 + 1020) / 2.0, kRounding);
}

TEST(Table, DecimalPointsStandUnderOneAnother) {
    // Split at the decimal point, so that the width of the first part gives the point's place. The
    // entry 77 has none and must align as if one followed its last digit.
    const std::pair<std::string, std::string> numbers[] = {
        {"-1234", ".5"}, {"0", ".40 a)"}, {"d1) 12", ".30"}, {"1", ".00e+06"}, {"77", ""}};
    const Page page = PageWith([&](ZTableArea& table) {
        table.SetColumn(1, 5, "000.00", CellFormat::Decimal);
        for (int row = 1; const auto& [whole, rest] : numbers) table.InputCell(row++, 1, whole + rest);
    });
    std::vector<double> points;
    for (const auto& [whole, rest] : numbers) {
        const TextMark& mark = MarkOf(page, whole + rest);
        points.push_back(mark.start.x + PlainMeasurer::Instance().Measure(whole, mark.font).width);
    }
    EXPECT_THAT(points, testing::Each(testing::DoubleNear(points[0], kRounding)));
}

TEST(Table, SampleTextWidensAColumn) {
    const Page page = PageWith([](ZTableArea& table) {
        table.SetTableColumnWidth(1, 0.5, "0000000000");
        table.InputCell(1, 2, "daneben");
    });
    // Ten digits of 0.556 x 3.2 mm, and a millimetre at each side of a cell.
    EXPECT_NEAR(MarkOf(page, "daneben").start.x, kLeftMargin + 177.92 + 30, kRounding);
}

TEST(Table, RowsGrowSoThatNoCharacterIsLostOrLeavesItsColumn) {
    const std::string prose = "Mindestbewehrung nach Auswahl ist kleiner als\ndie nach der Norm";
    const std::string word = "Überlängenbezeichnung_ohne_Leerzeichen_äöüäöüäöü";
    const Page page = PageWith([&](ZTableArea& table) {
        for (int column : {1, 2, 3}) table.SetTableColumnWidth(column, 2);
        table.InputCell(1, 1, prose);
        table.InputCell(1, 2, word);
        table.InputCell(1, 3, "-123456789.00");
        table.InputCell(2, 1, "danach");
    });
    std::string columns[3];
    for (const TextMark& mark : page.picture.texts) {
        // Leaves out what stands at or above the table title, and the marker word that shows where
        // the second row begins.
        if (mark.start.y <= MarkOf(page, "Tabelle").start.y || mark.text == "danach") continue;
        if (mark.start.y < MarkOf(page, "danach").start.y)
            columns[static_cast<int>(mark.start.x - kLeftMargin) / 200] += mark.text;
        EXPECT_LE(mark.metrics.width, 180 + kRounding) << mark.text;
    }
    std::erase(columns[0], ' ');
    EXPECT_EQ(columns[0], "MindestbewehrungnachAuswahlistkleineralsdienachderNorm");
    EXPECT_EQ(columns[1], word);
    EXPECT_TRUE(Prints(page, "-123456789.00")) << "a number is condensed, not cut";
}

TEST(Table, SpannedHeadCellsMakeRoomAndSitAtTopMiddleOrBottom) {
    const Page page = PageWith([](ZTableArea& table) {
        // Lines a, b and c supply the reference heights for the top, middle and bottom of the
        // three spanned rows.
        table.InputHeadCell(1, 1, 3, 1, "a\nb\nc", CellFormat::Left);
        table.InputHeadCell(1, 2, 3, 2, "oben", CellFormat::Left);
        table.InputHeadCell(1, 3, 3, 3, "Mitte", CellFormat::Centre | CellFormat::Middle);
        table.InputHeadCell(1, 4, 3, 4, "unten", CellFormat::Right | CellFormat::Bottom);
        table.InputCell(1, 1, "Wert");
    });
    EXPECT_NEAR(MarkOf(page, "oben").start.y, MarkOf(page, "a").start.y, kRounding);
    EXPECT_NEAR(MarkOf(page, "Mitte").start.y, MarkOf(page, "b").start.y, kRounding);
    EXPECT_NEAR(MarkOf(page, "unten").start.y, MarkOf(page, "c").start.y, kRounding);
    EXPECT_GT(MarkOf(page, "Wert").Bounds().y1, MarkOf(page, "c").Bounds().y2);
}

TEST(Table, WiderThanThePageIsNarrowed) {
    const Page page = PageWith([](ZTableArea& table) {
        // Asks for 3000 units, which do not fit; the narrowed table ends at 2000 and its text 10
        // units earlier.
        table.SetColumn(1, 15, "", CellFormat::Left);
        table.SetColumn(2, 15, "", CellFormat::Right);
        table.InputCell(1, 2, "Rand");
    });
    EXPECT_NEAR(MarkOf(page, "Rand").Bounds().x2, 2000 - 10, kRounding);
    EXPECT_EQ(MarkOf(page, "Rand").font, FontTable{}[FontIndex::Body]);
}

TEST(Table, AbsentNotesLeaveNoGapAndNoRules) {
    const auto notesInRows = [](int first, int second) {
        return PageWith([=](ZTableArea& table) {
            table.InputCell(first, 1, "d)  eine Fußnote");
            table.InputCell(second, 1, "g)  eine zweite");
        });
    };
    // Comparing whole pages shows that the empty rows 1 and 3 to 6 take up no height.
    EXPECT_EQ(notesInRows(2, 7), notesInRows(1, 2));
    EXPECT_EQ(notesInRows(1, 2).picture.paths.size(), PageWith([](ZTableArea&) {}).picture.paths.size());
}

}  // namespace
