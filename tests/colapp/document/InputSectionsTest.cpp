/*
 * Builds columns in the fixture's document and compares the printed input sections, cell by cell,
 * with the expected texts: materials, options, cross sections, geometry, supports and loads. Many
 * tests change the document directly after building it and read a table again, which then has to
 * show the new state. Expected cells include their padding blanks, so a changed number format
 * fails here too. The rows of single loads are checked without a document, straight from the
 * function that writes them.
 */
#include "colapp/document/input/LoadRows.h"
#include "tests/colapp/document/PrintedTest.h"

using namespace appframe;
using namespace testsupport;

namespace colapp {
namespace {

using namespace section;
using enum LoadKind;
using testing::Contains;
using testing::ElementsAre;

using InputSections = PrintedTest;

TEST_F(InputSections, OnlyTheUsersOwnMaterialsArePrintedWithTheirValues) {
    Cantilever();
    ZPLR_BerechnungsOption& options = document.GetBerechnungsOption();
    EXPECT_THAT(TextsOfTable(kMaterials, 0), ElementsAre("Beton:", "C30/37"));
    EXPECT_THAT(TextsOfTable(kMaterials, 1), ElementsAre("Spannungsdehnungslinie (II.Ordnung): Parabel - Rechteck"));
    EXPECT_THAT(TextsOfTable(kMaterials, 2), ElementsAre("Betonstahl:", "BSt 500 S"));

    ZMatConcrete concrete;
    concrete.setName("Bestand");
    concrete.setUserDefinition(true);
    // Printed as Ecm: this field holds kN/m², and 28.5e6 becomes 28.50 kN/mm². The strengths go
    // from kN/m² to N/mm², so 22e3 is printed as 22.00.
    concrete.effectOfAction = 28.5e6;
    concrete.fck = 22e3;
    options.SetConcrete(concrete);
    ZMatConcreteSteel steel;
    steel.setName("BSt 420");
    steel.setUserDefinition(true);
    steel.fyk = 420e3;
    options.SetConcreteSteel(steel);

    const Rows concreteRows = Body(kMaterials, 0);
    // Asserted before rows are taken by index. The values not set above, such as 1.00e-05 and
    // 1.50, are the presets of the material.
    ASSERT_EQ(concreteRows.size(), 13u);
    EXPECT_THAT(concreteRows[0], ElementsAre("Beton:", "Bestand", "Ecm", "=", " 28.50", "[kN/mm2]"));
    EXPECT_THAT(concreteRows[3], ElementsAre("", "", "Wärmedehnzahl", "=", " 1.00e-05", "[1/K]"));
    EXPECT_THAT(concreteRows[4], ElementsAre("", "", "fck", "=", " 22.00", "[N/mm2]"));
    EXPECT_THAT(concreteRows[11], ElementsAre("", "", "Gamma cGrund", "=", " 1.50", ""));
    const Rows steelRows = Body(kMaterials, 2);
    ASSERT_EQ(steelRows.size(), 11u);
    EXPECT_THAT(steelRows[4], ElementsAre("", "", "fyk", "=", " 420.00", "[N/mm2]"));
    EXPECT_THAT(steelRows[8], ElementsAre("", "", "Duktilität", "=", "", "Hoch"));

    // The general method printed three tables, with the stress-strain line in the middle; the
    // model column has two.
    ModelColumn();
    EXPECT_EQ(Tables(kMaterials).size(), 2u);
}

TEST_F(InputSections, OptionsAreThoseOfTheMethod) {
    Cantilever();
    document.GetBerechnungsOption().creepValue = 2.5;
    document.GetBerechnungsOption().imperfection = 0.025f;
    EXPECT_EQ(Body(kOptions), (Rows{{"Kriechzahl (vom Anwender eingegeben)", "  2.50 "},
                                    {"Geometrische Imperfektion:", "2.5 cm"},
                                    {"Beanspruchungsrichtung:", "Schiefe Biegung"},
                                    {"Kombinationen für Grenzzustand der Tragfähigkeit", "genaue"}}));
    // The value cell turns empty although 2.5 is still stored: the entered number counts only in
    // the mode for user input. The model column below does print a number for its table, 1.700.
    document.GetBerechnungsOption().creepMode = CreepMode::FromTable;
    EXPECT_THAT(Body(kOptions)[0], ElementsAre("Kriechzahl nach EC2, Tab.3.3 (28 Tage, trocken)", ""));

    // h0 is 2·A/u, which for a circle is half the diameter: 300 mm / 2 = 150 mm.
    ColumnBuilder::ModelColumn(document, 5, EndConditionType::KonFrei, Circle(0.3f));  // h0 = 150 mm
    ZPLR_BerechnungsOption& options = document.GetBerechnungsOption();
    options.creepMode = CreepMode::FromTable;
    options.humidClimate = true;
    options.curvatureRule = CurvatureRule::StateI;
    options.combinationMode = CombinationRule::Simplified;
    EXPECT_EQ(Body(kOptions), (Rows{{"Anzahl Stützenteilungen", "  12 "},
                                    {"Krümmungsberech. im Bereich der Ausmitte eo < 0.1 h", "Zustand I"},
                                    {"Kriechzahl nach EC2, Tab. 3.3 (28 Tage, feucht)", "1.700 "},
                                    {"Kombinationen für Grenzzustand der Tragfähigkeit", "vereinfachte"}}));
}

TEST_F(InputSections, EveryKindOfCrossSectionHasItsTableAndAllButOneADrawing) {
    ZPLRRechteck wall = Rectangle(0.2f, 0.9f);
    wall.edgeX = 0.04f;
    wall.barsY = 5;
    wall.limits.rule = MinReinfRule::Wall;
    ZPLRKreis circle = Circle(0.5f);
    circle.limits.minRatio = 0.4f;
    ZPLRAllgemein given;
    // Entered in m² and m⁴ but printed in cm: 0.25 · 1e4 = 2500 cm2 and 0.002 · 1e8 = 200000 cm4.
    given.A = 0.25f;
    given.Ix = 0.002f;
    given.Iy = 0.001f;
    given.b = 0.3f;
    Cantilever()
        .Segment(1, 1, wall)
        .Segment(1, 1, circle)
        .Segment(1, 1, ZPLRKreisring())
        .Segment(1, 1, given)
        .Segment(1, 1, TeeSection());
    // Finish is not called on this builder, so the step is marked as done here.
    document.SetStepDone(InputStep::System);
    const auto values = [this](int table) { return ColumnOf(*Tables(kCrossSectionsText).at(table), 2); };

    // 4.0 cm and the last 5 are the edge distance and bar count set above; the 2 and the 5.0 cm
    // are presets.
    EXPECT_THAT(values(0), ElementsAre("20.0 cm", "90.0 cm", "4.0 cm", "2", "5.0 cm", "5"));
    EXPECT_EQ(Head(kCrossSectionsText, 0, 3)[1], "Mindestbewehrung ermittelt nach EC2 5.4.7.2(Stahlbetonwände)");
    EXPECT_THAT(values(1), ElementsAre("50.0 cm", "5.0 cm"));
    EXPECT_THAT(Head(kCrossSectionsText, 1, 2), ElementsAre("Typ: Kreis", "Nummer:  2"));
    EXPECT_THAT(Head(kCrossSectionsText, 1, 3), ElementsAre("Minimaler Bewehrungsgehalt:", "0.40 %"));
    EXPECT_THAT(values(2), ElementsAre("40.0 cm", "15.0 cm", "5.0 cm"));
    EXPECT_THAT(values(3), ElementsAre("2500.00 cm2", "200000 cm4", "100000 cm4", "30.0 cm", "100.0 cm"));
    const Rows polygon = Body(kCrossSectionsText, 4);
    // Outline points stand on the left and bars on the right of the same row. Point 9 has no bar
    // beside it, so its right-hand cells stay empty.
    EXPECT_THAT(polygon.at(2), ElementsAre("3", "50.000", "40.000", "3", "5.000", "55.000", "1.00"));
    EXPECT_THAT(polygon.at(8), ElementsAre("9", "20.000", "0.000", "", "", "", ""));

    EXPECT_EQ(DrawnTexts(kCrossSectionsDrawing).back(), "Alle Angaben in [cm]");
    // Five cross sections were entered, but the one given only by its values has no shape to draw,
    // which leaves four drawings.
    EXPECT_EQ(SymbolsOf(pages, kCrossSectionsDrawing).size(), 4u + 1);
}

TEST_F(InputSections, PolygonWithoutAnOutlineListsNoBars) {
    ZPLRPolygon bars = TeeSection();
    bars.points.clear();
    // Without bars in the section the empty table below would prove nothing. The rows follow the
    // outline, so bars alone give none, while the head remains.
    ASSERT_FALSE(bars.bars.empty());
    Cantilever().Segment(1, 1, bars);
    document.SetStepDone(InputStep::System);
    EXPECT_EQ(Body(kCrossSectionsText, 0), Rows{});
    EXPECT_THAT(Head(kCrossSectionsText, 0, 7),
                ElementsAre("Nr", "x \n[cm]", "y \n[cm]", "Nr", "x \n[cm]", "y \n[cm]", "Rand"));
}

TEST_F(InputSections, SegmentsAndSupportsHaveARowEach) {
    Cantilever().Segment(2.5f, 3).Segment(4, 8).Permanent().Load(VertikalLast, {1}).Finish();
    Stab& lower = document.GetGeometrie()->segments[1];
    // These fields are changed in the finished document. The name matches no cross section, so the
    // number in the second column becomes a dash.
    lower.startX = 0.1f;
    lower.stepped = true;
    lower.sectionName = "unbekannt";
    EXPECT_EQ(Body(kGeometryText), (Rows{{"1", "1", "0.000", "0.000", "2.500", "3", "nein", "nein"},
                                         {"2", "-", "0.100", "0.000", "4.000", "8", "ja", "nein"}}));

    using enum RestraintKind;
    // Index 1 is node 2. Large stiffnesses change their format: 9e8 is still written out in full,
    // 1e9 appears as 1.0000e+09.
    document.GetAuflagers()->nodes[1] = Auflager({Spring, 5000}, {Rigid}, {Spring, 1e9}, {Spring, 9e8});
    EXPECT_EQ(Body(kSupportsText), (Rows{{"1", "frei", "frei", "frei", "frei"},
                                         {"2", "5000.0", "starr", "1.0000e+09", "900000000.0"},
                                         {"3", "starr", "starr", "starr", "starr"}}));
}

TEST_F(InputSections, EndConditionsOfAPlaneStandUnderItsTranslationAndItsRotation) {
    ModelColumn().Permanent().Load(VertikalLast, {1}).Finish();
    auto ends = std::make_unique<ZPLR_ModelLagerungEC2>();
    ends->members[ZPLR_ModelLagerungEC2::kHeadBeam1] = {.E = 3e7, .I = 0.001, .L = 6};  // 4·E·I/L = 20000
    ends->restraintInKernel = true;
    ZPLR_ModelGeometrie& geometry = *document.GetModelGeometrie();
    geometry.endsXZ = std::move(ends);
    // The outer two of the four columns belong to XZ, the inner two to YZ. XZ is held sideways at
    // both ends and has the spring of its one beam at the head, while the foot, without a beam, is
    // free to rotate. YZ is still the cantilever: free at the head, fixed at the foot.
    EXPECT_EQ(Body(kSupportsText, 1),
              (Rows{{"Kopf", "starr", "frei", "frei", "20000.0"}, {"Fuß", "starr", "starr", "starr", "frei"}}));

    EXPECT_EQ(DrawnTexts(kSystemSketch).back(), "Alle Angaben in [m]");
    geometry.lateralYZ = false;
    EXPECT_EQ(DrawnTexts(kSystemSketch).back(), "*) seitliches Ausweichen über Stützenhöhe nicht möglich");
}

TEST(LoadRows, EveryKindWritesItsNodesValuesAndCreepFactor) {
    const struct {
        LoadKind kind;
        std::vector<float> values;
        Rows rows;  // from the column of the first node on
    } cases[] = {
        {Eigengewicht, {25}, {{"2", "3", "E = 25 kN/m3", "0.70"}}},
        {VertikalLast, {0}, {{"2", "", "V = 0 kN", "0.70"}}},
        {HorizontalLast, {0.0005f, -7.5}, {{"2", "", "Hy = -7.5 kN", "0.70"}}},
        {HorizontalLast, {0, 0}, {{"2", "", "", ""}}},
        {EinzelMoment, {1, 2}, {{"2", "", "Mx = 1 kNm", "0.70"}, {"", "", "My = 2 kNm", "0.70"}}},
        {LinienLast_X, {0, 2}, {{"2", "3", "LX_o = 0 kN/m", "0.70"}, {"", "", "LX_u = 2 kN/m", ""}}},
        {LinienLast_Y, {1, 2}, {{"2", "3", "LY_o = 1 kN/m", "0.70"}, {"", "", "LY_u = 2 kN/m", ""}}},
        {LinienLast_Z, {1, 2}, {{"2", "3", "LZ_o = 1 kN/m", "0.70"}, {"", "", "LZ_u = 2 kN/m", ""}}},
        {Temperature, {1, 2}, {{"2", "3", "DTX = 1 °C", "0.70"}, {"", "", "DTY = 2 °C", "0.70"}}},
        {Zwangsverformung_X, {1e-7f, 2}, {{"2", "", "ZX_v = 2 m", "0.70"}, {"", "", "ZX_phi = 1e-07", "0.70"}}},
        {Zwangsverformung_Y, {1e-7f, 2}, {{"2", "", "ZY_v = 2 m", "0.70"}}},
        {Schiefstellung, {0.005f, 2}, {{"2", "", "Vx = 0.005 m/m", "0.70"}, {"", "", "Vy = 2 m/m", "0.70"}}},
        {Vorverformung, {1, 2}, {{"2", "", "Ex = 1 m", "0.70"}, {"", "", "Ey = 2 m", "0.70"}}},
        {EndeMomente, {0, 0, 0, 4}, {{"", "", "My_o = 0 kNm", "0.70"}, {"", "", "My_u = 4 kNm", ""}}},
    };
    // Some rules behind the rows: a tiny component such as 0.0005 is left out beside a larger one,
    // yet a horizontal load of zeros keeps an empty row. A line load gives its creep factor in the
    // first row only. Zwangsverformung_X stores the rotation first but prints the displacement
    // first. End moments name no node, and a zero is printed if the other end of the pair has a
    // value.
    for (const auto& [kind, values, rows] : cases) {
        const auto load = CreateLoad(kind);
        // Copies into the values the load already has, so a case must not list more than its kind
        // holds.
        std::ranges::copy(values, load->Values().begin());
        load->SetVonKnoten(2);
        load->SetBisKnoten(3);
        ZTableArea table;
        EXPECT_EQ(WriteTableRows(*load, table, 1, true), std::ssize(rows)) << load->ClassName();
        Rows written;
        for (int row = 1; row <= table.GetRowCount(); ++row) {
            written.push_back(
                {table.GetCell(row, 3), table.GetCell(row, 4), table.GetCell(row, 5), table.GetCell(row, 6)});
        }
        EXPECT_EQ(written, rows) << load->ClassName();
    }
}

TEST_F(InputSections, TablesAndPicturesGiveAGroupOfAlternativesTheSameNumber) {
    ColumnBuilder builder = ModelColumn();
    builder.Permanent("G").Load(VertikalLast, {1}).Alternative("G2").Load(VertikalLast, {2});
    builder.Accidental("A").Load(VertikalLast, {3}).Alternative("A2").Load(VertikalLast, {4});
    // Alternative joins the load case before it, here the empty "leer", so Q itself stands alone.
    // Cases count from 1 in the order of entry, empty ones included: "leer" is 6, Q2 is 7, and T
    // becomes 9 after "ohne Last".
    builder.Variable("Q").Load(VertikalLast, {5}).LoadCase("leer").Alternative("Q2").Load(VertikalLast, {6});
    builder.Variable("ohne Last");
    builder.Action(ActionKind::Transfer, "T").Load(VertikalLast, {7}).Finish();

    // The permanent actions list their load cases alone.
    EXPECT_EQ(Body(kLoadsText, 0), (Rows{{"G", "1", "G"}}));
    // The group numbers do not follow the order of entry: the accidental pair has A1, the variable
    // one A2, the permanent one A3. "leer" is not listed for want of loads, but Q2 still shows its
    // group.
    EXPECT_EQ(Body(kLoadsText, 1),
              (Rows{{"Q", "0.70", "0.50", "0.30", "5", "Q", ""}, {"", "", "", "", "7", "Q2", "A2"}}));
    EXPECT_EQ(Body(kLoadsText, 2), (Rows{{"A", "1.00", "3", "A", "A1"}, {"", "", "4", "A2", "A1"}}));
    EXPECT_EQ(Body(kLoadsText, 3), (Rows{{"T", "9", "T", ""}}));
    // 6 and 8 are missing, as these cases have no loads.
    EXPECT_THAT(ColumnOf(*Tables(kLoadsText).at(4), 1), ElementsAre(" 1", " 2", " 3", " 4", " 5", " 7", " 9"));

    Texts titles = DrawnTexts(kLoadsDrawing);
    std::erase_if(titles, [](const std::string& text) { return !text.starts_with("Belastungsname"); });
    // The pictures go by kind of action, permanent, variable, accidental, transfer, though the
    // accidental one was entered before the variable one.
    EXPECT_THAT(titles, ElementsAre("Belastungsname:  G,    Alternativ: A3", "Belastungsname:  G2,    Alternativ: A3",
                                    "Belastungsname:  Q", "Belastungsname:  Q2,    Alternativ: A2",
                                    "Belastungsname:  A,    Alternativ: A1", "Belastungsname:  A2,    Alternativ: A1",
                                    "Belastungsname:  T"));
}

TEST_F(InputSections, LoadsThatLieOnlyInAPermanentAlternativeArePrinted) {
    ModelColumn().Permanent("G").Alternative("G2").Load(HorizontalLast, {0, 0}).Load(VertikalLast, {900}).Finish();
    // G has no load and the table of permanent actions does not list alternatives, so only the
    // table of loads is left. It has to appear all the same, with the zero load as a row without a
    // definition.
    ASSERT_EQ(Tables(kLoadsText).size(), 1u);
    EXPECT_EQ(Body(kLoadsText, 0), (Rows{{" 2", "Last 1", "1", "", ""}, {"", "Last 2", "1", "", "V = 900 kN"}}));
    EXPECT_THAT(DrawnTexts(kLoadsDrawing), Contains("V = 900 kN"));
}

TEST_F(InputSections, VariableAccidentalAndLoadTablesOpenWithABlankHeadRow) {
    ColumnBuilder builder = Cantilever();
    builder.Permanent("G").Load(VertikalLast, {1}).Variable("Q").Load(VertikalLast, {2});
    builder.Accidental("A").Load(VertikalLast, {3});
    builder.Action(ActionKind::Transfer, "T").Load(VertikalLast, {4}).Finish();
    // A blank head cell holds one space, not an empty text.
    const auto blank = [](std::size_t columns) { return Texts(columns, " "); };
    const std::string permanent = "S T Ä N D I G E   E I N W I R K U N G E N";
    const std::string transfer = "Ü B E R T R A G U N G S E I N W I R K U N G E N";

    // A title that spans the table is read back once per column, hence the repeated text. Here it
    // stands in row 1 and the column names in row 3; tables with a blank row in front have them in
    // rows 2 and 4.
    EXPECT_EQ(Head(kLoadsText, 0, 1), Texts(3, permanent));
    EXPECT_THAT(Head(kLoadsText, 0, 3), ElementsAre("Name", "Nr", "Name"));
    EXPECT_EQ(Head(kLoadsText, 1, 1), blank(7));
    EXPECT_EQ(Head(kLoadsText, 1, 2), Texts(7, "V E R Ä N D E R L I C H E   E I N W I R K U N G E N"));
    EXPECT_THAT(Head(kLoadsText, 1, 4), ElementsAre("Name", "Psi0", "Psi1", "Psi2", "Nr", "Name", "Altern."));
    EXPECT_EQ(Head(kLoadsText, 2, 1), blank(5));
    EXPECT_THAT(Head(kLoadsText, 2, 4), ElementsAre("Name", "Gamma", "Nr", "Name", "Altern."));
    EXPECT_EQ(Head(kLoadsText, 3, 1), Texts(4, transfer));
    EXPECT_THAT(Head(kLoadsText, 3, 3), ElementsAre("Name", "Nr", "Name", "Altern."));

    EXPECT_EQ(Head(kLoadsText, 4, 1), blank(6));
    EXPECT_EQ(Head(kLoadsText, 4, 2), Texts(6, "B E L A S T U N G E N   U N D    L A S T E N"));
    EXPECT_THAT(Head(kLoadsText, 4, 4),
                ElementsAre("Bel.\nNr.", "Lastname", "oben", "unten", "Lastdefinition", "Kriech\nFaktor"));
}

}  // namespace
}  // namespace colapp
