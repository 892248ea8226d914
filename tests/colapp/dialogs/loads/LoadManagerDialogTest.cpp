/*
 * Drives the load manager dialog through its widgets and checks the tree, the enabled buttons and
 * the load manager that it holds afterwards. The tests start from a ZLoadManager, empty or filled
 * by the helpers below, pass it to SLoadManagerDlg and run a script in RunModal that ends with OK
 * or Cancel. Inside a script, Open and Drive pair the click that brings up a further dialog or
 * message with the handler that answers it. Commands act on the current tree line, so the order of
 * the steps decides where a new entry lands and what a deletion hits.
 */
#include <gmock/gmock.h>

#include <QTest>

#include "appframe/ui/dialogs/loads/ActionDialog.h"
#include "resources/colinput/InputDialogs.h"
#include "tests/colapp/dialogs/loads/LoadDialogFixture.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;
using testing::ElementsAre;

// Accepts the first kind on offer, with a value.
void EnterALoad(QDialog& dialog) {
    // Which value field is on show depends on the kind of load, so valueB is filled when valueA is
    // hidden.
    Type(dialog, IsShown(dialog, "valueA") ? "valueA" : "valueB", "25");
    PressOk(dialog);
}

// Fills the model directly, without the dialog. The names run from firstNumber on: AddLoads(entry,
// 30, 20) makes "Last 30" to "Last 49".
void AddLoads(ZLoadCaseEntry& entry, int firstNumber, int count) {
    for (int number = firstNumber; number < firstNumber + count; ++number) {
        entry.GetLoadGroup().AddLoad(CreateLoad(LoadKind::VertikalLast)).SetNameText("Last " + std::to_string(number));
    }
}

// Needs a manager that already has an action with a load case, which is why the callers begin with
// OneAction().
ZLoadCaseEntry& FirstLoadCase(ZLoadManager& loads) { return *loads.GetActions().at(0)->GetLoadCases().at(0); }

// Choosing the line first is what directs the command. The renamed entry stays the current one,
// and the deletion test relies on that.
void Rename(SLoadManagerDlg& manager, const std::string& line, const char* name) {
    Choose(manager, "tree", line);
    Open<NameDialog>(manager, "rename", [&](QDialog& dialog) {
        Type(dialog, "name", name);
        PressOk(dialog);
    });
}

TEST(LoadManagerDialog, BuildsTheWholeTreeFromNothing) {
    SLoadManagerDlg manager({}, FourNodes());
    ASSERT_TRUE(RunModal(manager, [&] {
        Screenshot(manager, "load-manager-empty");
        EXPECT_FALSE(IsEnabled(manager, "delete"));
        // With nothing in the tree, one click asks for the action first and then for the load. The
        // load case between them comes without a dialog, as "Lastfall 1" in the list below.
        Drive([&] { Click(manager, "newLoad"); }, On<ActionDialog>(PressOk), On<SLastDlg>(EnterALoad));
        Choose(manager, "tree", "Lastfall 1");
        EXPECT_FALSE(IsEnabled(manager, "newAlternative")) << "the load case holds the self weight";

        Open<ActionDialog>(manager, "newAction", [](QDialog& action) {
            Type(action, "name", "Wind");
            // The category brings its own coefficient, 0.6 for psi0, and locks the field against
            // typing.
            Choose(action, "category", "Windlast");
            EXPECT_EQ(TextOf(action, "psi0"), "0.6");
            EXPECT_FALSE(IsEnabled(action, "psi0"));
            Screenshot(action, "action");
            PressOk(action);
        });
        // Wind now exists, so the load dialog comes up directly, and "Lastfall 2" is made along
        // with the load.
        Open(manager, "newLoad", EnterALoad);
        Click(manager, "newAlternative");
        Open(manager, "newLoad", EnterALoad);
        Click(manager, "newLoadCase");

        // A cancelled action must leave no line behind; the list below has just three actions.
        Open<ActionDialog>(manager, "newAction", PressCancel);
        Open<ActionDialog>(manager, "newAction", [](QDialog& action) {
            Click(action, "accidental");
            Type(action, "factor", "0");
            ExpectRefusal(action, "factor", "größer als 0");
            // A decimal comma is accepted: "1,1" is read back as 1.1 at the end.
            Type(action, "factor", "1,1");
            Type(action, "name", "Wind");
            ExpectRefusal(action, "name", "bereits");
            Type(action, "name", "Anprall");
            PressOk(action);
        });
        Choose(manager, "tree", "Anprall");
        Open(manager, "newLoad", EnterALoad);
        // Load cases and alternatives share one running number across the actions, hence Lastfall
        // 2, Alternative 3, Lastfall 4. Loads count separately. "Lastfall 4" was added without a
        // load and stays empty.
        EXPECT_THAT(EntriesOf(manager, "tree"),
                    ElementsAre("Einwirkung 1", "Lastfall 1", "Last 1", "Wind", "Lastfall 2", "Last 2", "Alternative 3",
                                "Last 3", "Lastfall 4", "Anprall", "Lastfall 5", "Last 4"));
        Screenshot(manager, "load-manager");
        PressOk(manager);
    }));

    const auto& actions = manager.GetLoadManager().GetActions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->GetKind(), ActionKind::Permanent);
    EXPECT_EQ(actions[1]->GetKind(), ActionKind::Variable);
    EXPECT_EQ(actions[1]->GetPsi().psi0, 0.6);
    EXPECT_FALSE(actions[1]->GetLoadCases().at(0)->GetAlternatives().at(0)->GetLoadGroup().IsEmpty());
    EXPECT_EQ(actions[2]->GetKind(), ActionKind::Accidental);
    EXPECT_EQ(actions[2]->GetFactor(), 1.1);
}

// "Neue Alternative" adds to the load case of whatever line lies in it, so each of them must refuse it.
TEST(LoadManagerDialog, NoLineOfALoadCaseWithTheSelfWeightOffersAnAlternative) {
    ZLoadManager loads = OneAction();
    // This reference leads into loads, so it is used up before loads is moved into the dialog.
    ZLoadCaseEntry& withSelfWeight = FirstLoadCase(loads);
    withSelfWeight.GetLoadGroup().AddLoad(CreateLoad(LoadKind::Eigengewicht)).SetNameText("Eigengewicht");
    AddLoads(withSelfWeight, 1, 1);
    AddLoads(loads.AddAlternative(withSelfWeight, "Ausbau"), 2, 1);
    AddLoads(loads.AddLoadCase(*loads.GetActions().at(0), "LF 2"), 3, 1);
    SLoadManagerDlg manager(std::move(loads), FourNodes());
    RunModal(manager, [&] {
        // The load case itself, its two loads, its alternative and the load in that alternative:
        // five ways to stand inside the same load case.
        for (const char* line : {"LF", "Eigengewicht", "Last 1", "Ausbau", "Last 2"}) {
            Choose(manager, "tree", line);
            EXPECT_FALSE(IsEnabled(manager, "newAlternative")) << line;
        }
        // The counterpart without self weight, in the same action, shows that the refusal depends
        // on the load case and not on the action.
        for (const char* line : {"LF 2", "Last 3"}) {
            Choose(manager, "tree", line);
            EXPECT_TRUE(IsEnabled(manager, "newAlternative")) << line;
        }
        PressCancel(manager);
    });
}

TEST(LoadManagerDialog, AnActionCanHaveItsOwnCoefficients) {
    SLoadManagerDlg manager(OneAction(ActionKind::Variable), FourNodes());
    ASSERT_TRUE(RunModal(manager, [&] {
        Open<ActionDialog>(manager, "edit", [](QDialog& action) {
            Choose(action, "category", "Eigene Kombinationsbeiwerte");
            // The category with own coefficients opens the fields for typing, but they stay bound
            // to 0 to 1, so 1.1 is refused and 0.9 passes.
            Type(action, "psi0", "1.1");
            ExpectRefusal(action, "psi0", "zwischen 0 und 1");
            Type(action, "psi0", "0.9");
            Type(action, "psi1", "0.4");
            Type(action, "psi2", "0");
            PressOk(action);
        });
        // Opening the action again shows that the first OK stored the values. The click on
        // "transfer" is followed by Cancel, and the coefficients checked at the end are still 0.9,
        // 0.4 and 0.
        Open<ActionDialog>(manager, "edit", [](QDialog& action) {
            EXPECT_EQ(TextOf(action, "psi1"), "0.4");
            Click(action, "transfer");
            PressCancel(action);
        });
        PressOk(manager);
    }));
    const ZActionBase& action = *manager.GetLoadManager().GetActions().at(0);
    EXPECT_EQ(action.GetKind(), ActionKind::Variable);
    EXPECT_EQ(action.GetPsi(), (PsiValues{0.9, 0.4, 0}));
}

TEST(LoadManagerDialog, RenamesAndDeletesAtEveryLevelOfItsOwnCopy) {
    ZLoadManager loads = OneAction();
    AddLoads(FirstLoadCase(loads), 1, 2);
    AddLoads(loads.AddAlternative(FirstLoadCase(loads), "Alt"), 3, 1);
    // The dialog is given a copy, so loads can be compared after the Cancel.
    SLoadManagerDlg manager(loads, FourNodes());
    EXPECT_FALSE(RunModal(manager, [&] {
        Rename(manager, "G", "Dach");
        Rename(manager, "LF", "links");
        Rename(manager, "Alt", "rechts");
        // Renamed last on purpose: "Binder" is now the current line, and the first deletion
        // applies to it.
        Rename(manager, "Last 2", "Binder");
        EXPECT_THAT(EntriesOf(manager, "tree"), ElementsAre("Dach", "links", "Last 1", "Binder", "rechts", "Last 3"));

        // The first question is checked in full, wording and button texts included, and answered
        // with No; the tree must then be unchanged.
        Drive([&] { Click(manager, "delete"); }, On<QMessageBox>([](QMessageBox& question) {
                  EXPECT_EQ(question.text(), "Soll die Last „Binder“ gelöscht werden?");
                  EXPECT_EQ(question.button(QMessageBox::Yes)->text(), "&Ja");
                  EXPECT_EQ(question.button(QMessageBox::No)->text(), "&Nein");
                  Screenshot(question, "load-manager-delete");
                  question.button(QMessageBox::No)->click();
              }));
        EXPECT_THAT(EntriesOf(manager, "tree"), ElementsAre("Dach", "links", "Last 1", "Binder", "rechts", "Last 3"));
        Drive([&] { Click(manager, "delete"); }, Message("Binder", QMessageBox::Yes));
        EXPECT_THAT(EntriesOf(manager, "tree"), ElementsAre("Dach", "links", "Last 1", "rechts", "Last 3"));
        // After "Binder" is gone, the current line has moved to "rechts" by itself. Deleting that
        // alternative takes "Last 3" with it.
        Drive([&] { Click(manager, "delete"); }, Message("rechts", QMessageBox::No));
        Drive([&] { Click(manager, "delete"); }, Message("rechts", QMessageBox::Yes));
        EXPECT_THAT(EntriesOf(manager, "tree"), ElementsAre("Dach", "links", "Last 1"));
        Choose(manager, "tree", "links");
        Drive([&] { Click(manager, "delete"); }, Message("links", QMessageBox::Yes));
        // No question is expected here: the action lost its last load case in the step before.
        Click(manager, "delete");
        EXPECT_THAT(EntriesOf(manager, "tree"), ElementsAre());
        PressCancel(manager);
    }));
    EXPECT_EQ(loads.GetLoadCount(), 3);
    EXPECT_EQ(loads.GetActions().at(0)->GetName(), "G");
}

TEST(LoadManagerDialog, ALoadsNameIsShortAndUnique) {
    ZLoadManager loads = OneAction();
    // Leaves number 1 free. The dialog must propose "Last 1"; one more than the number of loads
    // would give "Last 2", which is taken.
    AddLoads(FirstLoadCase(loads), 2, 1);
    // Twenty characters, but more bytes in UTF-8 because of the two umlauts, so the limit has to
    // count characters.
    const std::string twenty = "Überhöhung 123456789";
    SLoadManagerDlg manager(loads, FourNodes());
    RunModal(manager, [&] {
        Open(manager, "newLoad", [](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, "name"), "Last 1");
            EnterALoad(dialog);
        });

        auto& tree = Find<QTreeWidget>(manager);
        // The load just entered is the current item, so its rectangle is where the double click
        // must go.
        const QPoint line = tree.visualItemRect(tree.currentItem()).center();
        const auto doubleClick = [&] {
            // A real double click begins with a single click, so the test sends both events in
            // that order.
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, line);
            QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, line);
        };
        Drive(doubleClick, On<SLastDlg>([&](QDialog& dialog) {
                  const std::pair<std::string, TextId> faults[] = {{"", text::LoadNameMissing},
                                                                   {"Last 2", text::LoadNameTaken},
                                                                   {twenty + "0", text::LoadNameTooLong}};
                  // The dialog stays open after a refusal, so the faulty names can be tried one
                  // after the other before the longest valid one is accepted.
                  for (const auto& [name, message] : faults) {
                      Type(dialog, "name", Wording(name));
                      ExpectRefusal(dialog, "name", LoadText(message));
                  }
                  Type(dialog, "name", Wording(twenty));
                  PressOk(dialog);
              }));
        EXPECT_THAT(EntriesOf(manager, "tree"), ElementsAre("G", "LF", "Last 2", twenty));

        // Renaming checks for a taken name just as the load dialog does.
        Open<NameDialog>(manager, "rename", [](QDialog& dialog) {
            Screenshot(dialog, "rename");
            Type(dialog, "name", "Last 2");
            ExpectRefusal(dialog, "name", LoadText(text::LoadNameTaken));
            PressCancel(dialog);
        });
        PressOk(manager);
    });
}

TEST(LoadManagerDialog, RefusesThe51stLoad) {
    ZLoadManager loads = OneAction();
    // 29 loads in the load case and 20 in its alternative make 49, so loads of alternatives count
    // towards the limit. The next one is the 50th and still fits.
    AddLoads(FirstLoadCase(loads), 1, 29);
    AddLoads(loads.AddAlternative(FirstLoadCase(loads), "Alt"), 30, 20);
    SLoadManagerDlg manager(loads, FourNodes());
    RunModal(manager, [&] {
        Open(manager, "newLoad", EnterALoad);
        // The refusal comes as a message right after the click, before a load dialog opens.
        Drive([&] { Click(manager, "newLoad"); }, Message(LoadText(TextId{11286})));
        PressOk(manager);
    });
    EXPECT_EQ(manager.GetLoadManager().GetLoadCount(), 50);
}

}  // namespace
}  // namespace colapp
