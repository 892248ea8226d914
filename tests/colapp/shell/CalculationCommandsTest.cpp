/*
 * Runs the commands around the calculation in the real program: choosing combinations,
 * calculating, cancelling and asking for the state of the results. Give issues a command together
 * with the steps that answer its dialogs, listed in the order in which they come up. The tests
 * then compare the document, the printed text and the assistant's row of marks, one per step. Two
 * helpers watch from outside while a command is busy: DuringTheRun acts on the run dialog,
 * WaitWindows counts wait windows. Both must exist before the command is given.
 */
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/ZWaitDlg.h"
#include "resources/colinput/Calculation.h"
#include "resources/colinput/Shell.h"
#include "tests/colapp/shell/RunningProgram.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;
using testing::AnyOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

using CalculationCommands = RunningProgram;

// Stands in every result table and diagram of the general method.
constexpr const char* kResultMark = "(komb/var)";

void Untick(QDialog& dialog, int row) { Find<QListWidget>(dialog).item(row)->setCheckState(Qt::Unchecked); }

// "action=factor|..." for each combination.
std::vector<std::string> Factors(QDialog& dialog) {
    std::vector<std::string> rows;
    const auto& actions = Find<QTreeWidget>(dialog);
    for (int row = 0; row < Find<QListWidget>(dialog).count(); ++row) {
        // The tree shows the actions of the current row, so the row has to be chosen before the
        // lines are read. The last combination stays current afterwards.
        ChooseRow(dialog, "combinations", row);
        QStringList lines;
        for (int line = 0; line < actions.topLevelItemCount(); ++line) {
            // The leading blanks are cut off here, as they serve the alignment, which
            // FactorsLineUp checks.
            lines << actions.topLevelItem(line)->text(0) + '=' + actions.topLevelItem(line)->text(1).trimmed();
        }
        rows.push_back(lines.join('|').toStdString());
    }
    return rows;
}

// Whether the factors of the current combination keep their blanks and stand in a font in which each character is as
// wide as a blank, so that the blanks line them up.
bool FactorsLineUp(QDialog& dialog) {
    const auto& actions = Find<QTreeWidget>(dialog);
    for (int line = 0; line < actions.topLevelItemCount(); ++line) {
        const QTreeWidgetItem& item = *actions.topLevelItem(line);
        const QFontMetricsF metrics(item.font(1));
        for (const QChar character : item.text(1)) {
            if (metrics.horizontalAdvance(character) != metrics.horizontalAdvance(' ')) return false;
        }
    }
    return true;
}

// Acts on the run dialog while the run is under way.
class DuringTheRun : public QTimer {
public:
    explicit DuringTheRun(const std::function<void(RunDlg&)>& act) {
        // The run dialog is modal and blocks the test's own code, so a timer has to reach it from
        // within its event loop. It keeps trying until a RunDlg is active and its progress line
        // begins with "Kombination"; a combinations dialog that comes first fails the cast and is
        // passed over.
        connect(this, &QTimer::timeout, [this, act] {
            auto* dialog = qobject_cast<RunDlg*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !TextOf(*dialog, "progress").starts_with("Kombination")) return;
            // Stopped before acting, since the action may let events through and the timer would
            // then act a second time.
            stop();
            act(*dialog);
            // Cancelling is a request: right after it the dialog must still be there, until the
            // run itself ends.
            EXPECT_TRUE(dialog->isVisible());
        });
        start(0);
    }
};

TEST_F(CalculationCommands, TheFirstMissingStepIsNamed) {
    NewPosition(CalculationMethod::General);
    // The message is the one step given, so neither a selection nor a run dialog is expected.
    Give(command::Calculate, Message(LoadText(text::MaterialsMissing)));
    Give(command::CalcMessages, On<SResultsStaleDlg>([](QDialog& dialog) {
             EXPECT_THAT(TextOf(dialog, "notice"), HasSubstr("  Position 1  "));
             Screenshot(dialog, "stale");
             PressOk(dialog);
         }));
}

TEST_F(CalculationCommands, CombinationsShowTheFactorsOfTheirSituation) {
    Enter(CalculationMethod::General, [](ZPLRDoc& document) {
        ColumnBuilder column = ColumnBuilder::General(document, SupportScheme::FreeFixed);
        column.Segment(3, 4).Permanent("G").Load(LoadKind::VertikalLast, {100});
        column.Variable("Q", 1).Load(LoadKind::VertikalLast, {50});
        column.Variable("W", kOwnPsiCategory).Load(LoadKind::HorizontalLast, {5, 0});
        column.Accidental("A").Load(LoadKind::HorizontalLast, {9, 0});
        column.Action(ActionKind::Transfer, "T").Load(LoadKind::VertikalLast, {1}).Finish();
        // The actions are numbered in the order entered above: 2 is W with its own ψ values, 3 is
        // the accidental A.
        document.GetLoadManager().GetActions()[2]->SetPrivPsi({0.9, 0.4, 0.1});
        document.GetLoadManager().GetActions()[3]->SetFactor(1.1);
    });
    Give(command::Combinations, On<SCombinationDlg>([](QDialog& dialog) {
             Screenshot(dialog, "combinations");
             // With Q leading, W takes 1.50 times its own ψ0 of 0.90; with W leading, Q takes 1.50
             // · 0.70. An action left out shows "---". In the accidental situation A has its
             // factor 1.10 and G has 1.00, while one variable action takes ψ1 and the other ψ2: Q
             // 0.50 with W 0.10, or Q 0.30 with W 0.40. T keeps 1.00 throughout these rows.
             EXPECT_THAT(Factors(dialog), testing::IsSupersetOf({
                                              "G=1.35|Q=1.50|W=1.50 * 0.90|T=1.00",
                                              "G=1.00|Q=1.50 * 0.70|W=1.50|T=1.00",
                                              "G=1.35|Q=---|W=1.50|T=1.00",
                                              "A=1.10|G=1.00|Q=0.50|W=0.10|T=1.00",
                                              "A=1.10|G=1.00|Q=0.30|W=0.40|T=1.00",
                                          }));
             std::vector<QString> shown;
             for (int row = 0; row < Find<QListWidget>(dialog).count(); ++row) {
                 ChooseRow(dialog, "combinations", row);
                 EXPECT_TRUE(FactorsLineUp(dialog)) << row;
                 const auto& actions = Find<QTreeWidget>(dialog);
                 for (int line = 0; line < actions.topLevelItemCount(); ++line) {
                     shown.push_back(actions.topLevelItem(line)->text(1));
                 }
             }
             // Seven blanks are as wide as "1.50 * ", so a ψ that stands alone comes to lie under
             // the second factor of "1.50 * 0.90".
             EXPECT_THAT(shown, testing::IsSupersetOf({QString("    ---"), QString("       0.10")}));
             PressCancel(dialog);
         }));

    Document().GetBerechnungsOption().combinationMode = CombinationRule::Simplified;
    Give(command::Combinations, On<SCombinationDlg>([](QDialog& dialog) {
             // The simplified rule gives both variable actions 1.35 at once, with no leading
             // action and no ψ.
             EXPECT_THAT(Factors(dialog), Contains("G=1.35|Q=1.35|W=1.35|T=1.00"));
             PressCancel(dialog);
         }));
}

// Counts the wait windows that are shown while it lives.
class WaitWindows : public QObject {
public:
    // A filter on the application object sees the events of every widget in this thread, so the
    // wait window need not be known beforehand.
    WaitWindows() { QApplication::instance()->installEventFilter(this); }
    ~WaitWindows() override { QApplication::instance()->removeEventFilter(this); }
    WaitWindows(const WaitWindows&) = delete;
    WaitWindows& operator=(const WaitWindows&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<ZWaitDlg*>(object) != nullptr) ++shown;
        // False hands the event on; true would keep the window from getting it.
        return false;
    }

    int shown = 0;
};

TEST_F(CalculationCommands, TheSelectionOfTheCombinationsAsksWithTheWaitCursorAlone) {
    EnterHallColumn();
    Calculate();
    const WaitWindows selecting;
    Give(command::Combinations, On<SCombinationDlg>(PressOk));
    EXPECT_TRUE(Document().IsResultStale());
    // Checked before the next run, because this counter lives on and would count that run's
    // windows too.
    EXPECT_EQ(selecting.shown, 0);

    const WaitWindows calculating;
    Calculate();
    // The counterpart to the zero above: it shows that the filter does notice wait windows.
    EXPECT_GT(calculating.shown, 0);
}

TEST_F(CalculationCommands, OkFollowsEveryTick) {
    EnterHallColumn();
    Give(command::Combinations, On<SCombinationDlg>([](QDialog& dialog) {
             Click(dialog, "none");
             EXPECT_FALSE(IsEnabled(dialog, "ok"));
             Find<QListWidget>(dialog).item(1)->setCheckState(Qt::Checked);
             EXPECT_TRUE(IsEnabled(dialog, "ok"));
             Untick(dialog, 1);
             EXPECT_FALSE(IsEnabled(dialog, "ok"));

             // The space bar ticks rows; on a button it presses nothing, and its release shows OK as the ticks allow.
             Find<QListWidget>(dialog).item(0)->setCheckState(Qt::Checked);
             for (const char* button : {"none", "ok", "cancel"}) {
                 QTest::keyClick(&Find<QPushButton>(dialog, button), Qt::Key_Space);
             }
             // Had a button been pressed, "none" would have cleared the tick of row 0, and "ok" or
             // "cancel" would have closed the dialog.
             EXPECT_TRUE(dialog.isVisible());
             EXPECT_TRUE(IsEnabled(dialog, "ok"));
             EXPECT_EQ(Find<QListWidget>(dialog).item(0)->checkState(), Qt::Checked);

             Click(dialog, "all");
             PressOk(dialog);
         }));

    Document().SetLoadManager({});
    Give(command::Combinations, On<SCombinationDlg>([](QDialog& dialog) {
             // Without loads there is nothing to tick. Cancel then becomes the default, so that
             // Enter still has a button to press.
             EXPECT_FALSE(IsEnabled(dialog, "ok"));
             EXPECT_TRUE(Find<QPushButton>(dialog, "cancel").isDefault());
             PressCancel(dialog);
         }));
}

TEST_F(CalculationCommands, WhatIsCancelledLeavesTheSelectionOfTheResults) {
    EnterHallColumn();
    Give(command::Combinations, On<SCombinationDlg>([](QDialog& dialog) {
             // Makes the selection differ from the one with everything ticked. Otherwise a rebuilt
             // selection could not be told from the one that was calculated.
             Untick(dialog, 0);
             PressOk(dialog);
         }));
    Calculate();
    const ZPLR_Combination& combinations = Document().GetCombination();
    const ZPLR_Combination::Selection calculated = combinations.GetSelection();
    const std::string printed = Printed();
    ASSERT_FALSE(combinations.IsSelected(0));

    const auto expectUnchanged = [&] {
        EXPECT_EQ(combinations.GetSelection(), calculated);
        EXPECT_FALSE(combinations.IsGenerated());
        // The pages are composed anew first, so that the comparison covers what the document holds
        // now and not a page left from before.
        View().RefreshAll();
        EXPECT_EQ(Printed(), printed);
    };
    // The second and third command rebuild the combinations, with all of them ticked.
    for (const CommandId id : {command::Combinations, command::Combinations, command::Calculate}) {
        Give(id, On<SCombinationDlg>([](QDialog& dialog) {
                 Untick(dialog, 1);
                 ChooseRow(dialog, "combinations", 1);
                 PressCancel(dialog);
             }));
        expectUnchanged();
    }

    const std::function<void(RunDlg&)> ways[] = {[](RunDlg& run) { QTest::keyClick(&run, Qt::Key_Escape); },
                                                 [](RunDlg& run) { run.close(); },
                                                 [](RunDlg& run) { Find<QPushButton>(run, "cancel").click(); }};
    for (const auto& cancel : ways) {
        const DuringTheRun meanwhile(cancel);
        // OK accepts a selection with all rows ticked, and the run is cancelled after that. The
        // selection belonging to the results, without row 0, still has to come back.
        Give(command::Calculate, On<SCombinationDlg>(PressOk), Passing<SCalculationDlg>());
        expectUnchanged();
    }

    // The counterpart to cancelling: OK alone already gives up the old results, and the last mark
    // of the assistant turns to a dot.
    Give(command::Combinations, On<SCombinationDlg>(PressOk));
    EXPECT_THAT(Printed(), Not(HasSubstr(kResultMark)));
    EXPECT_EQ(Assistant(), "xxxxxx.");
}

TEST_F(CalculationCommands, EitherRunDialogOnlyAsksItsRunToStop) {
    const struct {
        const char* name;
        std::function<void()> enter;
        std::string caption;
    } methods[] = {{"general", [this] { EnterHallColumn(); }, "Berechnung nach Theorie II. Ordnung"},
                   {"model-column", [this] { EnterCantilever(); }, LoadText(text::ModelColumnMethod)}};
    for (const auto& method : methods) {
        SCOPED_TRACE(method.name);
        method.enter();
        const DuringTheRun meanwhile([&method](RunDlg& run) {
            EXPECT_EQ(run.windowTitle().toStdString(), method.caption);
            Screenshot(run, QString("run-") + method.name);
            QTest::keyClick(&run, Qt::Key_Escape);
        });
        Give(command::Calculate, Passing<RunDlg>());
        EXPECT_FALSE(Document().IsCalculated() || Document().IsResultValid());
        EXPECT_FALSE(Document().GetCombination().IsGenerated());
        EXPECT_EQ(Assistant().back(), '.');
        // The mark covers the general method. The model column does not print it, so its steel of
        // 46.70 to 46.72 cm² is looked for as well.
        EXPECT_THAT(Printed(), Not(AnyOf(HasSubstr(kResultMark), ContainsRegex("46\\.7[0-2]"))));
    }
}

TEST_F(CalculationCommands, AFailedRunOrInputCheckLeavesNoOldResultOnScreen) {
    const auto failure = [this](const char* reason) {
        return On<SCalcMessagesDlg>([this, reason](QDialog& dialog) {
            EXPECT_THAT(Find<QPlainTextEdit>(dialog).toPlainText().toStdString(), HasSubstr(reason));
            // Looked at while the message is still open: the old results must be gone by then, not
            // after OK.
            EXPECT_THAT(Printed(), Not(HasSubstr(kResultMark)));
            Screenshot(dialog, "failure");
            PressOk(dialog);
        });
    };

    EnterHallColumn();
    Calculate();
    EXPECT_THAT(Printed(), HasSubstr(kResultMark));
    Give(command::CalcMessages, On<SResultsValidDlg>(PressOk));
    ColumnLoads(Document().GetLoadManager())[0]->Values()[0] = 60000;
    // The load is too much for the section, which comes out during the run, so the run dialog
    // appears before the message.
    Give(command::Calculate, Passing<SCalculationDlg>(), failure("Querschnitt"));
    EXPECT_EQ(Assistant(), "xxxxxx.");

    EnterHallColumn();
    Calculate();
    ColumnLoads(Document().GetLoadManager())[0]->SetVonKnoten(9);
    // A load on node 9 is found by the input check. No run dialog is expected here, and asking for
    // the messages afterwards repeats the reason.
    Give(command::Calculate, failure("Knoten 9"));
    Give(command::CalcMessages, failure("Knoten 9"));
}

// The notice of each way a calculation can end, and below it the lines of the calculation message if there are any.
TEST_F(CalculationCommands, TheStateNamesWhatTheResultsDoNotProve) {
    // A function rather than a value, because the position changes with each Enter and Reopen
    // below and has to be looked up when the dialog is open.
    const auto position = [this] { return View().GetPages().GetPageHead().position; };
    const auto state = [position](const std::string& shot, const std::string& finding, TextId heading = text::NotMet) {
        return On<SResultsValidDlg>([position, shot, finding, heading](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Stand der Berechnung");
            EXPECT_EQ(TextOf(dialog, "notice"), Format(heading, position()));
            const std::string lines = Find<QPlainTextEdit>(dialog, "message").toPlainText().toStdString();
            EXPECT_THAT(lines, HasSubstr(finding));
            EXPECT_THAT(lines + TextOf(dialog, "notice"), Not(HasSubstr("fehlerfrei")));
            Screenshot(dialog, QString::fromStdString(shot));
            PressOk(dialog);
        });
    };

    // The state comes up by itself after the run, and again on request.
    Enter(CalculationMethod::ModelColumn, EnterTooSlenderColumn);
    const std::string tooSlender = "in der XZ-Ebene erreicht oder überschreitet den Höchstwert 140";
    Give(command::Calculate, Passing<RunDlg>(), state("too-slender", tooSlender));
    // Valid means that the results belong to the input, not that the design holds. The assistant
    // shows the difference with a question mark in place of the x.
    EXPECT_TRUE(Document().IsResultValid());
    EXPECT_EQ(Assistant().back(), '?');
    EXPECT_EQ(TextOf(Frame(), "step7"), "Berechnen");
    EXPECT_EQ(Find(Frame(), "step7").toolTip().toStdString(), "Berechnet, mit Hinweisen zu den Ergebnissen");
    Screenshot(Frame(), "too-slender-assistant");
    EXPECT_THAT(Printed(), HasSubstr("c) Höchstwert 140 überschritten"));
    Give(command::CalcMessages, state("too-slender", tooSlender));
    // The file keeps what the results do not prove; one written before it did is judged by its results.
    Reopen();
    Give(command::CalcMessages, state("too-slender", tooSlender));
    // An empty message puts the document in the state of a file written without one; the same
    // findings then have to come from the results.
    Document().SetCalcMessage("");
    Give(command::CalcMessages, state("too-slender", tooSlender));
    // Such a file shows them on paper and in the assistant too.
    Reopen("Ohne Hinweise.stu");
    EXPECT_EQ(Assistant().back(), '?');
    EXPECT_THAT(Printed(), HasSubstr(tooSlender));
    // Working out the findings on opening must not count as a change by the user.
    EXPECT_FALSE(Document().IsModified());

    Enter(CalculationMethod::ModelColumn, EnterUnsettledColumn);
    Give(command::Calculate, Passing<RunDlg>(),
         state("not-settled", "in 30 Schritten nicht konvergiert", text::ToBeChecked));
    EXPECT_EQ(Assistant().back(), '?');
    // The heading follows the kind that the message stores, not the words with which a line begins.
    const std::string quoted = LoadText(text::CheckNotMet) + " steht im Ausdruck";
    Document().SetCalcMessage(FindingsMessage({{FindingKind::ToBeChecked, quoted}}));
    Give(command::CalcMessages, state("quoted", quoted, text::ToBeChecked));

    // The user's own maximum below the steel needed, printed only with "d1)" as that maximum is also below the
    // minimum of EC2 5.4.1.2.1: As = (1.35 · 2133 − 2720) / 40 = 3.99 cm² against 0.2 % of 1600 cm².
    Enter(CalculationMethod::ModelColumn, [](ZPLRDoc& document) {
        ZPLRRechteck section = testsupport::Rectangle(0.4f, 0.4f);
        // The ratio is in percent: 0.2 % of 40 · 40 cm² is the 3.20 cm² that the message names.
        // The minimum is 0, so it demands no steel of its own.
        section.limits = {MinReinfRule::UserRatio, 0, 0.2f};
        testsupport::ColumnBuilder::ModelColumn(document, 2.5, EndConditionType::AufAuf, section)
            .Permanent()
            .Load(LoadKind::VertikalLast, {2133})
            .Finish();
    });
    Give(command::Calculate, Passing<RunDlg>(),
         state("own-maximum", "As = 3.99 cm² größer als die Höchstbewehrung 3.20"));
    EXPECT_THAT(Printed(), HasSubstr("d1) 3.99"));
    EXPECT_THAT(Printed(), Not(HasSubstr("d2)")));

    // A design that holds.
    EnterCantilever();
    Calculate();
    EXPECT_EQ(Assistant().back(), 'x');
    Give(command::CalcMessages, On<SResultsValidDlg>([position](QDialog& dialog) {
             EXPECT_EQ(TextOf(dialog, "notice"), LoadText(text::ResultsValidBefore) + "  " + position());
             // With nothing to report, the box for the lines is not just empty but absent.
             EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(), nullptr);
             PressOk(dialog);
         }));
}

TEST_F(CalculationCommands, AStockyModelColumnDropsTheSlendernessSectionsFromTheList) {
    EnterCantilever();
    Document().GetModelGeometrie()->columnLength = 1;
    // Before the run the section is still in the list although the column is already 1 m long. The
    // results decide whether it goes, so this check gives the last one its meaning.
    EXPECT_THAT(EntriesOf(Frame(), "sections"), Contains("e2_x - GRAFIK"));
    Calculate();
    EXPECT_THAT(EntriesOf(Frame(), "sections"), Not(Contains("e2_x - GRAFIK")));
}

}  // namespace
}  // namespace colapp
