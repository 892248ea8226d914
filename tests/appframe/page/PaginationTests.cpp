/*
 * Lays out whole sample documents and reads the pages back, to check where they break, what stays
 * together and what is repeated. A test adds sections to a SampleDocument, calls Layout and looks
 * up texts with PageOf and MarkOf, so texts whose place matters need wording of their own. Several
 * tests put a filler of changing height in front, because a fault in breaking shows only when the
 * page ends at an unlucky spot. Positions are in tenths of a millimetre with y pointing down, so
 * "above" means a smaller y.
 */
#include "appframe/core/Format.h"
#include "tests/appframe/page/Helpers.h"

namespace {

using namespace appframe;
using namespace testsupport;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The sizes are centimetres on paper because the area keeps its scale of 1 : 100, at which one
// drawing unit comes out as 1 cm. The lambda holds copies, so it does not depend on this call's
// parameters.
void AddDrawing(SampleDocument& sample, std::string headline, double widthCm, double heightCm) {
    sample.Add(std::move(headline), [=](ZViewBase& view, int section) {
        view.NewArea<ZElement2DArea>(section).Input(1, Diagonal(widthCm, heightCm));
    });
}

TEST(Pages, LongTableRepeatsItsHeadAndKeepsEachValueWithItsOrigin) {
    // The filler shifts the breaks through every place in a pair of rows.
    for (double filler : {1.0, 1.2, 1.4, 1.6, 1.8}) {
        SampleDocument sample;
        AddDrawing(sample, "Füller", 1, filler);
        sample.AddForceTable(270);
        const DocumentLayout& layout = sample.Layout();

        ASSERT_GT(layout.pages.size(), 3u);
        ExpectWellSet(layout);
        for (int number = 1; const Page& page : layout.pages) {
            const std::string pageNumber = Format("Seite %d von %d", number++, layout.pages.size());
            // The head of the table and the page's own header and number have to appear on each
            // page, not just on the first.
            EXPECT_THAT(TextsOf(page.picture),
                        testing::IsSupersetOf(Texts{"Maximale Werte", "Pos. 7 Hallenstütze", "Probe 1.0", pageNumber}));
        }
        const Texts texts = TextsOf(layout);
        // The 270 rows form 135 pairs. A count of 1 shows that no row was lost or set twice at a
        // break, and the equal pages show that no pair was torn apart.
        for (int point = 1; point <= 135; ++point) {
            EXPECT_EQ(std::ranges::count(texts, Format("P%d", point)), 1);
            EXPECT_EQ(PageOf(layout, Format("P%d", point)), PageOf(layout, Format("%d/-", point)));
        }
    }
}

// A document for each height of a drawing before the rest, in steps of a quarter [cm].
template <class Check>
void AfterEveryFiller(double from, double to, Check check) {
    // The end is excluded: from 17 to 24 makes 28 documents. The step 0.25 is exact in binary, so
    // the sum does not drift. The check receives a document that holds just the filler; it adds
    // the rest and calls for the layout itself.
    for (double filler = from; filler < to; filler += 0.25) {
        SCOPED_TRACE(filler);
        SampleDocument sample;
        AddDrawing(sample, "Füller", 1, filler);
        check(sample);
    }
}

TEST(Pages, HeadlinesCaptionsAndNotesStayWithTheirContent) {
    AfterEveryFiller(17, 24, [](SampleDocument& sample) {
        sample.Add("Überschrift", [](ZViewBase& view, int section) {
            auto& table = view.NewArea<ZTableArea>(section);
            table.InputHeadCell(1, 1, 1, 2, "Kopf", CellFormat::Left);
            table.InputCell(1, 1, "Zeile");
            view.NewArea<ZTableArea>(section).InputCell(1, 1, "Fußnote");
        });
        sample.Add("Bild", [](ZViewBase& view, int section) {
            view.NewArea<ZElement2DArea>(section).Input(0, Caption("Vorspann"));
            view.NewArea<ZElement2DArea>(section).Input(1, Diagonal(1, 1));
            view.NewArea<ZElement2DArea>(section).Input(0, Caption("Legende"));
            // Left empty on purpose: an area without content must not upset the layout at the end
            // of a section.
            view.NewArea<ZElement2DArea>(section);
        });
        const DocumentLayout& layout = sample.Layout();
        ExpectWellSet(layout);
        // Content is set in order, so when the headline and the last note share a page, everything
        // between them is on it too.
        EXPECT_EQ(PageOf(layout, "Überschrift"), PageOf(layout, "Fußnote"));
        EXPECT_EQ(PageOf(layout, "Bild"), PageOf(layout, "Legende"));
    });
}

TEST(Pages, GroupOfRowsLongerThanAPageBreaksAtFullSize) {
    SampleDocument sample;
    sample.AddTable("Kombinationen", [](ZTableArea& table) {
        // Only row 1 has an entry in the first column, so all 201 rows belong to one group, which
        // cannot be kept whole.
        table.InputCell(1, 1, "1");
        for (int row = 1; row <= 201; ++row) table.InputCell(row, 2, Format("Last %d", row));
    });
    const DocumentLayout& layout = sample.Layout();
    ExpectWellSet(layout);
    // The group starts right here instead of being pushed to a fresh page, which would not hold it
    // either.
    EXPECT_EQ(PageOf(layout, "Last 1"), 0);
    // The font of the last row shows that the group was broken and not shrunk to fit.
    EXPECT_EQ(MarkOf(layout.pages.back(), "Last 201").font, FontTable{}[FontIndex::Body]);
}

TEST(Pages, ContinuedTablesRepeatTheHeadThatStandsAboveThem) {
    SampleDocument sample;
    sample.Add("Bemessung", [](ZViewBase& view, int section) {
        view.NewArea<ZTableArea>(section).InputHeadCell(1, 1, 1, 1, "Lage", CellFormat::Left);
        for (int i = 0; i < 20; ++i) {
            auto& values = view.NewArea<ZTableArea>(section);
            values.SetTableTyp(TableKind::Continued);
            // Each of these tables consists of a head cell four lines high. They have heads of
            // their own, yet the one to repeat on the second page is "Lage" from the table above
            // them, and once for all of them together.
            values.InputHeadCell(1, 1, 4, 1, "1\n2\n3\n4", CellFormat::Left);
        }
    });
    const DocumentLayout& layout = sample.Layout();
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_EQ(std::ranges::count(TextsOf(layout.pages[1].picture), "Lage"), 1);
}

// The design of a column: one head over the rows of three places, each followed by its notes.
void AddDesign(SampleDocument& sample, int notesAtHead, int notesElsewhere) {
    sample.Add("Bemessung", [=](ZViewBase& view, int section) {
        // Returns a pointer because a lambda without a stated return type would return a copy of
        // the area, and the cells would never reach the view. The fixed widths make the columns of
        // the separate tables line up.
        const auto newTable = [&] {
            auto& table = view.NewArea<ZTableArea>(section);
            for (int column : {1, 2}) table.SetTableColumnWidth(column, 3);
            return &table;
        };
        newTable()->InputHeadCell(1, 1, 2, 2, "Lage", CellFormat::Left);
        for (const char* place : {"Kopf", "Extrem", "Fuß"}) {
            // Lets the notes of the first place outgrow a page while those of the others stay
            // short.
            const int notesPerPlace = place == std::string_view("Kopf") ? notesAtHead : notesElsewhere;
            auto& row = *newTable();
            row.SetTableTyp(TableKind::Continued);
            row.InputCell(1, 1, place);
            row.InputCell(1, 2, "1.00");
            // The notes are a table of their own, not a continued one, so they stand between one
            // row and the next that relies on the same head.
            auto& notes = view.NewArea<ZTableArea>(section);
            for (int line = 1; line <= notesPerPlace; ++line) notes.InputCell(line, 1, Format("%s %d", place, line));
        }
    });
}

TEST(Pages, NotesStayWithTheRowTheyFollowAndEveryRowHasItsHeadAbove) {
    AfterEveryFiller(10, 30, [](SampleDocument& sample) {
        AddDesign(sample, 3, 3);
        const DocumentLayout& layout = sample.Layout();
        ExpectWellSet(layout);
        for (const char* place : {"Kopf", "Extrem", "Fuß"}) {
            const int page = PageOf(layout, place);
            // MarkOf throws if the head is missing from this page, so the comparison also proves
            // that it is there.
            EXPECT_LT(MarkOf(layout.pages[page], "Lage").start.y, MarkOf(layout.pages[page], place).start.y);
            for (int line = 1; line <= 3; ++line) EXPECT_EQ(PageOf(layout, Format("%s %d", place, line)), page);
        }
    });
}

TEST(Pages, RowOnAPageThatNotesLongerThanAPageOpenedHasItsHeadAbove) {
    int pagesOpenedByNotes = 0;
    for (int notes = 60; notes < 240; notes += 5) {
        SCOPED_TRACE(notes);
        SampleDocument sample;
        AddDesign(sample, notes, 2);
        const DocumentLayout& layout = sample.Layout();
        ExpectWellSet(layout);
        const int page = PageOf(layout, "Extrem");
        // Two cases are passed over: the notes fitted on the first page, or the row was moved to a
        // page that no longer holds the last note. What remains is a page that begins with notes,
        // which need no head, and continues with a row that does.
        if (page == 0 || PageOf(layout, Format("Kopf %d", notes)) != page) continue;
        ++pagesOpenedByNotes;
        const Page& extreme = layout.pages[page];
        EXPECT_EQ(std::ranges::count(TextsOf(extreme.picture), "Lage"), 1);
        // The expected order from top to bottom is the rest of the notes, the head, then the row.
        // A head at the top of the page would stand over the notes instead.
        EXPECT_LT(MarkOf(extreme, Format("Kopf %d", notes)).start.y, MarkOf(extreme, "Lage").start.y);
        EXPECT_LT(MarkOf(extreme, "Lage").start.y, MarkOf(extreme, "Extrem").start.y);
    }
    // Without this the test would pass even if the loop had skipped every case.
    EXPECT_GT(pagesOpenedByNotes, 0);
}

TEST(Pages, EveryPageOfATableShowsItsHeadOnce) {
    for (TableKind kind : {TableKind::Ruled, TableKind::Plain}) {
        SampleDocument sample;
        sample.AddTable("Optionen", [=](ZTableArea& table) {
            table.SetTableTyp(kind);
            table.InputHeadCell(1, 1, 1, 2, "Verfahren", CellFormat::Left);
            for (int row = 1; row <= 150; ++row) {
                table.InputCell(row, 1, Format("Option %d", row));
                table.InputCell(row, 2, "ja");
            }
        });
        const DocumentLayout& layout = sample.Layout();
        ASSERT_GT(layout.pages.size(), 1u);
        // Exactly one: none would mean a page without its head, two a head set again within the
        // page.
        for (const Page& page : layout.pages) EXPECT_EQ(std::ranges::count(TextsOf(page.picture), "Verfahren"), 1);
    }
}

TEST(Pages, HeadOverSeveralTablesIsRepeatedAboveEachOnTheirLaterPages) {
    SampleDocument sample;
    sample.Add("Verformungen", [](ZViewBase& view, int section) {
        const auto newTable = [&] {
            auto& table = view.NewArea<ZTableArea>(section);
            for (int column : {1, 2}) table.SetTableColumnWidth(column, 4);
            return &table;
        };
        // This table has a head and no rows. It belongs over both tables that follow, each with a
        // head of its own below it.
        newTable()->InputHeadCell(1, 1, 1, 2, "Gruppen", CellFormat::Centre);
        for (const char* title : {"Kleinste", "Größte"}) {
            ZTableArea& values = *newTable();
            values.InputHeadCell(1, 1, 1, 2, title, CellFormat::Centre);
            for (int row = 1; row <= 70; ++row) {
                values.InputCell(row, 1, Format("%s %d", title, row));
                values.InputCell(row, 2, "1.00");
            }
        }
        view.NewArea<ZTableArea>(section).InputCell(1, 1, "Anmerkung");
    });
    const DocumentLayout& layout = sample.Layout();
    ASSERT_GE(layout.pages.size(), 3u);
    ExpectWellSet(layout);
    for (const Page& page : layout.pages) {
        const Texts texts = TextsOf(page.picture);
        EXPECT_EQ(std::ranges::count(texts, "Gruppen"), 1);
        for (const char* title : {"Kleinste", "Größte"}) {
            // Either table may be absent from a page, and MarkOf would throw for a title that is
            // not there.
            if (Prints(page, title)) {
                EXPECT_LT(MarkOf(page, "Gruppen").start.y, MarkOf(page, title).start.y);
            }
        }
    }
    // The closing note must not be left alone on a new page.
    EXPECT_EQ(PageOf(layout, "Größte 70"), PageOf(layout, "Anmerkung"));
}

TEST(Pages, OneMetreAtOneToHundredIsTenMillimetres) {
    // The second number is the length on paper in tenths of a millimetre: 1 m at 1 : 25 is 40 mm,
    // hence 400.
    for (const auto& [drawingScale, paperLength] : {std::pair{100.0, 100.0}, {25.0, 400.0}}) {
        // A plain variable for the lambda, since compilers differ over capturing a structured
        // binding.
        const double scale = drawingScale;
        SampleDocument sample;
        sample.Add("", [scale](ZViewBase& view, int section) {
            auto& area = view.NewArea<ZElement2DArea>(section);
            area.SetScale(scale);
            area.Input(1, Diagonal(1, 0));
        });
        EXPECT_NEAR(sample.Layout().pages.at(0).picture.paths.front().Bounds().Width(), paperLength, kRounding);
    }
}

TEST(Pages, DrawingMovesWholeToTheNextPageAtItsScale) {
    SampleDocument sample;
    AddDrawing(sample, "Erste", 5, 15);
    // Each drawing fits a page, but two heights of 15 cm do not fit one together. The second has
    // to move on whole, and its height of 1500 below shows that it was not reduced to fill the
    // space left on the first page.
    AddDrawing(sample, "Zweite", 17.5, 15);
    const DocumentLayout& layout = sample.Layout();
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_TRUE(Prints(layout.pages[1], "Zweite"));
    EXPECT_NEAR(layout.pages[1].picture.paths.front().Bounds().Height(), 1500, kRounding);
    EXPECT_THAT(TextsOf(layout), testing::Not(Contains(HasSubstr("verkleinert"))));
}

TEST(Pages, DrawingTooLargeForAPageIsFittedAndSaysSo) {
    // Too wide, slightly too high, far too high, and so large that rounding or overflow could
    // spoil the fit.
    for (const ZDPOINT size : {ZDPOINT{35, 5}, {5, 25.5}, {5, 60}, {1e7, 3e7}}) {
        SampleDocument sample;
        AddDrawing(sample, "Groß", size.x, size.y);
        const DocumentLayout& layout = sample.Layout();
        ASSERT_EQ(layout.pages.size(), 1u);
        ExpectWellSet(layout);
        const ZDRECT line = layout.pages[0].picture.paths.front().Bounds();
        EXPECT_NEAR(line.Width() / line.Height(), size.x / size.y, kRounding);
        // At full size one unit is 100 wide, so width divided by units is already the percentage:
        // a 35 cm drawing set 17.5 cm wide gives 1750 / 35 = 50.
        EXPECT_THAT(TextsOf(layout), Contains(HasSubstr(Format("auf %.3g %% verkleinert", line.Width() / size.x))));
    }
}

// Notes the scales that it is measured at, then disturbs the context's and pushes its elements aside.
class RestlessSymbol : public ZSymbol {
public:
    void MinMax(ZGraphics& graphics) override {
        // Records two numbers for each measurement, first the context's scale and then the
        // symbol's own.
        scales.insert(scales.end(), {graphics.GetScale(), GetScale()});
        // Whoever measures the next symbol with this context gets 7 unless the scale is set again.
        graphics.SetScale(7);
        // Each further measurement shifts the elements by one more unit, so measuring twice
        // becomes visible in the result.
        Move({1, 0});
    }

    std::vector<double> scales;
};

TEST(Pages, AreaSetsItsScaleBeforeEveryMeasurement) {
    ZElement2DArea area;
    ASSERT_TRUE(area.SetScale(50));
    // A refused scale must leave the 50 in force, as the recorded values below confirm.
    EXPECT_FALSE(area.SetScale(0));
    std::vector<const RestlessSymbol*> symbols;
    for (int type : {0, 1}) {
        auto symbol = std::make_unique<RestlessSymbol>();
        symbol->Append<ZGraphicsElementLine>(0, 0, 1, 0);
        // Taken before the area receives the symbol; the pointer stays usable because the area
        // outlives the checks.
        symbols.push_back(symbol.get());
        area.Input(type, std::move(symbol));
    }
    const std::vector<Block> blocks = area.Typeset({PlainMeasurer::Instance(), FontTable{}, 1750});
    // Two entries for each symbol mean one measurement each, and both show 50 although the first
    // symbol left the context at 7.
    for (const RestlessSymbol* symbol : symbols) EXPECT_THAT(symbol->scales, ElementsAre(50, 50));
    // One unit at 1 : 50 is 2 cm, or 200.
    EXPECT_NEAR(blocks.at(0).picture.Bounds().Width(), 200, kRounding);
}

TEST(Pages, FormsTakeASheetEachAtAbsolutePositionsAndAreArrangedOnce) {
    SampleDocument sample;
    sample.Add("", [](ZViewBase& view, int section) {
        for (const char* text : {"Muster A", "Muster B"}) {
            auto symbol = std::make_unique<RestlessSymbol>();
            symbol->Append<ZGraphicsElementTextU>(2, 25, text, Font{}, TextAlign::LeftBaseline);
            view.NewArea<ZSymbol2DArea>(section).Input(std::move(symbol));
        }
    });
    // The result is not needed; this run makes the forms get arranged before the section is set
    // again.
    sample.Layout();
    sample.view.NewArea<ZTableArea>(0);  // has the section set a second time

    const DocumentLayout& layout = sample.view.GetLayout();
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_THAT(TextsOf(layout), ElementsAre("Muster A", "Muster B"));
    // The text was put at x = 2 and moved once by 1, which gives 300. Arranging it again in the
    // second run would have made it 400.
    EXPECT_EQ(MarkOf(layout.pages[1], "Muster B").start, (ZDPOINT{250 + 300, 200 + 2500}));
}

TEST(Pages, LayingOutTwiceGivesTheSamePages) {
    SampleDocument sample;
    sample.AddEveryElement();
    sample.AddForceTable(270);
    // A copy, because with a reference the comparison below could be between a layout and itself.
    const DocumentLayout first = sample.Layout();
    ExpectWellSet(first);
    EXPECT_TRUE(first == sample.Layout());
}

}  // namespace
