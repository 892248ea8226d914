/*
 * Checks which sections of the printed calculation are shown, what headlines, states and scales
 * they carry, and that these come back from stored bytes. The tests share one column through the
 * fixture: they change the document, let the pages follow it, and read the section definitions
 * back by number. Definitions must exist before they are read, so a test first calls BuildSections
 * or a step that creates them. Settings of older versions are written value by value into an
 * archive and read from there.
 */
#include <algorithm>

#include "colapp/document/ScaleChoice.h"
#include "tests/colapp/document/PrintedTest.h"

using namespace appframe;
using namespace testsupport;

namespace colapp {
namespace {

using enum LoadKind;
using testing::ElementsAre;
using Numbers = std::vector<int>;

class Sections : public PrintedTest {
protected:
    // The numbers come in ascending order, as the ordered lists of the tests require. Definition
    // dereferences what it gets, so the sections must have been built.
    Numbers Hidden() const {
        Numbers hidden;
        for (int number = 0; number < section::kCount; ++number) {
            if (Definition(number).IsHidden()) hidden.push_back(number);
        }
        return hidden;
    }
    ZSectionDefBase& Definition(int number) const { return *pages.GetSectionDefinition(number); }
    SectionScales Scales(int number) const { return Definition(number).GetScales(); }

    // The bytes left over are checked as well, so reading too few values fails here even if those
    // that were read are right.
    static void Read(const Bytes& bytes, const std::function<void(ArchiveReader&)>& read) {
        ClassRegistry classes;
        PrintedCalculation::RegisterClasses(classes);
        ArchiveReader archive(bytes, classes);
        read(archive);
        EXPECT_EQ(archive.BytesLeft(), 0u);
    }
};

TEST_F(Sections, NewDocumentShowsHeadlinesAndNothingOfTheOpenSteps) {
    document.InitNewDocument(CalculationMethod::General);
    pages.BuildSections();
    pages.RefreshSections();
    EXPECT_EQ(Hidden(), Numbers{});
    EXPECT_EQ(HeadlineOf(pages, 8), "Randbedingungen - TEXT");
    for (int number = 4; number < section::kCount; ++number) {
        EXPECT_NE(HeadlineOf(pages, number), "") << number;
        EXPECT_FALSE(HasContent(pages, number)) << number;
    }
}

TEST_F(Sections, ModelColumnHasItsOwnTitlesAndNoRuleOfTheGeneralMethodTouchesIt) {
    ModelColumn();
    column.FollowInput();
    EXPECT_THAT(Hidden(), ElementsAre(6, 7, 15, 19, 20, 22, 23, 28, 29, 32));
    EXPECT_EQ(Definition(15).GetState(), 2u);
    EXPECT_EQ(Definition(14).GetState(), 432u);
    Texts titles;
    for (int number : {8, 14, 21, 24, 25, 26, 27, 30, 31}) titles.push_back(HeadlineOf(pages, number));
    EXPECT_THAT(titles, ElementsAre("System - TEXT", "Schnittgrößen", "eo / ee + e2 - TEXT", "eo_x / ee_x - GRAFIK",
                                    "eo_y / ee_y - GRAFIK", "e2_x - GRAFIK", "e2_y - GRAFIK",
                                    "Charakteristische Werte für die Stütze", "Bemessung"));
}

TEST_F(Sections, PlaneAndCreepDecideWhichDiagramsAreShown) {
    using enum BendingPlane;
    // The cases run on the same sections one after another, so each call also has to bring back
    // what the case before it had hidden; the last one expects nothing hidden. A creep value of
    // 0.0005 still shows 28 under XZ, but hides both 28 and 29 under Skew.
    const struct {
        BendingPlane plane;
        float creep;
        Numbers hidden;
    } cases[] = {{XZ, 2, {17, 20, 25, 27, 29}},       {YZ, 2, {18, 19, 24, 26, 28}}, {XZ, 0, {17, 20, 25, 27, 28, 29}},
                 {XZ, 0.0005f, {17, 20, 25, 27, 29}}, {Skew, 0.0005f, {28, 29}},     {Skew, 2, {}}};
    pages.BuildSections();
    ZPLR_BerechnungsOption& options = document.GetBerechnungsOption();
    for (const auto& [plane, creep, hidden] : cases) {
        options.plane = plane;
        options.creepValue = creep;
        pages.ShowSectionsForPlane();
        EXPECT_EQ(Hidden(), hidden);
    }

    options.creepValue = 0;
    // The plane is still Skew from the last case. ShowCreepSections also governs 23, which
    // ShowSectionsForPlane left shown at creep 0. With FromTable the value 0 no longer counts as
    // no creep, and YZ hides 28 alone; 18, 19, 24 and 26 are not touched by this call.
    pages.ShowCreepSections();
    EXPECT_THAT(Hidden(), ElementsAre(23, 28, 29));
    options.creepMode = CreepMode::FromTable;
    options.plane = YZ;
    pages.ShowCreepSections();
    EXPECT_THAT(Hidden(), ElementsAre(28));
}

TEST_F(Sections, SectionGivenByItsValuesHasNoDrawingAndTheColumnNoDesign) {
    pages.BuildSections();
    ColumnBuilder builder = Cantilever().Segment(3, 2, ZPLRAllgemein());
    pages.FollowSystem(true);
    EXPECT_THAT(Hidden(), ElementsAre(5, 30, 31, 32));
    // One segment with a rectangle is enough to bring back section 5, while 30 to 32 stay hidden
    // as long as another segment is given by its values.
    builder.Segment(3, 2);
    pages.FollowSystem(true);
    EXPECT_THAT(Hidden(), ElementsAre(30, 31, 32));
    Cantilever().Segment(3, 2);
    pages.FollowSystem(true);
    EXPECT_EQ(Hidden(), Numbers{});
}

TEST_F(Sections, ScaleOfTheLengthIsChosenOnlyWhenTheSegmentCountChanges) {
    pages.BuildSections();
    ColumnBuilder builder = Cantilever();
    for (int segment = 0; segment < 10; ++segment) builder.Segment(0.75f, 1, Rectangle(0.3f, 0.7f));
    // With false the column scale stays at 100 although the column is 7.5 m long, but the
    // cross-section drawing in 5 gets its scale either way.
    pages.FollowSystem(false);
    EXPECT_EQ(pages.GetColumnScale(), 100);
    EXPECT_EQ(Scales(5).length, 25);  // 70 cm on 5 cm is 1 : 14

    // A ratio that meets a round value exactly goes on to the next one, so 1 : 50 becomes 1 : 75.
    pages.FollowSystem(true);  // 7.5 m on 15 cm is exactly 1 : 50
    for (int number : {7, 9, 11}) EXPECT_EQ(Scales(number).length, 75);
    EXPECT_EQ(Scales(16), (SectionScales{75, 10}));
    EXPECT_EQ(Scales(32), (SectionScales{75, 100}));
    EXPECT_EQ(Scales(5).length, 25);
}

// A column of 900 m was drawn at 1 : 50000, and it stayed so after its length was corrected to 5 m.
TEST_F(Sections, ScaleOfTheLengthThatTheProgramChoseFollowsTheLength) {
    pages.BuildSections();
    Cantilever().Segment(900, 2, Rectangle(0.3f, 0.3f));
    pages.FollowSystem(true);
    EXPECT_EQ(pages.GetColumnScale(), 50000);  // 900 m on 3 cm

    const auto lengthen = [&](float length) {
        // Has to be a copy, as the next line changes the live geometry. From the former length
        // FollowSystem can tell whether the present scale is the one the program chose: 50000 was,
        // for 900 m, and so it gives way to 250.
        const ZPLR_Geometrie former = *document.GetGeometrie();
        document.GetGeometrie()->segments[0].length = length;
        pages.FollowSystem(false, &former);
    };
    lengthen(5);
    EXPECT_EQ(pages.GetColumnScale(), 250);  // 5 m on 3 cm is 1 : 167
    for (int number : {7, 9, 11, 16, 32}) EXPECT_EQ(Scales(number).length, 250) << number;

    // For 5 m the program chose 250, so 50 counts as set by hand and has to survive the change to
    // 6 m.
    pages.SetColumnScale(50);
    lengthen(6);
    EXPECT_EQ(pages.GetColumnScale(), 50);
}

// The model column draws its one section by the rule by which the general method draws the largest of its own.
TEST_F(Sections, CrossSectionDrawingHasTheSameScaleUnderBothMethods) {
    for (const bool modelColumn : {false, true}) {
        if (modelColumn) {
            ColumnBuilder::ModelColumn(document, 5, EndConditionType::KonFrei, Rectangle(0.3f, 0.7f));
        } else {
            // The larger section stands in the second segment. Taking the first instead would give
            // 40 cm on 5 cm, 1 : 8 rather than 1 : 14.
            Cantilever().Segment(3, 2, Rectangle(0.4f, 0.4f)).Segment(3, 2, Rectangle(0.3f, 0.7f));
        }
        column.FollowInput();
        EXPECT_EQ(Scales(5).length, 25) << modelColumn;  // 70 cm on 5 cm is 1 : 14
    }
}

TEST(ScaleChoice, TakesTheFirstRoundValueAbove) {
    // The expected values fit 3 divided by the largest value, raised to the next round figure: 3 /
    // 3 = 1 gives 1.25, and 3 / 1e-4 = 30000 gives 50000. Above 50000 the quotient itself is
    // taken, 3 / 5e-5 = 60000, whereas the drawing scale below stops at 50000.
    for (auto [largest, scale] : {std::pair{0.0, 1.25}, {2025, 0.0025}, {3, 1.25}, {1e-4, 50000}, {5e-5, 60000}}) {
        EXPECT_DOUBLE_EQ(ChooseResultScale(largest), scale) << largest;
    }
    EXPECT_EQ(ChooseDrawingScale(46.7), 50);
    EXPECT_EQ(ChooseDrawingScale(1e6), 50000);
}

TEST_F(Sections, DiagramsOfOneKindShareTheValueScaleOfTheLargest) {
    // With the factor 1.35 the 100 kN become 135, and the 20 kN become 27 with a moment of 27 x 4
    // = 108 at 4 m. The other direction carries 1 kN and still shares the scale of its larger
    // partner.
    Cantilever().Segment(4, 4).Permanent().Load(VertikalLast, {100}).Load(HorizontalLast, {1, 20}).Finish();
    Calculate();
    EXPECT_EQ(Scales(16).value, 0.025);                                  // 135 kN
    for (int number : {17, 18}) EXPECT_EQ(Scales(number).value, 0.033);  // a little over 108 kNm
    for (int number : {19, 20}) EXPECT_EQ(Scales(number).value, 0.125);  // 27 kN
}

TEST_F(Sections, StoredViewPartBringsBackClassesStatesTitlesAndScales) {
    ModelColumn().Permanent().Load(VertikalLast, {1500}).Finish();
    Calculate();
    pages.SetColumnScale(50);
    pages.TakeOutSection(11, true);

    PrintedColumn reopened(PlainMeasurer::Instance());
    reopened.document.FromBytes(document.ToBytes());
    for (int number = 0; number < section::kCount; ++number) {
        const ZSectionDefBase& read = *reopened.pages.GetSectionDefinition(number);
        EXPECT_EQ(read.ClassName(), Definition(number).ClassName());
        EXPECT_EQ(read.GetState(), Definition(number).GetState());
        EXPECT_EQ(read.GetTitle(), Definition(number).GetTitle());
        EXPECT_EQ(read.GetScales(), Scales(number));
    }
}

TEST_F(Sections, FileWithoutItsSectionsOrWithOneOutOfPlaceIsDamaged) {
    PrintedColumn reopened(PlainMeasurer::Instance());
    // No sections have been built at this point, so the stored view part lacks them and reading it
    // must throw.
    EXPECT_THROW(reopened.document.FromBytes(document.ToBytes()), DamagedFile);

    pages.BuildSections();
    Bytes bytes = document.ToBytes();
    // Changing the last letter keeps the length of the name, so all bytes after it stay in place
    // and the class name is the one thing that is wrong.
    const std::string_view className = "ZPLR_AbschnittGrosse_Mx";
    const auto found = std::search(bytes.begin(), bytes.end(), className.begin(), className.end());
    ASSERT_NE(found, bytes.end());
    *(found + static_cast<std::ptrdiff_t>(className.size()) - 1) = 'y';
    EXPECT_THROW(reopened.document.FromBytes(bytes), DamagedFile);
}

TEST_F(Sections, OldFilesGiveStatesAndScalesByTheirVersion) {
    for (int major : {10, 11, 14}) {
        SCOPED_TRACE(major);
        const bool hasLastSection = major > 10;
        ArchiveWriter archive;
        if (major > 13) {
            pages.BuildSections();
            pages.ZViewBase::Serialize(archive);
        }
        // State 2 hides a section and 1 shows it, so 9 alone is hidden after reading.
        for (int number = 0; number < (hasLastSection ? 33 : 32); ++number) archive.WriteInt32(number == 9 ? 2 : 1);
        // Each double holds its own position, which exposes a scale read from the wrong place.
        // Four values come first, then pairs of length and value scale: 16 takes 5 and 6, and 29,
        // the eleventh pair, takes 25 and 26. Version 10 ends there, so 32 is left at 100 and 100.
        for (int value = 1; value <= 4 + 2 * (hasLastSection ? 12 : 11); ++value) archive.WriteDouble(value);

        Read(archive.Data(), [&](ArchiveReader& reader) { pages.ReadOldSectionSettings(major, reader); });
        EXPECT_THAT(Hidden(), ElementsAre(9));
        EXPECT_EQ(Scales(5).length, 1);
        EXPECT_EQ(Scales(11).length, 4);
        EXPECT_EQ(Scales(16), (SectionScales{5, 6}));
        EXPECT_EQ(Scales(29), (SectionScales{25, 26}));
        EXPECT_EQ(Scales(32), (hasLastSection ? SectionScales{27, 28} : SectionScales{100, 100}));
    }
}

}  // namespace
}  // namespace colapp
