/*
 * Checks what the result sections print: combinations, internal forces, deflections, design and
 * diagrams, for the general method and the model column. A test builds a column, calculates it,
 * and composes a section, whose tables are then read back as texts. Many tests overwrite the
 * calculated results in between with values that are easy to recognise, which works because
 * composing reads the document anew; calculating again would replace them. Other tests follow the
 * state of the calculation instead, from valid through invalidated to failed, and check where the
 * failure or the findings are printed.
 */
#include "colapp/graphics/diagrams/ResultSymbols.h"
#include "colapp/model/results/Finding.h"
#include "resources/colinput/Calculation.h"
#include "tests/colapp/document/PrintedTest.h"

using namespace appframe;
using namespace testsupport;

namespace colapp {
namespace {

using namespace section;
using enum LoadKind;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr char kMinima[] = "M I N I M A L E   W E R T E";
constexpr char kMaxima[] = "M A X I M A L E   W E R T E";

using ResultSections = PrintedTest;

// After a failed calculation the first of them says so instead.
void ExpectHeadlinesOnly(PrintedCalculation& pages, bool failed = false) {
    // The sections are refreshed first, so the check sees what would be printed now and not tables
    // composed earlier. Sections before kFirstResult show input and are passed over.
    pages.RefreshSections();
    for (int number : pages.GetShownSections()) {
        if (number < kFirstResult) continue;
        EXPECT_NE(HeadlineOf(pages, number), "") << number;
        EXPECT_EQ(HasContent(pages, number), failed && number == kFirstResult) << number;
    }
}

TEST_F(ResultSections, ResultsOfAnEarlierInputAreNeverPrinted) {
    // The second round replaces the column in the same document, so it also starts from the
    // invalidated failure that the first round left behind.
    for (bool model : {false, true}) {
        (model ? ModelColumn() : Cantilever().Segment(5, 4))
            .Permanent()
            .Load(VertikalLast, {500})
            .Load(HorizontalLast, {10, 0})
            .Finish();
        Calculate();
        // HasContent composes nothing itself, so the tables found here were already composed when
        // Calculate returned.
        for (int number : pages.GetShownSections()) {
            if (number >= kFirstResult) {
                EXPECT_TRUE(HasContent(pages, number)) << number;
            }
        }

        // The load is written straight into its values, so the results have to be invalidated by
        // hand. 1e6 in place of 500 is what makes the next calculation fail.
        ColumnLoads(document.GetLoadManager()).front()->Values()[0] = 1e6;
        document.InvalidateResults();
        ExpectHeadlinesOnly(pages);

        // The fixture's own Calculate asserts success and cannot be used for a run that has to
        // fail.
        ASSERT_EQ(column.Calculate(), RunEnd::Failed);
        ExpectHeadlinesOnly(pages, true);
        const Texts failure = TextsOfTable(kFirstResult, 0);
        EXPECT_THAT(failure, Contains(LoadText(text::PrintedCalculationFailed)));
        EXPECT_THAT(failure, Contains(document.GetCalcMessage()));
        // Where the user leaves the combinations out, the next result section on paper says it.
        pages.TakeOutSection(kCombinations, true);
        // Taking a section out does not by itself move the message; the refresh composes the
        // sections anew for those now shown.
        pages.RefreshSections();
        const std::vector<int> shown = pages.GetShownSections();
        // find_if is dereferenced at once, which needs at least one shown section after the
        // combinations.
        const int next = *std::ranges::find_if(shown, [](int number) { return number > kCombinations; });
        EXPECT_THAT(TextsOfTable(next, 0), Contains(LoadText(text::PrintedCalculationFailed))) << next;
        // Put back before storing, so that the reopened document shows the message in the first
        // result section again, as ExpectHeadlinesOnly expects.
        pages.TakeOutSection(kCombinations, false);

        // The failure and its message are part of the stored document: the reopened one has not
        // been calculated, yet prints the same state.
        PrintedColumn reopened(PlainMeasurer::Instance());
        reopened.document.FromBytes(document.ToBytes());
        ExpectHeadlinesOnly(reopened.pages, true);

        // A change of the input leaves the failure behind as well.
        document.InvalidateResults();
        ExpectHeadlinesOnly(pages);
    }
}

// The findings follow the design, where a checking engineer reads it, or the combinations where no design is printed.
TEST_F(ResultSections, TheFindingsFollowTheDesign) {
    Cantilever().Segment(5, 4).Permanent().Load(VertikalLast, {500}).Finish();  // without any imperfection
    Calculate();
    // The calculation succeeded, and its message carries the finding. The assertion on the size
    // protects findings[0] below.
    const std::vector<Finding> findings = ReadFindings(document.GetCalcMessage());
    ASSERT_EQ(findings.size(), 1U);
    const Texts box{LoadText(text::FindingsToBeCheckedHeading), findings[0].text};
    // The findings are the last table of their section, at index size - 1. The section is composed
    // once for the count and once more for the texts.
    EXPECT_EQ(TextsOfTable(kDesignII, static_cast<int>(Tables(kDesignII).size()) - 1), box);
    EXPECT_THAT(TextsOfTable(kCombinations, static_cast<int>(Tables(kCombinations).size()) - 1), Not(Contains(box[0])));

    // From here on Tables and TextsOfTable must not be called for kDesignII, since Compose shows
    // the section it composes and would undo the hiding. The combinations are therefore updated
    // directly and read as they stand.
    pages.HideSection(kDesignII);
    pages.GetSectionDefinition(kCombinations)->UpdateSection(pages);
    const std::vector<const ZTableArea*> combinations = testsupport::TablesOf(pages, kCombinations);
    EXPECT_EQ(testsupport::TextsOf(*combinations.back()), box);

    // Where the user leaves out both, the first result section that is printed carries them.
    pages.TakeOutSection(kCombinations, true);
    pages.RefreshSections();
    const std::vector<int> shown = pages.GetShownSections();
    // kDesignII is still hidden and the combinations are now taken out, so neither of the usual
    // carriers is left. The section is read as RefreshSections composed it, without Compose.
    const int first = *std::ranges::find_if(shown, [](int number) { return number > kCombinations; });
    const std::vector<const ZTableArea*> printed = testsupport::TablesOf(pages, first);
    ASSERT_FALSE(printed.empty()) << first;
    EXPECT_EQ(testsupport::TextsOf(*printed.back()), box) << first;
}

TEST_F(ResultSections, ModelColumnComposesNothingOfTheGeneralMethod) {
    ModelColumn().Permanent().Load(VertikalLast, {1500}).Finish();
    Calculate();
    // Compose shows these sections although the model column hides them, so the test proves that
    // they stay empty even when asked for. Only 28, 29 and 32 lack a headline as well.
    for (int number : {15, 19, 20, 22, 23, 28, 29, 32}) {
        Compose(number);
        EXPECT_FALSE(HasContent(pages, number)) << number;
        EXPECT_EQ(HeadlineOf(pages, number).empty(), number >= 28) << number;
    }
}

TEST_F(ResultSections, CombinationsListEveryVariantAndSayWhetherTheyWereCalculated) {
    ColumnBuilder builder = ModelColumn();
    builder.Permanent("G").Load(VertikalLast, {500}).LoadCase("Ausbau").Load(VertikalLast, {50});
    builder.Variable("Q").Load(VertikalLast, {100}).Alternative("Q2").Load(VertikalLast, {200}).Finish();
    // SetSelected counts from 0 while the table counts from 1, so this is the combination printed
    // as 1 with "nein". It has to come before Calculate, which decides what is run.
    document.GetCombination().SetSelected(0, false);
    Calculate();
    Rows rows = Body(kCombinations);
    EXPECT_EQ(rows.size(), 19u);
    // The first nine rows are two of combination 1, a separator, and three for each of the two
    // variants of combination 2; the other ten are merely counted. The separator survives Body
    // because its first cell is a blank and not empty. Combination 1 was not calculated and
    // therefore has no variant number.
    rows.resize(9);
    EXPECT_EQ(rows, (Rows{{"1", "nein", "G", "1.00", "G", ""},
                          {"", "", "", "", "Ausbau", ""},
                          {" ", "", "", "", "", ""},
                          {"2", "ja", "G", "1.00", "G", "1"},
                          {"", "", "", "", "Ausbau", ""},
                          {"", "", "Q", "1.50", "Q", ""},
                          {"", "", "G", "1.00", "G", "2"},
                          {"", "", "", "", "Ausbau", ""},
                          {"", "", "Q", "1.50", "Q2", ""}}));
}

// Gives every array a value of its own, so that one in the wrong column or table shows.
void Fill(std::initializer_list<std::pair<ExtremeValues*, ExtremeValues*>> envelopes) {
    // The n-th pair gets -n as minimum and n as maximum, both with combination n. Variant 0 prints
    // as a dash and 2 as itself, so the origin tells minima from maxima too: the seventh pair
    // gives "7/-" and "7/2".
    for (std::int16_t number = 1; auto [minima, maxima] : envelopes) {
        std::ranges::fill(*minima, ZPLR_ExtremeValue{-1.0f * number, number, 0});
        std::ranges::fill(*maxima, ZPLR_ExtremeValue{1.0f * number, number, 2});
        ++number;
    }
}

class GeneralTables : public PrintedTest {
protected:
    void SetUp() override {
        // One division gives two points and two divisions give three, so the column has five
        // points, numbered 0 to 4 in the results.
        Cantilever().Segment(2, 1).Segment(3.5f, 2).Permanent().Load(VertikalLast, {100}).Finish();
        Calculate();
    }
    // The live results of the document, not a copy. A further Calculate overwrites what a test has
    // put there.
    ZPLR_Ergebnisse& Results() { return *document.GetErgebnisse(); }
};

TEST_F(GeneralTables, EveryEnvelopeStandsInItsColumnOverItsOrigin) {
    ZPLR_Ergebnisse& r = Results();
    // The order fixes the numbers expected below: 1 to 5 for the forces of kForcesI, 6 to 10 for
    // those of kForcesII, and 11 to 18 for the deflections.
    Fill({{&r.minN_I, &r.maxN_I},
          {&r.minMx_I, &r.maxMx_I},
          {&r.minMy_I, &r.maxMy_I},
          {&r.minQx_I, &r.maxQx_I},
          {&r.minQy_I, &r.maxQy_I},
          {&r.minN_II, &r.maxN_II},
          {&r.minMx_II, &r.maxMx_II},
          {&r.minMy_II, &r.maxMy_II},
          {&r.minQx_II, &r.maxQx_II},
          {&r.minQy_II, &r.maxQy_II},
          {&r.minWx_I, &r.maxWx_I},
          {&r.minWy_I, &r.maxWy_I},
          {&r.minWx_II, &r.maxWx_II},
          {&r.minWy_II, &r.maxWy_II},
          {&r.minWvx, &r.maxWvx},
          {&r.minWvy, &r.maxWvy},
          {&r.minWkx, &r.maxWkx},
          {&r.minWky, &r.maxWky}});
    // In kDeflectionsII another table stands in front, so its minima begin at index 1.
    const struct {
        int section;
        int minimaTable;
        Texts heads;
        Texts values;
    } cases[] = {{kForcesI, 0, {"N ", "Mx ", "My ", "Qx ", "Qy "}, {"1.00", "2.00", "3.00", "4.00", "5.00"}},
                 {kForcesII, 0, {"N ", "Mx ", "My ", "Qx ", "Qy "}, {"6.00", "7.00", "8.00", "9.00", "10.00"}},
                 {kDeflectionsI, 0, {"Wx ", "Wy "}, {"11.000", "12.000"}},
                 {kDeflectionsII, 1, {"Wx ", "Wy ", "Wvx ", "Wvy "}, {"13.000", "14.000", "15.000", "16.000"}},
                 {kCreepDeflections, 0, {"Wkx ", "Wky "}, {"17.000", "18.000"}}};
    for (const auto& [number, table, heads, values] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Head(number, table, 1)[0], kMinima);
        EXPECT_EQ(Head(number, table + 1, 1)[0], kMaxima);
        const Rows minima = Body(number, table);
        const Rows maxima = Body(number, table + 1);
        // A point takes two rows, the value and below it the origin, so rows 8 and 9 belong to the
        // fifth and last point. Two columns precede the quantities, hence index + 2. The
        // combination is the whole part of the value: "11.000" gives "11", so the origins read
        // "11/-" and "11/2".
        for (std::size_t index = 0; index < values.size(); ++index) {
            const std::string combination = values[index].substr(0, values[index].find('.'));
            EXPECT_THAT(Head(number, table, 2).at(index + 2), testing::StartsWith(heads[index]));
            EXPECT_EQ(minima.at(8).at(index + 2), "-" + values[index]);
            EXPECT_EQ(minima.at(9).at(index + 2), combination + "/-");
            EXPECT_EQ(maxima.at(8).at(index + 2), values[index]);
            EXPECT_EQ(maxima.at(9).at(index + 2), combination + "/2");
        }
    }
}

TEST_F(GeneralTables, SingleRunFillsOneTableWithoutATitle) {
    // With one combination left there is nothing to envelop, so a single table replaces those of
    // minima and maxima. The combination left has the factor 1.00, which is why the axial force
    // below is -100.00 and not -135.00.
    document.GetCombination().SetSelected(1, false);
    Calculate();
    ASSERT_EQ(Tables(kForcesI).size(), 1u);
    EXPECT_THAT(TextsOfTable(kForcesI, 0), Not(Contains(kMaxima)));
    // Segment 1 has one part and two points, "1/oben" and "1/unten". Segment 2 has two parts and
    // three points, beginning again at "1/oben". The empty cells are the origin rows.
    EXPECT_THAT(ColumnOf(*Tables(kForcesI)[0], 2),
                ElementsAre("1/oben", "", "1/unten", "", "1/oben", "", "2/oben", "", "2/unten", ""));
    EXPECT_EQ(Body(kForcesI)[0][2], "-100.00");
    EXPECT_THAT(Head(kDeflectionsII, 0, 1), ElementsAre(" ", "Endg. Verformungen", "Ungew. Ausmitte"));
}

TEST_F(GeneralTables, ReinforcementSaysWhatGoverns) {
    // Index 4 is the last point, the bottom of segment 2, and these tables have one row per point.
    // The fields after the area are the governing flag, the combination and the variant: {1, 2, 0}
    // prints as "mindest." and "2/-", {0, 3, 1} as "erford." and "3/1".
    Results().reinfI[4] = {4.8f, 1, 2, 0};
    Results().reinfII[4] = {{12.345f, 0, 3, 1}, 2.5f, -3.5f, 45};
    EXPECT_THAT(Body(kDesignI).at(4), ElementsAre("2", "2/unten", "2/-", "mindest.", "4.80"));
    EXPECT_THAT(Body(kDesignII).at(4),
                ElementsAre("2", "2/unten", "3/1", "erford.", "12.35", "2.5000", "-3.5000", "45.00"));
}

TEST_F(GeneralTables, DiagramsGetTheirQuantityTheSegmentsAndThePresentScales) {
    // The sections are listed in the order of ResultQuantity, so the counter that starts at 0
    // gives the quantity of each. Inserting a value into the enumeration shifts the rest and needs
    // the same change here.
    for (int quantity = 0; int number : {16, 17, 18, 19, 20, 24, 25, 26, 27, 28, 29, 32}) {
        // The scales are set before composing, because the symbol takes them over when it is made.
        // The reference to it is good until the next Compose.
        pages.GetSectionDefinition(number)->SetScales({50, 0.5});
        Compose(number);
        const auto& diagram = dynamic_cast<const ResultSymbol&>(*SymbolsOf(pages, number).at(0));
        EXPECT_EQ(diagram.GetQuantity(), static_cast<ResultQuantity>(quantity++));
        EXPECT_THAT(diagram.GetSegments(), ElementsAre(DiagramSegment{2, 1}, DiagramSegment{3.5, 2}));
        EXPECT_EQ(diagram.GetScale(), 50);
        EXPECT_EQ(diagram.GetValueScale(), 0.5);
    }
}

TEST_F(ResultSections, StockyColumnHasARegularDesignAndNoSecondOrder) {
    ModelColumn(2.5, EndConditionType::AufAuf)
        .Permanent()
        .Load(VertikalLast, {1000})
        .Load(EndeMomente, {100, 100, 40, 40})
        .Finish();
    Calculate();
    // Without second order there are no additional eccentricities to show, so their table and
    // diagrams are hidden along with the characteristic values.
    for (int number : {21, 24, 25, 26, 27, 30}) EXPECT_TRUE(pages.GetSectionDefinition(number)->IsHidden()) << number;

    const Rows forces = Body(kForcesI);
    // Combination 2 applies 1.35 to the permanent loads: 1000 gives -1350, 100 gives -135 and 40
    // gives -54. The shear forces are not given here and print as dashes, in their origin too.
    EXPECT_THAT(forces[0], ElementsAre("0.00", "-1350.00", "-135.00", "-54.00", "---", "---"));
    EXPECT_THAT(forces[1], ElementsAre("", "2/-", "2/-", "2/-", "-/-", "-/-"));

    // The design lists Msd_y before Msd_x, the reverse of the table of forces, so -54.00 stands
    // before -135.00 in the rows below.
    EXPECT_THAT(Head(kDesignII, 0, 1), ElementsAre("Lage", "Abstand\nz [m]", "komb.\n/var.", "Nsd\n[kN]",
                                                   "Msd_y\n[kNm]", "Msd_x\n[kNm]", "erf. As\n[cm2]"));
    EXPECT_EQ(Tables(kDesignII)[0]->GetHeadRowCount(), 2);
    // Table 0 holds the headings and tables 1 to 3 the places. Body drops empty rows, so index 0
    // finds the row of the place wherever it stands in its table.
    for (int table = 1; const char* place : {"Kopf *)", "Extrem *)", "Fuß *)"}) {
        using testing::_;
        EXPECT_THAT(Body(kDesignII, table++).at(0), ElementsAre(place, _, "2/-", "-1350.00", "-54.00", "-135.00", _));
    }
    // The head stands in body row 1 of its table, the extreme in row 2 and the foot in row 3.
    for (int table = 1; table <= 3; ++table) EXPECT_EQ(Tables(kDesignII).at(table)->GetRowCount(), table);
    // The regular design has no tables of slenderness limits between the places, so the footnotes
    // follow at index 4.
    EXPECT_THAT(TextsOfTable(kDesignII, 4), ElementsAre("*)  aus Regelbemessung"));
}

// A slender column, whose results each test replaces by what it needs.
class ModelTables : public PrintedTest {
protected:
    // Both designs are cleared, and then the buckling design gets 0.002 m2, or 20 cm2, at each
    // place. That exceeds the cleared regular area, so all three places print the buckling design
    // with its limits. Notes and marks appear only where a test sets them.
    void SetUp() override {
        ModelColumn().Permanent().Load(VertikalLast, {1500}).Load(HorizontalLast, {10, 0}).Finish();
        Calculate();
        Results().regularDesign = {};
        Results().bucklingDesign = {};
        for (ZPLR_ModelBewehrungII& design : Results().bucklingDesign) design.As = 0.002f;
    }
    ZPLR_ModelErgebnisse& Results() { return *document.GetModelErgebnisse(); }
    ZPLR_ModelBewehrungII& AtHead() { return Results().bucklingDesign[ZPLR_ModelErgebnisse::kHead]; }
    // After the headings, and the design and the limits of each of the three places.
    Texts Footnotes() { return Tables(kDesignII).size() > 7 ? TextsOfTable(kDesignII, 7) : Texts{}; }
};

TEST_F(ModelTables, EccentricitiesOfTheMinimumMomentAreMarked) {
    ZPLR_ModelErgebnisse& r = Results();
    Fill({{&r.minEoX, &r.maxEoX}, {&r.minE2X, &r.maxE2X}, {&r.minEoY, &r.maxEoY}, {&r.minE2Y, &r.maxE2Y}});
    // No mark is set yet, so there is no third table with a footnote.
    EXPECT_EQ(Tables(kDeflectionsI).size(), 2u);

    r.eoXMinimumMoment.minAtHead = true;
    r.eoYMinimumMoment.maxAtFoot = true;
    r.maxE2X.front() = {};
    // The flags mark single cells: minAtHead touches the minimum of eo_x in the first row,
    // maxAtFoot the maximum of eo_y in the last. The emptied extreme value prints as "---", not as
    // zero.
    EXPECT_THAT(Body(kDeflectionsI, 0)[0], ElementsAre("0.00", "l)  -1.000", "-2.000", "-3.000", "-4.000"));
    EXPECT_THAT(Body(kDeflectionsI, 0)[24], ElementsAre("5.00", "-1.000", "-2.000", "-3.000", "-4.000"));
    EXPECT_THAT(Body(kDeflectionsI, 1)[0], ElementsAre("0.00", "1.000", "---", "3.000", "4.000"));
    EXPECT_THAT(Body(kDeflectionsI, 1)[24], ElementsAre("5.00", "1.000", "2.000", "l)  3.000", "4.000"));
    EXPECT_THAT(TextsOfTable(kDeflectionsI, 2),
                ElementsAre("l)  Ausmitte infolge Biegemoment Nsd*h/20 nach EC2 4.3.5.5.3(2)"));
}

TEST_F(ModelTables, CharacteristicValuesCarryTheirNotes) {
    ZPLR_ModelGeometrie& geometry = *document.GetModelGeometrie();
    geometry.lateralXZ = false;
    geometry.endsYZ->betaByUser = true;
    geometry.endsYZ->slenderness = 140;
    EXPECT_THAT(Head(kDesignI, 0, 1), ElementsAre("", "XZ - Ebene  *)", "YZ - Ebene"));
    EXPECT_THAT(Head(kDesignI, 0, 2), ElementsAre("Stützenenden", "", "Verschieblich"));
    // The column of the XZ plane stays empty because lateral movement is ruled out there. lo is
    // Beta times the length of 5 m: 2.1260 x 5 = 10.63. betaByUser adds the note b) but changes no
    // number.
    EXPECT_EQ(Body(kDesignI), (Rows{{"ka", "", "0.00 a)"},
                                    {"kb", "", "1.00e+10"},
                                    {"Beta", "", "2.1260 b)"},
                                    {"lo     [m]", "", "10.63"},
                                    {"Lambda", "", "140.00 c)"}}));
    EXPECT_THAT(
        TextsOfTable(kDesignI, 1),
        ElementsAre("a) Berechnung erfolgt mit 0.4", "b) Beiwert wurde durch Anwender eingegeben",
                    "c) Höchstwert 140 überschritten", "*) seitliches Ausweichen über Stützenhöhe nicht möglich"));

    // The mark judges the value as it prints.
    geometry.endsYZ->slenderness = 139.9952;
    // At two decimals 139.9952 becomes 140.00 and gets the mark, while 139.9949 below becomes
    // 139.99 and does not.
    EXPECT_EQ(Body(kDesignI).back(), (Texts{"Lambda", "", "140.00 c)"}));
    geometry.endsYZ->slenderness = 139.9949;
    EXPECT_EQ(Body(kDesignI).back(), (Texts{"Lambda", "", "139.99"}));

    // With both planes held, nothing is left to print but the two plane headings, and the notes
    // shrink to the one for *).
    geometry.lateralYZ = false;
    EXPECT_THAT(TextsOfTable(kDesignI, 0), ElementsAre("XZ - Ebene  *)", "YZ - Ebene  *)"));
    EXPECT_EQ(TextsOfTable(kDesignI, 1).size(), 1u);
}

TEST_F(ModelTables, SlendernessCheckPrintsEachMomentOverItsEccentricities) {
    ZPLR_ModelBewehrungII& head = AtHead();
    head.combination = 4;
    head.variant = 2;
    head.Nsd = -900;
    head.aboutX = {
        .Msd = 11, .minimumMoment = true, .e0 = 1, .ea = 2, .e2 = 3, .ec = 4, .creepNote = CreepNote::LimitedToE2};
    head.aboutY = {
        .Msd = 22, .e0 = 1e10, .ea = 6, .e2 = 7, .ec = 8, .creepNote = CreepNote::Negligible, .smallE0 = true};
    head.note = ReinforcementNote::MaximumExceeded;
    head.b = 0.3f;
    head.h = 0.5f;
    Results().bucklingDesign[ZPLR_ModelErgebnisse::kExtreme].aboutX.minimumMoment = true;

    // aboutY prints before aboutX, so 22.00 precedes the marked 11.00. The eccentricities stack in
    // one cell in the order e0, ea, e2, ec, with 1e10 printed as dashes and smallE0 marking e2.
    // The area of 0.002 m2 prints as 20.00, and b and h are turned from metres into centimetres.
    EXPECT_THAT(Head(kDesignII, 1, 1),
                ElementsAre("Kopf", "0.00", "4/2", "-900.00", "22.00", "e)  11.00", "d2) 20.00"));
    EXPECT_THAT(Head(kDesignII, 1, 2), ElementsAre("", "", "", "", "---\n6.00\nf)  7.00\nm)  8.00",
                                                   "1.00\n2.00\n3.00\ng)  4.00", "30.0\n50.0"));
    // Finds the head cell that begins in row 2 of the given column and returns the row it reaches
    // down to, or 0 if there is none.
    const auto lastRowOfBreakdown = [this](int table, int column) {
        for (const auto& cell : Tables(kDesignII).at(table)->GetHeadCells()) {
            if (cell.firstRow == 2 && cell.firstColumn == column) return cell.lastRow;
        }
        return 0;
    };
    // Only the head's breakdown about x reaches down to the last row of the section's dimensions.
    EXPECT_EQ(lastRowOfBreakdown(1, 6), 5);
    EXPECT_EQ(lastRowOfBreakdown(1, 5), 4);
    EXPECT_EQ(lastRowOfBreakdown(3, 6), 4);
    EXPECT_EQ(lastRowOfBreakdown(1, 7), 5);
    EXPECT_EQ(Head(kDesignII, 3, 1)[5], "0.00");  // the minimum moment applies at the ends only
    // b and h were set for the head alone, so the extreme has no dimensions to print.
    EXPECT_EQ(Head(kDesignII, 3, 2)[6], "");
    using testing::StartsWith;
    EXPECT_THAT(Footnotes(), ElementsAre(StartsWith("d2) "), StartsWith("e) "), testing::EndsWith("Gl. 4.72"),
                                         StartsWith("g) "), StartsWith("m) ")));
}

TEST_F(ModelTables, LambdaLinesSayWhyALimitWasNotExamined) {
    AtHead().lambdaMax = 27.5;
    AtHead().lambdaCritX = {37.5, SlendernessStatus::Computed};
    AtHead().lambdaCritY.status = SlendernessStatus::Sway;
    ZPLR_ModelBewehrungII& foot = Results().bucklingDesign[ZPLR_ModelErgebnisse::kFoot];
    foot.lambdaCritX.status = SlendernessStatus::TooLittleCompression;
    foot.lambdaCritY.status = SlendernessStatus::LaterallyLoaded;
    // Tables 2 and 6 are the limits of head and foot. The value set for lambdaMax is printed at
    // the head; at the foot it was left unset, so the line gives a reason instead, as it does for
    // each status other than Computed.
    EXPECT_THAT(TextsOfTable(kDesignII, 2),
                ElementsAre("Lambda_max = max( 25, 15/sqr(v_n) ) = 27.50   (Nach EC2 4.3.5.3.5(2))",
                            "Lambda_crit_x = 25(2-eo1/eo2) = 37.50   (Nach EC2 4.3.5.5.3(2), 4.62)",
                            "Lambda_crit_y = nicht untersucht - die Stütze ist verschieblich"));
    EXPECT_THAT(TextsOfTable(kDesignII, 6),
                ElementsAre("Lambda_max = nicht untersucht - Normalkraft >= 0",
                            "Lambda_crit_x = nicht untersucht - in Kopf (Fuß) - Normalkraft Nsd >= 0",
                            testing::EndsWith("quer belastet")));
    EXPECT_EQ(Footnotes(), Texts{});
}

TEST_F(ModelTables, CreepFootnotesNameTheAxesThatRaisedThem) {
    using enum CreepNote;
    // For NoCompression both axes share one footnote that names them together, while
    // EulerLoadExceeded has a marker of its own for each axis. Both fields are written in each
    // round, so nothing is left over from the case before.
    const struct {
        CreepNote aboutX, aboutY;
        const char* marker;
        const char* axis;
    } cases[] = {{NoCompression, None, "k) ", "die x-Achse"},
                 {None, NoCompression, "k) ", "die y-Achse"},
                 {NoCompression, NoCompression, "k) ", "die x/y-Achse"},
                 {EulerLoadExceeded, None, "hx) ", "die x-Achse"},
                 {None, EulerLoadExceeded, "hy) ", "die y-Achse"}};
    for (const auto& [aboutX, aboutY, marker, axis] : cases) {
        AtHead().aboutX.creepNote = aboutX;
        AtHead().aboutY.creepNote = aboutY;
        EXPECT_THAT(Footnotes(), ElementsAre(testing::AllOf(testing::StartsWith(marker), testing::HasSubstr(axis))));
    }

    // The last case left a note about y, which has to go first. ecWarningX belongs to the results
    // as a whole and raises the footnote even though no place carries a note.
    AtHead().aboutY.creepNote = None;
    Results().ecWarningX = true;
    EXPECT_THAT(Footnotes(), ElementsAre(testing::StartsWith("hx) ")));
    // An equal area leaves the place to the regular design, to which creep does not matter.
    for (ZPLR_RegularDesignValue& design : Results().regularDesign) design.As = 0.002f;
    // The head stands in body row 1 of its table, the extreme in row 2 and the foot in row 3.
    for (int table = 1; table <= 3; ++table) EXPECT_EQ(Tables(kDesignII).at(table)->GetRowCount(), table);
    // ecWarningX is still set, yet its footnote is gone: with the limits of the places no longer
    // printed, the footnote table moves from index 7 to 4 and holds only the reference to the
    // regular design.
    EXPECT_THAT(TextsOfTable(kDesignII, 4), ElementsAre("*)  aus Regelbemessung"));
}

TEST_F(ModelTables, FootnoteOfTheMinimumReinforcementNamesTheSectionsRule) {
    using enum MinReinfRule;
    AtHead().note = ReinforcementNote::MinimumUsed;
    for (auto [rule, source] : {std::pair{UserRatio, "Eingabe"},
                                {Beam, "EC2 5.4.2.1.1"},
                                {CompressionMember, "EC2 5.4.1.2.1"},
                                {Wall, "EC2 5.4.7.2"}}) {
        // The rule belongs to the section and not to the results, so it can change without a new
        // calculation; Footnotes composes the design anew and picks it up.
        dynamic_cast<ZPLRRechteck&>(*document.GetModelGeometrie()->section).limits.rule = rule;
        EXPECT_THAT(Footnotes(), ElementsAre("d)  Mindestbewehrung nach " + std::string(source) + " wurde eingesetzt"));
    }
    AtHead().note = ReinforcementNote::MinimumBelowCode;
    EXPECT_THAT(Footnotes(), ElementsAre(testing::StartsWith("d1) ")));
}

}  // namespace
}  // namespace colapp
