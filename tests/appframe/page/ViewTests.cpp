/*
 * Checks a view from its section definitions to finished pages: refreshing, hiding and removing
 * sections, drawing in a second view, changing settings, and storing and reading back. Tests
 * change sections or settings of a SampleDocument and judge the outcome by the texts, paths and
 * section positions in the layout. The Diagram class adds a drawing whose size follows from its
 * two scales alone. Written and Read handle the view first and the assistant data second, and must
 * keep the same order because an archive is read in sequence.
 */
#include <limits>

#include "appframe/page/StandardSections.h"
#include "tests/appframe/page/Helpers.h"

namespace {

using namespace appframe;
using namespace testsupport;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Draws one metre along the column and a value of 1 across it, as an element of type 3.
class Diagram : public ZSectionDefResult2D {
public:
    static constexpr std::string_view kClassName = "Diagram";

    explicit Diagram(int number = 0) : ZSectionDefResult2D(100, 10, 321, number, TextId{8017}) {}

    std::string_view ClassName() const override { return kClassName; }
    ClassVersion StoredVersion() const override { return {20, 0}; }
    void Compose(ZViewBase& view) override {
        auto& area = view.NewArea<ZElement2DArea>(GetSectionNumber());
        area.SetScale(GetLengthScale());
        // The length scale cancels out against the area's own, so a value of 1 is drawn
        // value-scale centimetres high: 10 cm for a value scale of 10.
        area.Input(3, Diagonal(1, GetValueScale() * GetLengthScale() / 100));
    }
};

ZDRECT FirstPath(ZViewBase& view) { return view.GetLayout().pages.at(0).picture.paths.at(0).Bounds(); }

void Read(ZViewBase& view, const Bytes& bytes) {
    ClassRegistry classes;
    RegisterPageClasses(classes);
    // Diagram belongs to these tests, not to the page classes, so a stored one could not be
    // recreated without this.
    classes.Add<Diagram>();
    ArchiveReader reader(bytes, classes);
    view.Serialize(reader);
    view.SerializeAssistent(reader);
}

Bytes Written(const ZViewBase& view) {
    ArchiveWriter writer;
    view.Serialize(writer);
    view.SerializeAssistent(writer);
    return writer.Data();
}

TEST(View, RefreshLeavesNoShownSectionOutOfDateAndNoOtherWithContent) {
    SampleDocument sample;
    std::string value = "alt";
    for (const char* name : {"A ", "B ", "C ", "D "}) {
        // Captures value by reference, so a section composed later prints the new text and one
        // left stale still prints the old.
        sample.AddTable(name, [&value, name](ZTableArea& table) { table.InputCell(1, 1, name + value); });
    }
    sample.Layout();
    sample.view.GetSectionDefinition(1)->SetStateBits(kSectionUpdated, false);
    sample.view.GetSectionDefinition(2)->SetState(kSectionHidden);
    sample.view.TakeOutSection(3, true);
    EXPECT_EQ(sample.view.SearchSection(3), nullptr);
    value = "neu";

    const Texts texts = TextsOf(sample.Layout());
    EXPECT_THAT(texts, testing::IsSupersetOf({"A neu", "B neu"}));
    // No text may begin with the name of the hidden or the removed section, and the old value may
    // appear nowhere.
    EXPECT_THAT(texts, Not(Contains(testing::ContainsRegex("^[CD] |alt"))));
    EXPECT_THAT(sample.view.GetShownSections(), ElementsAre(0, 1));
    EXPECT_EQ(sample.view.SearchSection(2), nullptr);
    EXPECT_FALSE(sample.view.GetLayout().FindSection(2));
}

TEST(View, SectionThatComesBackTakesItsPlaceUnlessTheUserTookItOut) {
    SampleDocument sample;
    for (const char* name : {"A", "B", "C"}) sample.AddTable(name, [](ZTableArea&) {});
    sample.Layout();
    sample.view.TakeOutSection(1, true);
    for (int number : {0, 1}) {
        sample.view.HideSection(number);
        EXPECT_FALSE(sample.view.GetLayout().FindSection(number));
        sample.view.ShowSection(number);
        sample.view.GetSectionDefinition(number)->UpdateSection(sample.view);
    }
    const DocumentLayout& layout = sample.view.GetLayout();
    // Section 0 was put back last, so standing above section 2 shows that its number decides the
    // place.
    EXPECT_LT(layout.FindSection(0).value().y, layout.FindSection(2).value().y);
    EXPECT_FALSE(layout.FindSection(1));
}

TEST(View, SecondaryViewDrawsAtItsOwnScalesUnfittedAndIsHitByType) {
    SampleDocument sample;
    ZSectionDefBase& diagram = sample.view.InsSectionDefinition(std::make_unique<Diagram>(0));
    sample.AddForceTable(2);
    // Kept as a copy, to prove at the end that drawing in the second view changed nothing in the
    // printed pages.
    const DocumentLayout printed = sample.Layout();

    const auto look = sample.view.CreateSecondaryView();
    sample.view.GetSectionDefinition(1)->UpdateSection(*look);
    ASSERT_TRUE(diagram.UpdateSectionAt(*look, {.length = 2, .value = 40}, true));
    // A refused scale must also leave the drawing at 2 and 40 in place, as the sizes below rely on
    // it.
    EXPECT_FALSE(diagram.UpdateSectionAt(*look, {.length = 0}, true));
    look->RefreshSections();

    const ZDRECT line = FirstPath(*look);
    // One metre at a scale of 2 is 500 mm, or 5000 units. The value becomes 40 * 2 / 100 = 0.8 m,
    // which the same scale halves to 4000 units.
    EXPECT_NEAR(line.Width(), 5000, kRounding);
    EXPECT_NEAR(line.Height(), 4000, kRounding);
    const Page& sheet = look->GetLayout().pages.at(0);
    EXPECT_GT(sheet.width, line.x2);
    EXPECT_TRUE(sheet.picture.texts.empty());
    EXPECT_EQ(sheet.GetCursorData({line.x1 + 5, line.y1 + 5}), (CursorData{0, 3}));
    EXPECT_FALSE(sheet.GetCursorData({line.x2 + 20, line.y1}));

    EXPECT_EQ(diagram.GetScales(), (SectionScales{100, 10}));
    EXPECT_TRUE(sample.Layout() == printed);
    EXPECT_EQ(printed.pages[0].GetCursorData(MarkOf(printed.pages[0], "P1").start), (CursorData{1, {}}));
}

TEST(View, ScalesAndSettingsThatMakeNoSenseAreRefused) {
    Diagram diagram;
    ZGraphics graphics(PlainMeasurer::Instance());
    for (double scale :
         {0.0, -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(diagram.SetLengthScale(scale));
        EXPECT_FALSE(diagram.SetValueScale(scale));
        EXPECT_FALSE(graphics.SetScale(scale));

        ArchiveWriter writer;
        diagram.Serialize(writer);
        // Makes a stored section with a bad scale: drops the last double, has the writer encode
        // the bad value after it, and appends just those bytes.
        Bytes bytes(writer.Data().begin(), writer.Data().end() - sizeof(double));
        writer.WriteDouble(scale);
        bytes.insert(bytes.end(), writer.Data().end() - sizeof(double), writer.Data().end());
        ArchiveReader reader(bytes);
        EXPECT_THROW(diagram.Serialize(reader), DamagedFile);
    }
    // The same object went through the failed reads as well, so those must not have altered it
    // either.
    EXPECT_EQ(diagram.GetScales(), (SectionScales{100, 10}));

    SampleDocument sample;
    EXPECT_GE(sample.view.GetPageWidth(), 17.2);
    EXPECT_FALSE(sample.view.SetPageSettings({.left = 250, .right = 131}));
    FontTable fonts;
    fonts[FontIndex::Body].height = 0;
    EXPECT_FALSE(sample.view.SetFonts(fonts));
    // Sections must be inserted with their own position as number; in an empty view that is 0.
    EXPECT_THROW(sample.view.InsSectionDefinition(std::make_unique<Diagram>(1)), std::invalid_argument);
}

TEST(View, NewSettingsAndANewNameReachThePages) {
    SampleDocument sample;
    sample.view.InsSectionDefinition(std::make_unique<ZSecDef_PosText>());
    sample.AddForceTable(60);
    sample.Layout();
    int redraws = 0;
    sample.view.SetRedrawHandler([&] { ++redraws; });

    const PageSettings page{.left = 100, .top = 400, .right = 100, .bottom = 700};
    FontTable fonts;
    for (Font& font : fonts.entries) font.height = FontTable::kMaxHeight;
    ASSERT_TRUE(sample.view.SetPageSettings(page));
    ASSERT_TRUE(sample.view.SetFonts(fonts));
    sample.document.SetPositionName("Randstütze");

    const DocumentLayout& layout = sample.view.GetLayout();
    ExpectWellSet(layout, page);
    EXPECT_EQ(MarkOf(layout.pages[0], "P1").font.height, FontTable::kMaxHeight);
    EXPECT_EQ(std::ranges::count(TextsOf(layout.pages[0].picture), "Randstütze"), 2) << "page head and title";
    EXPECT_EQ(redraws, 2);
}

TEST(View, SectionIsStoredAsVersionTitleStateNumberAndScales) {
    ArchiveWriter writer;
    Diagram(16).Serialize(writer);
    // Compares the bytes themselves, because a field order changed in both writing and reading
    // would survive a round trip yet make stored files unreadable.
    EXPECT_EQ(writer.Data(), (Bytes{20, 0, 0x51, 0x1f, 0, 0, 0x41, 1,    0, 0, 16, 0, 0, 0,  //
                                    0,  0, 0,    0,    0, 0, 0x59, 0x40, 0, 0, 0,  0, 0, 0, 0x24, 0x40}));
}

// Supplies a source view that departs from a fresh one in texts, scales, title, removed sections,
// assistant status, fonts and margins, so that a value lost in storage shows up as a difference.
class StoredView : public testing::Test {
protected:
    StoredView() {
        ZViewBase& view = source.view;
        auto text = std::make_unique<ZSecDef_PosText>();
        text->SetText("Stütze in Achse B\n\nzweiter Absatz");
        view.InsSectionDefinition(std::move(text));
        view.InsSectionDefinition(std::make_unique<ZSecDef_InputDataText>());
        view.InsSectionDefinition(std::make_unique<ZSecDef_OutputDataText>(2));
        ZSectionDefBase& diagram = view.InsSectionDefinition(std::make_unique<Diagram>(3));
        diagram.SetScales({12.5, 0.25});
        diagram.SetTitle(TextId{8043});
        view.TakeOutSection(1, true);
        view.GetAssistData().SetStatus(2, StepStatus::Done);
        FontTable fonts;
        fonts[FontIndex::Body] = {.face = FontFace::Mono, .height = 28, .italic = true};
        view.SetFonts(fonts);
        view.SetPageSettings({.left = 200});
    }

    SampleDocument source;
};

TEST_F(StoredView, ReadsBackToTheSamePages) {
    SampleDocument target;
    // Gives the target content of its own, which reading has to replace rather than add to.
    target.AddForceTable(2);
    Read(target.view, Written(source.view));

    EXPECT_TRUE(target.Layout() == source.Layout());
    EXPECT_THAT(TextsOf(target.Layout()), testing::IsSupersetOf({"Stütze in Achse B", "zweiter Absatz", "Ergebnisse"}));
    EXPECT_THAT(target.view.GetShownSections(), ElementsAre(0, 2, 3));
    EXPECT_EQ(target.view.GetSectionDefinition(3)->GetTitle(), TextId{8043});
    EXPECT_EQ(target.view.GetAssistData().GetStatus(2), StepStatus::Done);
}

TEST_F(StoredView, EveryDamagedByteIsRefusedOrStillPrints) {
    const Bytes sound = Written(source.view);
    for (std::size_t place = 0; place < sound.size(); ++place) {
        SCOPED_TRACE(place);
        SampleDocument cut;
        // A file cut anywhere, even to nothing, has to be refused.
        EXPECT_THROW(Read(cut.view, Bytes(sound.begin(), sound.begin() + place)), DamagedFile);
        for (std::uint8_t value : {0x00, 0x7f, 0xff}) {
            Bytes damaged = sound;
            damaged[place] = value;
            SampleDocument target;
            try {
                Read(target.view, damaged);
            } catch (const DamagedFile&) {
                // Refusal is one permitted outcome; an exception of another type would fail the
                // test.
                continue;
            }
            // Uses the margins just read, since the damaged byte may have changed them without
            // being refused.
            ExpectWellSet(target.Layout(), target.view.GetPageSettings());
        }
    }
}

}  // namespace
