// The seven steps through their real dialogs.

#include <QPlainTextEdit>
#include <QTest>

#include "appframe/core/Files.h"
#include "appframe/ui/dialogs/CWGRIDControl.h"
#include "appframe/ui/dialogs/loads/ActionDialog.h"
#include "colapp/dialogs/loads/SLastDlg.h"
#include "colapp/dialogs/loads/SLoadManagerDlg.h"
#include "colapp/dialogs/sections/SQuerschnittBibliothekDlg.h"
#include "colapp/dialogs/system/SystemSheet.h"
#include "colapp/shell/StateDialogs.h"
#include "resources/colinput/Calculation.h"
#include "resources/colinput/InputDialogs.h"
#include "resources/colinput/SectionDialogs.h"
#include "tests/colapp/shell/RunningProgram.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace section;
using namespace testsupport;
using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

using MainRoad = RunningProgram;
using InputCommands = RunningProgram;
using Files = RunningProgram;

// Counted from 0 in the table of segments.
constexpr int kLengthColumn = 2;
// V 1500 and Hx 10 on a cantilever of 5 m need 46.71 cm².
constexpr const char* kCantileverSteel = "46\\.7[0-2]";

// Adds the default rectangle of 40 × 40 cm, and turns to the system's page.
void AddRectangle(QDialog& sheet) {
    // The click is passed as a function, so that Drive already has the answer to the rectangle's
    // dialog when the click opens it.
    Drive([&] { Click(sheet, "newRectangle"); }, On([](QDialog& rectangle) {
              Type(rectangle, "name", "40/40");
              PressOk(rectangle);
          }));
    ChooseRow(sheet, "tabs", 1);
}

ModalStep EnteringLoad(LoadKind kind, const char* field, const char* value) {
    // The step runs after this function has returned and therefore captures by value. Of field and
    // value it copies just the pointers, so callers have to pass literals or other text that lives
    // long enough.
    return On<SLastDlg>([=](QDialog& dialog) {
        // The kind comes first, as it settles which field is to be filled: valueB for a
        // VertikalLast, valueA for a HorizontalLast.
        Choose(dialog, "kinds", LoadText(LayoutOf(kind).name));
        Type(dialog, field, value);
        PressOk(dialog);
    });
}

void AddFirstLoad(QDialog& manager, const ModalStep& entering) {
    // A load needs an action to belong to. With none there yet, the manager asks for the action
    // before the load; later loads go straight to their own dialog.
    Drive([&] { Click(manager, "newLoad"); }, On<ActionDialog>(PressOk), entering);
}

TEST_F(MainRoad, AModelColumnGoesFromTheEmptyFrameToItsPrintedSteel) {
    Screenshot(Frame(), "empty");
    NewPosition(CalculationMethod::ModelColumn);
    // One mark per step: a dot is open, an x is done, and the dash is the supports, which a model
    // column does not have.
    EXPECT_EQ(Assistant(), "...-...");
    Drive([&] { Click(Frame(), "step1"); }, On(PressOk));
    Drive([&] { Click(Frame(), "step2"); }, On(PressOk));
    Drive([&] { Click(Frame(), "step3"); }, On<SystemSheet>([](QDialog& sheet) {
              AddRectangle(sheet);
              Type(sheet, "length", "5");
              PressOk(sheet);
          }));
    EXPECT_FALSE(IsEnabled(Frame(), "step4"));
    EXPECT_FALSE(Frame().GetAction(command::Supports).isVisible());
    Drive([&] { Click(Frame(), "step5"); }, On<SLoadManagerDlg>([](QDialog& manager) {
              AddFirstLoad(manager, EnteringLoad(LoadKind::VertikalLast, "valueB", "1500"));
              Drive([&] { Click(manager, "newLoad"); }, EnteringLoad(LoadKind::HorizontalLast, "valueA", "10"));
              PressOk(manager);
          }));
    Drive([&] { Click(Frame(), "step6"); }, On<SCombinationDlg>(PressOk));
    // Everything is entered, and just the calculation is open.
    EXPECT_EQ(Assistant(), "xxx-xx.");
    Drive([&] { Click(Frame(), "step7"); }, Passing<SModelCalculationDlg>());
    Screenshot(Frame(), "model-column");

    // The print below then comes from what the file holds, results included, not from what is left
    // in memory.
    Reopen();
    EXPECT_EQ(Assistant(), "xxx-xxx");
    EXPECT_THAT(PrintToPdf(), AllOf(HasSubstr("Modellstützenverfahren"), ContainsRegex(kCantileverSteel)));
}

TEST_F(MainRoad, TheGeneralMethodGoesFromTheEmptyFrameToItsPrintedSteel) {
    NewPosition(CalculationMethod::General);
    Screenshot(Frame(), "new-position");
    Give(command::CalcOptions, On(PressOk));
    // Each step opens the next: the system waits for the materials, supports and loads for the
    // system, and the combinations for the loads.
    EXPECT_FALSE(IsOffered(command::System));
    Give(command::Materials, On(PressOk));
    EXPECT_FALSE(IsOffered(command::Supports) || IsOffered(command::Loads));
    Give(command::System, On<SystemSheet>([](QDialog& sheet) {
             AddRectangle(sheet);
             TypeInCell(Find<QTableWidget>(sheet, "segments"), 0, kLengthColumn, "2");
             PressOk(sheet);
         }));
    Give(command::Supports, On([](QDialog& supports) {
             Click(supports, "pinnedPinned");
             PressOk(supports);
         }));
    EXPECT_FALSE(IsOffered(command::Combinations));
    Give(command::Loads, On<SLoadManagerDlg>([](QDialog& manager) {
             AddFirstLoad(manager, EnteringLoad(LoadKind::VertikalLast, "valueB", "3000"));
             PressOk(manager);
         }));
    Give(command::Combinations, On<SCombinationDlg>(PressOk));
    // The new position has no imperfection, and its axial load alone no moment: the state says so by itself.
    Give(command::Calculate, Passing<SCalculationDlg>(), On<SResultsValidDlg>([](QDialog& dialog) {
             EXPECT_THAT(TextOf(dialog, "notice"), HasSubstr("die folgenden Ergebnisse sind jedoch zu prüfen"));
             EXPECT_THAT(
                 Find<QPlainTextEdit>(dialog, "message").toPlainText().toStdString(),
                 HasSubstr("Die Stütze ist gedrückt, aber es ist weder eine geometrische Imperfektion noch eine "
                           "Schiefstellung oder Vorverformung angesetzt"));
             // One finding that holds for several combinations is written once and names them
             // together.
             EXPECT_THAT(Find<QPlainTextEdit>(dialog, "message").toPlainText().toStdString(),
                         HasSubstr("Das gilt für Kombination 1 und Kombination 2."));
             Screenshot(dialog, "no-imperfection");
             PressOk(dialog);
         }));

    Reopen();
    // The question mark shows that the finding was stored with the file; an x would claim a
    // calculation without remarks.
    EXPECT_EQ(Assistant(), "xxxxxx?");
    // C30/37 at 2 ‰: (1.35 · 3000 kN − 0.85 · 20 N/mm² · 1600 cm²) / 400 N/mm². A new section starts with the minimum
    // of a compression member, which stays below it.
    EXPECT_THAT(PrintToPdf(), AllOf(HasSubstr("nichtlineares Verfahren"), HasSubstr("33.25"),
                                    HasSubstr("Mindestbewehrung ermittelt nach EC2 5.4.1.2.1(Druckglied)"),
                                    HasSubstr(LoadText(text::FindingsToBeCheckedHeading))));
}

TEST_F(MainRoad, TwoOpenDocumentsEachPrintTheirOwnResults) {
    EnterCantilever();
    // The reference is used again after a second document has been opened, so the first one has to
    // stay open until the end of the test.
    ZPLRView& model = View();
    EnterHallColumn();
    Calculate();
    ZPLRView& general = View();
    Frame().ActivateView(model);
    // The assistant follows the active view: the model column is still open at step 7 although the
    // other document has been calculated.
    EXPECT_EQ(Assistant(), "xxx-xx.");
    Calculate();
    // 1.35 · 1500 kN gives the axial force -2025.0 of the cantilever; -810.0 belongs to the hall
    // column. Each number may appear in its own document alone.
    EXPECT_THAT(PrintToPdf(), AllOf(ContainsRegex(kCantileverSteel), HasSubstr("-2025.0"), Not(HasSubstr("-810.0"))));

    Frame().ActivateView(general);
    EXPECT_TRUE(IsOffered(command::Supports));
    EXPECT_THAT(PrintToPdf(), AllOf(HasSubstr("-810.0"), Not(HasSubstr("-2025.0"))));
}

TEST_F(InputCommands, TheMethodDialogCannotBeLeftWithoutAChoice) {
    Give(command::FileNew, On<SMethodDlg>([](QDialog& dialog) {
             Screenshot(dialog, "method");
             EXPECT_EQ(dialog.windowTitle().toStdString(), "Berechnungsverfahren");
             QTest::keyClick(&dialog, Qt::Key_Escape);
             // Neither Escape nor closing may get past the choice, since the new position would
             // have no method.
             dialog.close();
             EXPECT_TRUE(dialog.isVisible());
             auto& methods = Find<QListWidget>(dialog);
             // visualItemRect counts from the viewport, so the clicks have to go to the viewport
             // and not to the list itself.
             const QPoint second = methods.visualItemRect(methods.item(1)).center();
             QTest::mouseClick(methods.viewport(), Qt::LeftButton, {}, second);
             QTest::mouseDClick(methods.viewport(), Qt::LeftButton, {}, second);
         }));
    EXPECT_TRUE(Document().IsModelColumn());
}

TEST_F(InputCommands, CancelChangesNothingAndOkVoidsTheResults) {
    EnterHallColumn();
    for (const CommandId step :
         {command::Materials, command::CalcOptions, command::System, command::Supports, command::Loads}) {
        SCOPED_TRACE(step);
        // In the round after CalcOptions the combinations are no longer generated, and calculating
        // first asks for the selection. In the other rounds the run starts at once.
        Document().GetCombination().IsGenerated()
            ? Calculate()
            : Give(command::Calculate, On<SCombinationDlg>(PressOk), Passing<RunDlg>());
        // Cleared after the calculation, so that a set flag below can come from nothing but the
        // cancelled dialog.
        Document().SetModifiedFlag(false);
        const Bytes before = Document().ToBytes();
        Give(step, On(PressCancel));
        EXPECT_EQ(Document().ToBytes(), before);
        EXPECT_FALSE(Document().IsModified());

        Give(step, On(PressOk));
        EXPECT_TRUE(Document().IsModified() && Document().IsResultStale());
        EXPECT_THAT(Printed(), Not(HasSubstr("-810.0")));
        // New options or loads can change which combinations exist, so these two steps discard
        // them. Materials, system and supports leave them as they are.
        EXPECT_EQ(Document().GetCombination().IsGenerated(), step != command::CalcOptions && step != command::Loads);
    }
}

TEST_F(InputCommands, LeavingSkewBendingDeletesTheLoadsOfTheOtherPlane) {
    Enter(CalculationMethod::General, [](ZPLRDoc& document) {
        ColumnBuilder::General(document, SupportScheme::FreeFixed)
            .Segment(3, 4)
            .Permanent()
            .Load(LoadKind::LinienLast_Y, {2, 2})
            .Finish();
    });
    EXPECT_THAT(EntriesOf(Frame(), "sections"), Contains("Mx - GRAFIK"));
    Give(command::CalcOptions, On([](QDialog& options) {
             Click(options, "planeXZ");
             Drive([&] { PressOk(options); }, Message(LoadText(text::AskChangeBendingPlane), QMessageBox::Yes));
         }));
    // The line load in Y was the one load of the column, so steps 5 to 7 are open again and the
    // combinations are no longer offered.
    EXPECT_EQ(Document().GetLoadManager().GetLoadCount(), 0);
    EXPECT_EQ(Assistant(), "xxxx...");
    EXPECT_FALSE(IsOffered(command::Combinations));
    for (const int hidden : {17, 20, 25, 27, 29}) EXPECT_TRUE(Section(hidden).IsHidden()) << hidden;
    EXPECT_THAT(EntriesOf(Frame(), "sections"), AllOf(Contains("My - GRAFIK"), Not(Contains("Mx - GRAFIK"))));
}

TEST_F(InputCommands, AnImperfectionReplacesItsLoadsAndCreepBringsItsSections) {
    Enter(CalculationMethod::General, [](ZPLRDoc& document) {
        ColumnBuilder column = ColumnBuilder::General(document, SupportScheme::FreeFixed);
        column.Segment(3, 4).Permanent().Load(LoadKind::VertikalLast, {100});
        column.Load(LoadKind::Schiefstellung, {0.005f, 0}).Alternative("A").Load(LoadKind::Vorverformung, {0.01f, 0});
        column.Finish();
    });
    const auto withCreep = [](const char* creep) {
        return On([creep](QDialog& options) {
            Type(options, "creepValue", creep);
            PressOk(options);
        });
    };
    Give(command::CalcOptions, withCreep("2"));
    // Pressing OK with another creep value leaves all three loads alone, the vertical one and the
    // two imperfections.
    EXPECT_EQ(Document().GetLoadManager().GetLoadCount(), 3);
    EXPECT_FALSE(Section(kCreepDeflections).IsHidden());
    Give(command::CalcOptions, withCreep("0"));
    EXPECT_TRUE(Section(kCreepDeflections).IsHidden());

    Give(command::CalcOptions, On([](QDialog& options) {
             Type(options, "imperfection", "2");
             // The second kind of imperfection takes the place of Schiefstellung and
             // Vorverformung. After the question both are deleted, and of the three loads the
             // vertical one is left.
             Drive([&] { PressOk(options); }, Message(LoadText(text::AskDeleteImperfectionLoads), QMessageBox::Yes));
         }));
    EXPECT_EQ(Document().GetLoadManager().GetLoadCount(), 1);
    EXPECT_EQ(Assistant(), "xxxxxx.");
}

TEST_F(InputCommands, ASystemEditReachesSupportsLoadPictureAndScales) {
    const auto composed = [this](int number) {
        // The section is composed in a view of its own, so that reading it does not touch the
        // pages on screen.
        const auto view = View().GetPages().CreateSecondaryView();
        Section(number).UpdateSection(*view);
        return view->GetLayout();
    };
    const auto expectUpToDate = [&] {
        // The layout is kept before everything is refreshed. If the two differ, the edit had left
        // some section on the pages out of date.
        const DocumentLayout shown = View().GetPages().GetLayout();
        View().RefreshAll();
        EXPECT_TRUE(View().GetPages().GetLayout() == shown);
    };

    EnterHallColumn();
    const DocumentLayout supports = composed(kSupportsText);
    // A scale set by the user stays when OK changes nothing. A new segment then brings back the
    // usual one.
    Section(kSystemSketch).SetScales({60});
    Give(command::System, On<SystemSheet>(PressOk));
    EXPECT_EQ(Section(kSystemSketch).GetScales().length, 60);
    Give(command::System, On<SystemSheet>([](QDialog& sheet) {
             Click(sheet, "appendRow");
             PressOk(sheet);
         }));
    // 600 cm on 7 cm needs about 1 : 86, and the next usual scale is 1 : 100. At 1 : 60 the sketch
    // would be 10 cm long.
    EXPECT_EQ(Section(kSystemSketch).GetScales().length, 100) << "6 m on at most 7 cm";
    EXPECT_FALSE(composed(kSupportsText) == supports);
    expectUpToDate();

    EnterCantilever();
    const DocumentLayout loads = composed(kLoadsDrawing);
    Give(command::System, On<SystemSheet>([](QDialog& sheet) {
             Type(sheet, "length", "8");
             PressOk(sheet);
         }));
    EXPECT_FALSE(composed(kLoadsDrawing) == loads);
    expectUpToDate();
}

// A column once entered with a segment of 900 m was still drawn at 1 : 50000 after the length had been corrected.
TEST_F(InputCommands, AfterALengthIsCorrectedTheDrawingsHaveTheirUsualScale) {
    EnterHallColumn();
    const auto enterLength = [&](const char* length) {
        Give(command::System, On<SystemSheet>([&](QDialog& sheet) {
                 constexpr int kLengthColumn = 2;
                 TypeInCell(Find<appframe::CWGRIDControl>(sheet, "segments"), 0, kLengthColumn, length);
                 PressOk(sheet);
             }));
    };
    enterLength("898");
    // With the other 2 m of the column 898 becomes 900 m; 90000 cm on 5 cm needs 1 : 18000, which
    // goes up to 1 : 50000.
    EXPECT_EQ(Section(kGeometryDrawing).GetScales().length, 50000) << "900 m on 5 cm";
    enterLength("2");
    // Now 2 + 2 = 4 m need 1 : 80, so all three drawings have to return to 1 : 100 and keep
    // nothing of the large scale.
    for (int number : {kGeometryDrawing, kSystemSketch, kLoadsDrawing}) {
        EXPECT_EQ(Section(number).GetScales().length, 100) << "4 m on 5 cm, section " << number;
    }
}

TEST_F(InputCommands, EndMomentsGoWithTheEndsThatAdmittedThem) {
    Enter(CalculationMethod::ModelColumn, [](ZPLRDoc& document) {
        ColumnBuilder column = ColumnBuilder::ModelColumn(document, 5, EndConditionType::AufAuf);
        column.Permanent().Load(LoadKind::VertikalLast, {100}).Load(LoadKind::EndeMomente, {10, 10, 10, 10}).Finish();
    });
    Give(command::System, On<SystemSheet>(PressOk));
    // With both ends supported the end moments are allowed, so pressing OK keeps both loads.
    EXPECT_EQ(Document().GetLoadManager().GetLoadCount(), 2);

    // The ends are changed behind the dialog's back. The sheet thus opens with ends that no longer
    // admit the moments, and OK removes them without a question.
    Document().GetModelGeometrie()->endsXZ = CreateEndCondition(EndConditionType::KonFrei);
    Document().GetModelGeometrie()->endsYZ = CreateEndCondition(EndConditionType::KonFrei);
    Give(command::System, On<SystemSheet>(PressOk));
    EXPECT_FALSE(HasLoadOfKind(Document().GetLoadManager(), LoadKind::EndeMomente));
    EXPECT_EQ(Assistant(), "xxx-xx.");
}

// As when the bending plane takes the last load: the steps that need loads are open again.
TEST_F(InputCommands, EndMomentsThatWereTheOnlyLoadsReopenTheLoadSteps) {
    Enter(CalculationMethod::ModelColumn, [](ZPLRDoc& document) {
        ColumnBuilder column = ColumnBuilder::ModelColumn(document, 5, EndConditionType::AufAuf);
        column.Permanent().Load(LoadKind::EndeMomente, {10, 10, 10, 10}).Finish();
    });
    Give(command::System, On<SystemSheet>([](QDialog& sheet) {
             Choose(sheet, "kindYZ", "Kopf frei, Fuß eingespannt");
             // Here the user changes the ends in the sheet itself and is asked first. A free head
             // in one of the two planes is enough.
             Drive([&] { PressOk(sheet); }, Message(LoadText(text::AskGiveUpEndMoments), QMessageBox::Yes));
         }));
    EXPECT_EQ(Document().GetLoadManager().GetLoadCount(), 0);
    // Compare the test above, where a vertical load was left and steps 5 and 6 stayed done.
    EXPECT_EQ(Assistant(), "xxx-...");
    EXPECT_FALSE(IsOffered(command::Combinations));
}

TEST_F(InputCommands, AnotherConcreteRecomputesOnlyTheBetaThatIsNotTheUsers) {
    EnterCantilever();
    ZPLR_ModelGeometrie& column = *Document().GetModelGeometrie();
    // A value that the calculation would not give, so that a recomputed β can be told from one
    // left alone.
    column.endsXZ->beta = column.endsYZ->beta = 3;
    column.endsYZ->betaByUser = true;
    Give(command::Materials, On(PressOk));
    // OK with the same concrete recomputes nothing, not even the β that the program may change.
    EXPECT_EQ(column.endsXZ->beta, 3);

    Give(command::Materials, On([](QDialog& materials) {
             Drive([&] { Click(materials, "chooseConcrete"); }, On([](QDialog& choice) {
                       Choose(choice, "materials", "C45/55");
                       PressOk(choice);
                   }));
             PressOk(materials);
         }));
    // The reference from the start is read again here, which relies on the dialog changing the
    // geometry in place and not replacing it.
    EXPECT_NEAR(column.endsXZ->beta, 2.126, 0.001);
    EXPECT_EQ(column.endsYZ->beta, 3);
}

TEST_F(InputCommands, TheSectionLibraryNeedsNoPosition) {
    // No document has been opened before this, and still no message about a missing position may
    // come first.
    Give(command::SectionLibrary, On<SQuerschnittBibliothekDlg>(PressCancel));
}

TEST_F(Files, OneThatIsTooOldGivesWayToANewPositionThatCannotOverwriteIt) {
    SaveFileSafely(folder_ / "alt.stu", Bytes{7, 0, 1, 2, 3});
    Drive([&] { Frame().OpenPosition(folder_ / "alt.stu"); }, Message("zu alten"), On<SMethodDlg>([](QDialog& dialog) {
              ChooseRow(dialog, "methods", 1);
              PressOk(dialog);
          }));
    // Without a path, saving has to ask for a name, and the old file cannot be replaced by
    // accident.
    EXPECT_TRUE(Document().GetPathName().empty());
    EXPECT_EQ(Assistant(), "...-...");
    EXPECT_THAT(EntriesOf(Frame(), "sections"), Contains("Bemessung"));
}

TEST_F(Files, ThoseOnTheCommandLineAreOpenedFromWhereTheProgramWasStarted) {
    EnterCantilever();
    Calculate();
    // Has to come before Save: both names below are relative and are looked up in this folder.
    const TemporaryWorkingFolder start;
    Document().Save("Stütze.stu");

    ZPLRApp second;
    // The missing file is reported by name, but it stops neither the start nor the opening of the
    // next one.
    Drive([&] { EXPECT_TRUE(second.Start({"fehlt.stu", "Stütze.stu"})); }, Message("fehlt.stu"));
    // An assertion, as the next line needs a current view. It also shows that the missing file
    // left no empty position behind.
    ASSERT_EQ(second.GetMainFrame().GetPositions().size(), 1u);
    EXPECT_THAT(ShownText(*second.GetMainFrame().GetCurrentView()), ContainsRegex(kCantileverSteel));
}

}  // namespace
}  // namespace colapp
