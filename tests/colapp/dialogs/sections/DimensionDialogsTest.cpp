/*
 * Tests the editing of rectangles, circles, annuli and general sections, whose dimensions are
 * typed in centimetres and kept in metres. RunEdit opens a section through Edit() and runs a
 * script in the dialog, and Confirms builds on it for the plain case of typing some entries and
 * pressing OK. Faulty input has to be refused at a particular field with a particular message, and
 * the section may change only when the dialog is confirmed. The last test needs no dialog and
 * checks the texts made from a section.
 */
#include "colapp/dialogs/sections/DimensionDialogs.h"

#include "appframe/core/Format.h"
#include "colapp/dialogs/sections/SectionEditing.h"
#include "colapp/model/sections/SectionLimits.h"
#include "resources/colinput/InputDialogs.h"
#include "resources/colinput/Model.h"
#include "resources/colinput/SectionDialogs.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/widgets/Controls.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;

using Entries = std::vector<std::pair<QString, QString>>;

// Returns what Edit() reports, true after OK and false after Cancel. "Vergeben" is passed as a
// name already in use, so a script can provoke a clash by typing it.
template <class Work>
bool RunEdit(ZPLRQuerschnitt& section, Work work, bool offerWallRule = false) {
    bool confirmed = false;
    Drive([&] { confirmed = Edit(section, offerWallRule, {"Vergeben"}, nullptr); }, On<SQuerschnittDlg>(work));
    return confirmed;
}

// Types the entries in the order given, then presses OK. It suits valid input, since nothing here
// answers a refusal.
bool Confirms(ZPLRQuerschnitt& section, const Entries& entries, const QString& screenshot = {}) {
    return RunEdit(section, [&](QDialog& dialog) {
        for (const auto& [field, entry] : entries) Type(dialog, field, entry);
        if (!screenshot.isEmpty()) Screenshot(dialog, screenshot);
        PressOk(dialog);
    });
}

TEST(DimensionDialogs, RefuseFaultyInputAtItsFieldAndLeaveTheSectionAlone) {
    using enum SectionType;
    // The field expected is where the refusal shows, not always the one typed in: a minimum of 8.1
    // is reported at the maximum, which is 8 by default. Two faults at once fix the order of the
    // checks, as with the empty name that yields to the height of 0. For too many bars the larger
    // count is blamed, and barsY when both are equal. Twice the sum of 1073741824 and 1073741824
    // is 2^32, more than 32 bits hold, so a count worked out in that width would wrap and let the
    // row pass.
    const struct {
        SectionType type;
        Entries entries;
        QString field;
        TextId message;
    } cases[] = {
        {Rechteck, {{"name", ""}}, "name", text::SectionNameMissing},
        {Rechteck, {{"name", QString(21, 'a')}}, "name", text::SectionNameTooLong},
        {Allgemein, {{"name", "Vergeben"}}, "name", text::SectionNameTaken},
        {Rechteck, {{"name", ""}, {"height", "0"}}, "height", text::MustBePositive},
        {Allgemein, {{"inertiaY", "0"}}, "inertiaY", text::MustBePositive},
        {Kreis, {{"minRatio", "-1"}}, "minRatio", text::MustNotBeNegative},
        {Kreis, {{"minRatio", "8,1"}}, "maxRatio", text::MaxRatioBelowMin},
        {Rechteck, {{"height", "30"}, {"edgeY", "15"}}, "edgeY", text::EdgeDistanceYTooLarge},
        {Rechteck, {{"width", "30"}, {"edgeX", "15"}}, "edgeX", text::EdgeDistanceXTooLarge},
        {Rechteck, {{"barsX", "1"}, {"barsY", "1"}}, "barsY", text::TooFewBarsY},
        {Rechteck, {{"barsX", "1"}}, "barsX", text::TooFewBarsX},
        {Rechteck, {{"barsX", "26"}, {"barsY", "27"}}, "barsY", text::TooManyRectangleBars},
        {Rechteck, {{"barsX", "27"}, {"barsY", "26"}}, "barsX", text::TooManyRectangleBars},
        {Rechteck, {{"barsX", "1073741824"}, {"barsY", "1073741824"}}, "barsY", text::TooManyRectangleBars},
        {Kreis, {{"cover", "20"}}, "cover", text::RingDistanceTooLarge},
        {Kreisring, {{"innerDiameter", "40"}}, "innerDiameter", text::InnerDiameterTooLarge},
        {Kreisring, {{"innerDiameter", "30"}, {"cover", "8"}}, "cover", text::BarsInHole},
        {Kreisring, {{"diameter", "60"}, {"innerDiameter", "50"}, {"cover", "5"}}, "cover", text::BarsInHole},
    };
    for (const auto& fault : cases) {
        // A new section for each row, so that no fault carries over to the next.
        const auto section = CreateSection(fault.type);
        const std::string summary = section->GetSummary();
        EXPECT_FALSE(RunEdit(*section, [&](QDialog& dialog) {
            for (const auto& [field, entry] : fault.entries) Type(dialog, field, entry);
            ExpectRefusal(dialog, fault.field, LoadText(fault.message));
            PressCancel(dialog);
        }));
        // The summary holds dimensions but no name, so the name is compared separately with its
        // default.
        EXPECT_EQ(section->GetSummary(), summary);
        EXPECT_EQ(section->GetName(), "NO_NAME");
    }
}

// The limits that the readers of files hold against the same values.
TEST(DimensionDialogs, RefuseValuesBeyondWhatASectionMayHold) {
    using enum SectionType;
    // The limit depends on the kind of value: lengths, areas, moments of inertia and ratios have
    // their own, and the message states it in the unit of the field.
    const struct {
        SectionType type;
        QString field;
        QString entry;
        std::string message;
    } cases[] = {
        {Rechteck, "width", "100000,1", Format(text::SectionValueTooLarge, "100000", "cm")},
        {Kreis, "diameter", "1e30", Format(text::SectionValueTooLarge, "100000", "cm")},
        {Kreisring, "diameter", "200000", Format(text::SectionValueTooLarge, "100000", "cm")},
        {Allgemein, "area", "1.1e10", Format(text::SectionValueTooLarge, "10¹⁰", "cm²")},
        {Allgemein, "inertiaX", "1e21", Format(text::SectionValueTooLarge, "10²⁰", "cm⁴")},
        {Rechteck, "maxRatio", "1e30", Format(text::SectionValueTooLarge, "100", "%")},
        {Kreis, "minRatio", "100,5", Format(text::SectionValueTooLarge, "100", "%")},
        // No column can be designed without steel.
        {Kreis, "maxRatio", "0", LoadText(text::MaxRatioNotPositive)},
    };
    for (const auto& fault : cases) {
        const auto section = CreateSection(fault.type);
        EXPECT_FALSE(RunEdit(*section, [&](QDialog& dialog) {
            Type(dialog, fault.field, fault.entry);
            ExpectRefusal(dialog, fault.field, fault.message);
            PressCancel(dialog);
        }));
    }
    // The limits themselves are still valid. They are compared exactly, so the conversion from the
    // typed unit must land on the constant and not beside it.
    ZPLRAllgemein general;
    EXPECT_TRUE(Confirms(general, {{"width", "100000"}, {"area", "1e10"}, {"inertiaY", "1e20"}}));
    EXPECT_EQ(general.b, kMaxSectionLength);
    EXPECT_EQ(general.A, kMaxSectionArea);
    ZPLRKreisring annulus;
    // Minimum and maximum may be equal, here both at the upper limit.
    EXPECT_TRUE(Confirms(annulus, {{"minRatio", "100"}, {"maxRatio", "100"}}));
    EXPECT_EQ(annulus.limits.maxRatio, kMaxReinforcementRatio);
}

TEST(DimensionDialogs, RectangleTakesCentimetresAndKeepsItsNumber) {
    ZPLRRechteck rectangle;
    // Set before the edit to see that the dialog leaves it as it is.
    rectangle.SetNummer(3);
    // Twenty characters that take forty bytes in UTF-8: the limit of the name counts characters.
    const QString twentyCharacters(20, QChar(u'ü'));
    // These entries touch several limits without passing them: 26 by 26 bars, where 26 by 27 is
    // refused above, and a minimum ratio equal to the default maximum of 8.
    ASSERT_TRUE(Confirms(rectangle,
                         {{"name", twentyCharacters},
                          {"width", "30"},
                          {"height", "62,5"},
                          {"edgeX", "4"},
                          {"edgeY", "6"},
                          {"barsX", "26"},
                          {"barsY", "26"},
                          {"minRatio", "8"}},
                         "rectangle"));
    EXPECT_EQ(rectangle.GetSummary(), "b:30.0 x h:62.5, db:4, 26x, dh:6, 26x");
    EXPECT_EQ(rectangle.GetName(), twentyCharacters.toStdString());
    EXPECT_EQ(rectangle.limits.minRatio, 8);
    // The box lies centred on the origin, so ymax is half the height: 0.625 m / 2 = 0.3125 m. Both
    // numbers are exact in binary, which permits the plain comparison.
    EXPECT_EQ(rectangle.GetBoundingBox().ymax, 0.3125);
    EXPECT_EQ(rectangle.GetNummer(), 3);
}

TEST(DimensionDialogs, OtherKindsStoreTheirValues) {
    ZPLRKreis circle;
    // "vergeben" passes although "Vergeben" is in use, so names are compared with regard to case.
    ASSERT_TRUE(Confirms(circle, {{"name", "vergeben"}, {"diameter", "55"}, {"cover", "4.5"}}, "circle"));
    EXPECT_EQ(circle.GetSummary(), "d:55.0, dd:4.5");

    ZPLRKreisring annulus;
    // The wall is (60 - 50) / 2 = 5 cm thick. A distance of 4.9 still keeps the bars inside it,
    // while 5 is refused above.
    ASSERT_TRUE(Confirms(annulus, {{"diameter", "60"}, {"innerDiameter", "50"}, {"cover", "4.9"}}, "annulus"));
    EXPECT_EQ(annulus.GetSummary(), "da:60.0, di:50.0, dd:4.9");

    ZPLRAllgemein general;
    // The values of a 30 by 50 cm rectangle: 30 * 50 = 1500, 30 * 50³ / 12 = 312500 and 50 * 30³ /
    // 12 = 112500.
    ASSERT_TRUE(Confirms(
        general, {{"area", "1500"}, {"inertiaX", "312500"}, {"inertiaY", "112500"}, {"width", "30"}, {"height", "50"}},
        "general"));
    EXPECT_EQ(general.GetSummary(), "A:1500.0, Ix:312500, Iy:112500, b:30.0, h:50.0");
}

TEST(DimensionDialogs, WallRuleIsOfferedOnRequestAndNeverReplacedUnasked) {
    ZPLRRechteck rectangle;
    const auto chooseWallRule = [](QDialog& dialog) {
        EXPECT_TRUE(IsEnabled(dialog, "minRatio"));
        // The wall rule sets the minimum itself, so the field for it is locked and a hint appears.
        Choose(dialog, "rule", LoadText(text::RuleWall));
        EXPECT_FALSE(IsEnabled(dialog, "minRatio"));
        EXPECT_EQ(TextOf(dialog, "ruleHint"), LoadText(text::HintWallRule));
        Screenshot(dialog, "rectangle-rule");
        // The hint depends on the dimensions as well as on the rule: at a width of 100 it goes
        // away while the rule stays.
        Type(dialog, "width", "100");
        EXPECT_EQ(TextOf(dialog, "ruleHint"), "");
        PressOk(dialog);
    };
    ASSERT_TRUE(RunEdit(rectangle, chooseWallRule, true));
    EXPECT_EQ(rectangle.limits.rule, MinReinfRule::Wall);

    // Now the wall rule is not on offer, yet the section still carries it from the edit before.
    ASSERT_TRUE(RunEdit(rectangle, [](QDialog& dialog) {
        EXPECT_EQ(EntriesOf(dialog, "rule").size(), 3u);
        // OK must not close the dialog here, as that would replace the stored rule without a
        // choice. After a rule has been picked, the next OK goes through.
        PressOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        Choose(dialog, "rule", LoadText(text::RuleBeam));
        PressOk(dialog);
    }));
    EXPECT_EQ(rectangle.limits.rule, MinReinfRule::Beam);
}

TEST(SectionDialogTexts, DescribeRectanglesAndCircles) {
    ZPLRRechteck rectangle = Rectangle(0.3f, 0.5f);
    // Given in metres, shown as 6.5 cm. The texts drop needless zeros, so the other distance reads
    // 5 cm.
    rectangle.edgeY = 0.065f;
    rectangle.barsY = 4;
    EXPECT_EQ(FillDialogTexts(rectangle).dimensions.join('|').toStdString(),
              "b = 30 cm|h = 50 cm|bBew = 5 cm|hBew = 6.5 cm|ZBb = 2|ZBh = 4");
    // Without a rule, the second line states the minimum ratio. With the beam rule below, that
    // line is missing and the rule is named instead.
    EXPECT_EQ(FillDialogTexts(rectangle).limits.value(1).toStdString(), "Minimaler Bewehrungsgehalt = 0 %");

    ZPLRKreis circle;
    circle.limits.rule = MinReinfRule::Beam;
    EXPECT_EQ(FillDialogTexts(circle).limits.join('|').toStdString(),
              "Mindestbewehrung: EC2 5.4.2.1.1 (Balken)|Maximaler Bewehrungsgehalt = 8 %");
}

}  // namespace
}  // namespace colapp
