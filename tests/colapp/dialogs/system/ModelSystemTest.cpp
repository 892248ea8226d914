/*
 * Drives the system sheet of a model column, and the dialog for its elastic restraint, as a user
 * would: the tests type, click and choose while the dialog runs modally, then compare texts,
 * refusals and what is handed back. The fixture holds the sections and the column that go into the
 * sheet, and Run builds a fresh sheet from them. That sheet stays alive after closing, so results
 * are read from it and not from the fixture's column.
 */
#include <QTest>

#include "appframe/core/Format.h"
#include "colapp/dialogs/system/SEinspannungDlg.h"
#include "colapp/dialogs/system/SystemSheet.h"
#include "resources/colinput/Model.h"
#include "resources/colinput/SectionDialogs.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/widgets/Controls.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;
using enum EndConditionType;
using Elastic = ZPLR_ModelLagerungEC2;

enum Page { kSectionPage, kSystemPage };
// In MN/m². The restraint dialog shows it as 30, and the members hold it a thousandfold, as 3e7
// kN/m².
constexpr double kEcm = 30000;

// The section "Quadrat" has 40 × 40 cm, "Wandpfeiler" 40 × 80 cm; the column is 5 m long and has the first.
class ModelSystem : public testing::Test {
protected:
    ModelSystem() {
        // The column points into the collection, so this reference has to stay good while the
        // second section is added.
        column.section = &sections.Add(ZPLRRechteck().Clone());
        column.section->SetName("Quadrat");
        sections.Add(Rectangle(0.4f, 0.8f).Clone()).SetName("Wandpfeiler");
    }

    // One beam at each end is as stiff as the square column, so that k = 1 and β = 0.776. Twice the stiffness of the
    // column gives k = 2 and β = 0.851; eight times, k = 8 and β = 0.944.
    void RestrainByBeams() {
        Elastic ends;
        for (auto beam : {Elastic::kHeadBeam1, Elastic::kFootBeam1}) {
            // This fixes the beams at the stiffness of the square column. A section or length
            // chosen later changes only the column's side of k.
            ends.members[beam] = {.memberWord = true, .E = 1000 * kEcm, .I = column.section->GetIx(), .L = 5};
        }
        column.endsXZ = ends.Clone();
        column.endsYZ = ends.Clone();
        // On opening, the sheet takes a factor that differs from the computed one for a typed one,
        // so the new end conditions need theirs computed beforehand.
        column.RecomputeBetas(kEcm);
    }

    bool Run(const std::function<void()>& work, bool hasEndMoments = false) {
        // Destroys the sheet of the run before, and with it whatever Result referred to. The run
        // returns true after OK and false after Cancel.
        sheet.emplace(sections, column, kEcm, hasEndMoments);
        return RunModal(*sheet, work);
    }

    void ChooseKind(const QString& box, EndConditionType type) {
        ChooseRow(*sheet, box, Find<QComboBox>(*sheet, box).findData(static_cast<int>(type)));
    }

    std::string Betas() { return TextOf(*sheet, "betaXZ") + " " + TextOf(*sheet, "betaYZ"); }
    const ZPLR_ModelGeometrie& Result() { return sheet->GetModelGeometrie(); }

    SCrossSections sections;
    ZPLR_ModelGeometrie column;
    std::optional<SystemSheet> sheet;
};

TEST_F(ModelSystem, ANewColumnIsACantileverOnTheFirstSection) {
    // The column is reset first, because it points to a section that goes with the old collection.
    column = ZPLR_ModelGeometrie();
    sections = SCrossSections();
    ASSERT_TRUE(Run([&] {
        EXPECT_FALSE(IsShown(*sheet, "newAnnulus") || IsShown(*sheet, "newPolygon") || IsShown(*sheet, "newGeneral"));
        Drive([&] { Click(*sheet, "newRectangle"); }, On(PressOk));
        Screenshot(*sheet, "model-sections");
        ChooseRow(*sheet, "tabs", kSystemPage);
        EXPECT_EQ(Betas(), "2.126 2.126");
        Screenshot(*sheet, "model-column");
        Type(*sheet, "length", "4,5");
        Type(*sheet, "structureHeight", "4,5");
        Type(*sheet, "verticalMembers", "3");
        Click(*sheet, "lateralYZ");
        Type(*sheet, "betaXZ", "1.99");
        // The lower limit depends on the kind: a cantilever refuses 1.99 and takes 2, while the
        // elastic sway column in ChecksInOrder may go down to 1.
        ExpectRefusal(*sheet, "betaXZ", LoadText(text::SwayBetaOutOfRange));
        Type(*sheet, "betaXZ", "2");
        PressOk(*sheet);
    }));
    EXPECT_EQ(Result().section, sheet->GetCrossSections().Find(SectionType::Rechteck, "Rechteck0"));
    EXPECT_EQ(std::tuple(Result().columnLength, Result().structureHeight, Result().verticalMembers),
              std::tuple(4.5, 4.5, 3.0));
    EXPECT_EQ(std::pair(Result().lateralXZ, Result().lateralYZ), std::pair(true, false));
    EXPECT_EQ(std::pair(Result().endsXZ->beta, Result().endsXZ->betaByUser), std::pair(2.0, true));
    EXPECT_FALSE(Result().endsYZ->betaByUser);
}

TEST_F(ModelSystem, ChecksInOrder) {
    RestrainByBeams();
    // Makes XZ sway, with factors from 1 on, and leaves YZ braced, with 0.5 to 1, so that one run
    // meets both ranges.
    column.endsXZ->nonSway = false;
    EXPECT_TRUE(Run([&] {
        // Several fields are wrong at once and are put right one by one, so each refusal shows
        // which check comes next: vertical members, length, structure height, then the factors.
        Type(*sheet, "length", "0.001");
        Type(*sheet, "structureHeight", "0.001");
        Type(*sheet, "verticalMembers", "0");
        ExpectRefusal(*sheet, "verticalMembers", LoadText(text::TooFewVerticalMembers));
        Type(*sheet, "verticalMembers", "1");
        ExpectRefusal(*sheet, "length", LoadText(text::ColumnTooShort));
        Type(*sheet, "length", "1e30");
        ExpectRefusal(*sheet, "length", Format(text::SectionValueTooLarge, "1000", "m"));
        Type(*sheet, "length", "5.001");
        ExpectRefusal(*sheet, "structureHeight", LoadText(text::StructureTooLow));
        Type(*sheet, "structureHeight", "5");
        ExpectRefusal(*sheet, "structureHeight", Format(text::StructureLowerThanColumn, 5.0, 5.001));
        Type(*sheet, "structureHeight", "6");

        // Typed after the lengths, since those recompute even a typed factor. YZ is checked before
        // XZ, so this 0.99 is not reported until YZ is right.
        Type(*sheet, "betaXZ", "0.99");
        for (const char* beta : {"0.49", "1.01"}) {
            Type(*sheet, "betaYZ", beta);
            ExpectRefusal(*sheet, "betaYZ", LoadText(text::BracedBetaOutOfRange));
        }
        Type(*sheet, "betaYZ", "0.5");
        ExpectRefusal(*sheet, "betaXZ", LoadText(text::SwayBetaOutOfRange));
        Type(*sheet, "betaXZ", "1");
        PressOk(*sheet);
    }));
}

TEST_F(ModelSystem, EachKindKeepsItsTypedFactorUntilItIsRecomputed) {
    EXPECT_FALSE(Run([&] {
        Type(*sheet, "betaXZ", "2.5");
        ChooseKind("kindXZ", KonKon);
        ChooseKind("kindYZ", KonAuf);
        EXPECT_EQ(Betas(), "0.661 0.802");
        EXPECT_EQ(TextOf(*sheet, "swayXZ"), "unverschieblich");
        Screenshot(*sheet, "model-column-kinds");
        // The first kind gets back the 2.5 that was typed for it; the 0.661 of the kind in between
        // has not replaced it.
        ChooseKind("kindXZ", KonFrei);
        Type(*sheet, "betaYZ", "0.9");
        EXPECT_EQ(Betas(), "2.5 0.9");
        Click(*sheet, "recomputeYZ");
        EXPECT_EQ(Betas(), "2.5 0.802");
        // The column was 5 m long already, yet after these two entries the typed 2.5 has given way
        // to the computed 2.126. Choosing another section, in contrast, leaves a typed factor
        // alone.
        Type(*sheet, "length", "5");
        Type(*sheet, "structureHeight", "12");
        EXPECT_EQ(Betas(), "2.126 0.802");
        PressCancel(*sheet);
    }));
}

TEST_F(ModelSystem, AnotherSectionRecomputesOnlyTheFactorsThatWereNotTyped) {
    RestrainByBeams();
    ASSERT_TRUE(Run([&] {
        EXPECT_EQ(Betas(), "0.776 0.776");
        // Compared with the square, 40 × 80 cm has twice the inertia about one axis, where the
        // width doubles, and 2³ = 8 times about the other, where the depth does. Hence k = 2 in XZ
        // and k = 8 in YZ.
        Choose(*sheet, "section", "Wandpfeiler");
        EXPECT_EQ(Betas(), "0.851 0.944");
        // Typed while 0.851 is the computed factor, so it counts as the user's. For the square
        // 0.776 is also the computed one, the mark goes, and the next section brings 0.851 again.
        Type(*sheet, "betaXZ", "0.776");
        Choose(*sheet, "section", "Quadrat");
        Choose(*sheet, "section", "Wandpfeiler");
        EXPECT_EQ(Betas(), "0.851 0.944") << "equal to the computed one, a factor is no longer the user's";
        Type(*sheet, "betaXZ", "0.9");
        Choose(*sheet, "section", "Quadrat");
        EXPECT_EQ(Betas(), "0.9 0.776");

        ChooseRow(*sheet, "tabs", kSectionPage);
        Choose(*sheet, "sections", "Quadrat -*-");
        // The column keeps its section, but that section becomes 40 × 80 cm. Returning to the
        // system page has to pick up the new stiffness: YZ goes from 0.776 to 0.944, the typed 0.9
        // stays.
        Drive([&] { Click(*sheet, "edit"); }, On([](QDialog& editor) {
                  Type(editor, "height", "80");
                  PressOk(editor);
              }));
        ChooseRow(*sheet, "tabs", kSystemPage);
        EXPECT_EQ(Betas(), "0.9 0.944");
        PressOk(*sheet);
    }));
    EXPECT_TRUE(Result().endsXZ->betaByUser);
    EXPECT_FALSE(Result().endsYZ->betaByUser);
}

// OK is offered beside the sections of a column that has a section; the factors still follow a changed one.
TEST_F(ModelSystem, OkOnTheSectionPageRecomputesTheFactorsOfAChangedSection) {
    RestrainByBeams();
    ASSERT_TRUE(Run([&] {
        ChooseRow(*sheet, "tabs", kSectionPage);
        EXPECT_TRUE(IsEnabled(*sheet, "ok"));
        Choose(*sheet, "sections", "Quadrat -*-");
        Drive([&] { Click(*sheet, "edit"); }, On([](QDialog& editor) {
                  Type(editor, "height", "80");
                  PressOk(editor);
              }));
        // No return to the system page has recomputed the factors by now, so accepting the sheet
        // has to do it.
        PressOk(*sheet);
    }));
    EXPECT_DOUBLE_EQ(Result().endsXZ->beta, 0.851);
    EXPECT_DOUBLE_EQ(Result().endsYZ->beta, 0.944);
}

TEST_F(ModelSystem, ANewColumnOffersOkOnlyOnceItsSystemHasBeenSeen) {
    column = ZPLR_ModelGeometrie();
    sections = SCrossSections();
    ASSERT_TRUE(Run([&] {
        Drive([&] { Click(*sheet, "newRectangle"); }, On(PressOk));
        EXPECT_FALSE(IsEnabled(*sheet, "ok"));
        ChooseRow(*sheet, "tabs", kSystemPage);
        ChooseRow(*sheet, "tabs", kSectionPage);
        EXPECT_TRUE(IsEnabled(*sheet, "ok"));
        PressOk(*sheet);
    }));
}

TEST_F(ModelSystem, ALengthConfirmedByEnterRecomputesTheFactors) {
    RestrainByBeams();
    ASSERT_TRUE(Run([&] {
        Type(*sheet, "length", "2.5");
        // The key goes to the field and OK is not pressed, so the length must be taken over before
        // the sheet closes. Half the length doubles the column's EI/L, and k = 2 gives 0.851.
        QTest::keyClick(&Find(*sheet, "length"), Qt::Key_Return);
    }));
    EXPECT_DOUBLE_EQ(Result().endsXZ->beta, 0.851);
    EXPECT_FALSE(Result().endsXZ->betaByUser);
}

TEST_F(ModelSystem, AnUnmarkedFactorFromAFileSurvivesOpeningThePage) {
    // The computed factor of this cantilever is 2.126. An unmarked 3 differs from it, so the sheet
    // treats it as typed and marks it.
    column.endsXZ->beta = 3;
    ASSERT_TRUE(Run([&] { PressOk(*sheet); }));
    EXPECT_EQ(std::pair(Result().endsXZ->beta, Result().endsXZ->betaByUser), std::pair(3.0, true));
}

TEST_F(ModelSystem, DecidesOnEndMomentsAfreshAtEachLeaving) {
    const auto turnPagesThenChoose = [&](EndConditionType type) {
        ChooseRow(*sheet, "tabs", kSectionPage);
        ChooseRow(*sheet, "tabs", kSystemPage);
        ChooseKind("kindXZ", type);
    };
    const auto answer = [&](QMessageBox::StandardButton button) {
        return Message(LoadText(text::AskGiveUpEndMoments), button);
    };

    Run([&] { PressOk(*sheet); }, true);
    EXPECT_TRUE(sheet->RemovesEndMoments()) << "a cantilever never admitted them";

    column.endsXZ = CreateEndCondition(AufAuf);
    const auto giveUp = [&] {
        turnPagesThenChoose(KonKon);
        // No keeps the sheet open and settles nothing, so the second OK asks again, and Yes closes
        // it.
        Drive([&] { PressOk(*sheet); }, answer(QMessageBox::No));
        Drive([&] { PressOk(*sheet); }, answer(QMessageBox::Yes));
    };
    EXPECT_TRUE(Run(giveUp, true));
    EXPECT_TRUE(sheet->RemovesEndMoments());

    const auto giveUpAndReturn = [&] {
        ChooseKind("kindXZ", KonKon);
        // Leaving the page asks just as OK does, but this Yes is not final: AufAuf, chosen
        // afterwards, admits the moments again, so OK asks nothing and they stay.
        Drive([&] { turnPagesThenChoose(AufAuf); }, answer(QMessageBox::Yes));
        PressOk(*sheet);
    };
    EXPECT_TRUE(Run(giveUpAndReturn, true));
    EXPECT_FALSE(sheet->RemovesEndMoments());
}

// All members start as copies of the column: two columns and two beams at each joint give k = 1.
TEST_F(ModelSystem, ChoosingElasticRestraintAsksForTheMembersOfThatPlane) {
    // Unequal sides tell the axes apart: 0.3 · 0.6³ / 12 = 0.0054 belongs to YZ, the other axis
    // has 0.6 · 0.3³ / 12 = 0.00135.
    column.section = &sections.Add(Rectangle(0.3f, 0.6f).Clone());
    EXPECT_TRUE(Run([&] {
        Drive([&] { ChooseKind("kindYZ", EC2); }, On<SEinspannungDlg>([](QDialog& dialog) {
                  EXPECT_TRUE(dialog.windowTitle().endsWith(Wording(text::DirectionYZ)));
                  EXPECT_EQ(TextOf(dialog, "belowE") + " " + TextOf(dialog, "belowI") + " " + TextOf(dialog, "belowL"),
                            "30 0.0054 5");
                  PressOk(dialog);
              }));
        EXPECT_EQ(Betas(), "2.126 0.776");
        Drive([&] { Click(*sheet, "restraintYZ"); }, On([](QDialog& dialog) {
                  Click(dialog, "sway");
                  PressOk(dialog);
              }));
        EXPECT_EQ(Betas(), "2.126 1.321");
        EXPECT_EQ(TextOf(*sheet, "swayYZ"), "verschieblich");
        Screenshot(*sheet, "model-column-elastic");
        PressOk(*sheet);
    }));
}

TEST(RestraintDialog, StoresEachRowInItsMember) {
    Elastic ends;
    SEinspannungDlg dialog(ends, {5, kEcm, 0.00012345}, text::DirectionXZ);
    ASSERT_TRUE(RunModal(dialog, [&] {
        int length = 0;
        // The fields stand in the order of the members, so each length equals its member's index
        // and a row stored in the wrong place shows up.
        for (const char* field : {"aboveL", "belowL", "headRightL", "headLeftL", "footRightL", "footLeftL"}) {
            Type(dialog, field, QString::number(length++));
        }
        Type(dialog, "aboveI", "0.0000123454");
        Click(dialog, "aboveFarEnd");
        Click(dialog, "headRightFarEnd");
        // Each click moves on from factor 1 to 0.5 and then to 0. At 0 a beam is locked and stored
        // without E and I, though its typed length of 5 stays; the column below remains editable
        // and keeps all its values.
        for (const char* button : {"belowFarEnd", "belowFarEnd", "footLeftFarEnd", "footLeftFarEnd"}) {
            Click(dialog, button);
        }
        EXPECT_TRUE(IsEnabled(dialog, "belowE"));
        EXPECT_FALSE(IsEnabled(dialog, "footLeftL"));
        Click(dialog, "withSprings");
        Screenshot(dialog, "restraint");
        PressOk(dialog);
    }));
    const double factors[] = {0.5, 0, 0.5, 1, 1, 0};
    // What is stored has passed through the text fields: the preset 0.00012345 arrives as 0.00012,
    // the typed 0.0000123454 as 1.2345e-5.
    const double inertias[] = {1.2345e-5, 0.00012, 0.00012, 0.00012, 0.00012, 0};
    for (int index = 0; index < Elastic::kMemberCount; ++index) {
        const AdjoiningMember& member = ends.members[index];
        EXPECT_EQ(std::tuple(member.memberWord, member.E, member.L, member.farEndFactor),
                  std::tuple(true, index == Elastic::kFootBeam2 ? 0 : 3e7, 1.0 * index, factors[index]));
        EXPECT_DOUBLE_EQ(member.I, inertias[index]);
    }
    EXPECT_TRUE(ends.nonSway && ends.restraintInKernel);
}

TEST(RestraintDialog, AFreedBeamGetsItsValuesBackAndRefusalsWriteNothing) {
    Elastic ends;
    ends.members[Elastic::kHeadBeam2] = {.memberWord = true, .L = 7, .farEndFactor = AdjoiningMember::kFarEndFree};
    SEinspannungDlg dialog(ends, {5, kEcm, 0.002}, text::DirectionXZ);
    EXPECT_FALSE(RunModal(dialog, [&] {
        // The free beam came with E = 0. Once held, it takes E from the column, 30, and keeps its
        // own length of 7.
        Click(dialog, "headLeftFarEnd");
        EXPECT_EQ(TextOf(dialog, "headLeftE") + " " + TextOf(dialog, "headLeftL"), "30 7");
        Type(dialog, "headLeftE", "210");
        // Three clicks go round the whole cycle, through the free state, and the typed 210 has to
        // survive that.
        for (int step = 0; step < 3; ++step) Click(dialog, "headLeftFarEnd");
        EXPECT_EQ(TextOf(dialog, "headLeftE"), "210");

        // Typed in the reverse order of the checks. The limits themselves pass: an inertia of
        // 10000 and a length of 0 are accepted.
        Type(dialog, "headRightE", "-1");
        Type(dialog, "belowL", "-1");
        Type(dialog, "belowI", "10000.1");
        ExpectRefusal(dialog, "belowI", LoadText(text::BadInertiaBelow));
        Type(dialog, "belowI", "10000");
        ExpectRefusal(dialog, "belowL", LoadText(text::BadLengthBelow));
        Type(dialog, "belowL", "0");
        ExpectRefusal(dialog, "headRightE", LoadText(text::BadModulusHeadRight));
        PressCancel(dialog);
    }));
    EXPECT_FALSE(ends.members[Elastic::kColumnAbove].memberWord);
}

}  // namespace
}  // namespace colapp
