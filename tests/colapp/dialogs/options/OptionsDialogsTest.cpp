/*
 * Operates the dialogs for materials, calculation method and column model, and compares
 * GetOptions() with what was entered once RunModal has returned. Dialogs opened on the way, such
 * as a material choice or a question, are answered by handlers given to Drive. A plain PressOk
 * therefore marks a place where no question is expected. The second argument of the method dialog
 * tells it which loads exist, and that decides whether OK asks something first.
 */
#include "appframe/core/Format.h"
#include "colapp/dialogs/options/SMaterialDlg.h"
#include "colapp/dialogs/options/SMethodOptionsDlg.h"
#include "colapp/dialogs/options/SModelOptionsDlg.h"
#include "resources/colinput/InputDialogs.h"
#include "resources/colinput/Model.h"
#include "tests/support/widgets/Controls.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;

// The click opens the choice dialog, so the handler that picks the name and confirms has to be
// handed to Drive together with it.
void ChooseMaterial(QDialog& dialog, const char* button, const std::string& name) {
    Drive([&] { Click(dialog, button); }, On([&](QDialog& choice) {
              Choose(choice, "materials", name);
              PressOk(choice);
          }));
}

TEST(MaterialsDialog, NeedsBothMaterialsAndTakesTheirValues) {
    SMaterialDlg dialog(ZPLR_BerechnungsOption(), true);
    ASSERT_TRUE(RunModal(dialog, [&] {
        // Although this dialog is built with the choice of law, the choice stays hidden while the
        // materials are missing. It is used below, after both have been chosen.
        EXPECT_FALSE(IsShown(dialog, "laws"));
        // A cancelled choice must not count as a material: the name stays unset and OK stays
        // locked.
        Drive([&] { Click(dialog, "chooseConcrete"); }, On(PressCancel));
        EXPECT_FALSE(IsEnabled(dialog, "ok"));
        EXPECT_EQ(TextOf(dialog, "concreteName"), "noch nicht gewählt");
        ChooseMaterial(dialog, "chooseConcrete", "C45/55");
        // One material of the two is not enough.
        EXPECT_FALSE(IsEnabled(dialog, "ok"));
        EXPECT_EQ(TextOf(dialog, "steelName"), "noch nicht gewählt");
        ChooseMaterial(dialog, "chooseSteel", "BSt 500 M");
        // Choosing the steel must not disturb the concrete chosen before.
        EXPECT_EQ(TextOf(dialog, "concreteName"), "C45/55");
        Click(dialog, "nonLinear");
        Screenshot(dialog, "materials");
        PressOk(dialog);
    }));
    // The numbers come from the chosen material and were not typed: C45/55 gives an fck of 45.
    EXPECT_EQ(dialog.GetOptions().fck, 45);
    EXPECT_EQ(dialog.GetOptions().Ecm, 36000);
    EXPECT_EQ(dialog.GetOptions().steelName, "BSt 500 M");
    EXPECT_EQ(dialog.GetOptions().concreteLaw, ConcreteLaw::NonLinear);
}

TEST(MaterialsDialog, TheModelColumnHasNoChoiceOfLaw) {
    ZPLR_BerechnungsOption options;
    // With default materials in place, OK is available from the start.
    options.SetDefaultMaterials();
    options.concreteLaw = ConcreteLaw::NonLinear;
    SMaterialDlg dialog(options, false);
    ASSERT_TRUE(RunModal(dialog, [&] {
        ChooseMaterial(dialog, "chooseConcrete", "C20/25");
        EXPECT_FALSE(IsShown(dialog, "laws"));
        PressOk(dialog);
    }));
    // The hidden law passes through unchanged, even though the concrete was replaced.
    EXPECT_EQ(dialog.GetOptions().concreteLaw, ConcreteLaw::NonLinear);
}

TEST(MethodOptions, StoresWhatWasEnteredWithoutAQuestionWhenThereAreNoLoads) {
    SMethodOptionsDlg dialog({}, {});
    ASSERT_TRUE(RunModal(dialog, [&] {
        for (const char* field : {"creepValue", "imperfection"}) {
            Type(dialog, field, "-1");
            ExpectRefusal(dialog, field, LoadText(text::OptionMustNotBeNegative));
            Type(dialog, field, "2,5");
        }
        // The climate can be chosen only with creep from the table, so "creepFromTable" has to
        // come before "humid" in the list of clicks.
        EXPECT_FALSE(IsEnabled(dialog, "humid"));
        for (const char* button : {"planeYZ", "simplified", "creepFromTable", "humid"}) Click(dialog, button);
        EXPECT_FALSE(IsEnabled(dialog, "creepValue"));
        Screenshot(dialog, "method-options");
        PressOk(dialog);
    }));
    const ZPLR_BerechnungsOption& options = dialog.GetOptions();
    // The imperfection is typed in centimetres and stored in metres: 2.5 becomes 0.025. The creep
    // value is stored as typed, even though its field was locked by the change to the table.
    EXPECT_EQ(options.imperfection, 0.025f);
    EXPECT_EQ(options.creepValue, 2.5f);
    EXPECT_EQ(options.plane, BendingPlane::YZ);
    EXPECT_EQ(options.combinationMode, CombinationRule::Simplified);
    EXPECT_EQ(options.creepMode, CreepMode::FromTable);
    EXPECT_TRUE(options.humidClimate);
    EXPECT_FALSE(dialog.DeletesImperfectionLoads());
}

// As far as the readers take them: a bow of 1e30 cm was printed with all its thirty digits.
TEST(MethodOptions, RefusesAnImperfectionOrCreepCoefficientBeyondTheirRange) {
    SMethodOptionsDlg dialog({}, {});
    ASSERT_TRUE(RunModal(dialog, [&] {
        // One entry far beyond the limit and one just above it; both notations, exponent and
        // decimal comma, are read as numbers.
        for (const char* entry : {"1e30", "1000,1"}) {
            Type(dialog, "imperfection", entry);
            ExpectRefusal(dialog, "imperfection", Format(text::SectionValueTooLarge, "1000", "cm"));
        }
        // The two limits differ: 1000 cm itself is accepted, while a creep value of exactly 10 is
        // refused and 9.9 passes.
        Type(dialog, "imperfection", "1000");
        Type(dialog, "creepValue", "10");
        ExpectRefusal(dialog, "creepValue", Format(text::CreepValueTooLarge, "10"));
        Type(dialog, "creepValue", "9,9");
        PressOk(dialog);
    }));
    // 1000 cm, in metres.
    EXPECT_EQ(dialog.GetOptions().imperfection, 10);
    EXPECT_EQ(dialog.GetOptions().creepValue, 9.9f);
}

TEST(MethodOptions, AnOkThatDoesNotCloseLeavesTheQuestionAboutImperfectionLoadsOpen) {
    const std::string imperfectionQuestion = LoadText(text::AskDeleteImperfectionLoads);
    SMethodOptionsDlg dialog({}, {.entered = true, .holdImperfections = true});
    ASSERT_TRUE(RunModal(dialog, [&] {
        Click(dialog, "planeXZ");
        // With loads entered, leaving skew bending needs consent. No puts the button back to skew
        // and keeps the dialog open.
        Drive([&] { PressOk(dialog); }, Message(LoadText(text::AskChangeBendingPlane), QMessageBox::No));
        EXPECT_TRUE(Find<QRadioButton>(dialog, "planeSkew").isChecked());

        Type(dialog, "imperfection", "1");
        // No keeps the dialog open here too, and the next OK has to ask again. Only the Yes closes
        // it and marks the imperfection loads for deletion.
        Drive([&] { PressOk(dialog); }, Message(imperfectionQuestion, QMessageBox::No));
        Drive([&] { PressOk(dialog); }, Message(imperfectionQuestion, QMessageBox::Yes));
    }));
    EXPECT_TRUE(dialog.DeletesImperfectionLoads());
    EXPECT_EQ(dialog.GetOptions().plane, BendingPlane::Skew);
}

TEST(MethodOptions, SkewBendingAndNoImperfectionCostNoLoads) {
    ZPLR_BerechnungsOption options;
    options.plane = BendingPlane::XZ;
    SMethodOptionsDlg dialog(options, {.entered = true, .holdImperfections = true});
    ASSERT_TRUE(RunModal(dialog, [&] {
        // Going from one plane to skew bending asks nothing, although loads exist. The order of
        // the creep buttons matters: the humid climate is set while the table is active and must
        // be dropped when creep goes back to the user's value.
        for (const char* button : {"planeSkew", "creepFromTable", "humid", "creepByUser"}) Click(dialog, button);
        PressOk(dialog);
    }));
    EXPECT_FALSE(dialog.DeletesImperfectionLoads());
    EXPECT_FALSE(dialog.GetOptions().humidClimate);
}

TEST(ModelOptions, TakesTwoTo120Divisions) {
    // Both ends of the range are valid, and their neighbours 1 and 121 are refused in the same
    // run. OK closes the dialog, so a new one is made for the second value.
    for (int divisions : {2, 120}) {
        SModelOptionsDlg dialog({});
        ASSERT_TRUE(RunModal(dialog, [&] {
            Screenshot(dialog, "model-options");
            Type(dialog, "divisions", "1");
            ExpectRefusal(dialog, "divisions", LoadText(text::TooFewColumnDivisions));
            Type(dialog, "divisions", "121");
            ExpectRefusal(dialog, "divisions", LoadText(text::TooManyColumnDivisions));
            Type(dialog, "divisions", QString::number(divisions));
            Click(dialog, "stateI");
            PressOk(dialog);
        }));
        EXPECT_EQ(dialog.GetOptions().divisionCount, divisions);
        EXPECT_EQ(dialog.GetOptions().curvatureRule, CurvatureRule::StateI);
    }
}

}  // namespace
}  // namespace colapp
