/*
 * Drives an editable table in a modal dialog by typing, clicking and key presses, and checks what
 * the table holds afterwards. The dialog fixture keeps a record of the cells reported to the
 * recalculation callback and of the number readable at the moment the append button is clicked.
 * The steps of the modal tests run inside the function given to RunModal, while the dialog is
 * open, and most of these tests compare the record once it has closed. A commit that comes too
 * late, twice or not at all therefore shows up as a wrong number or a wrong list of cells.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "appframe/ui/dialogs/Artwork.h"
#include "appframe/ui/dialogs/CWGRIDControl.h"
#include "appframe/ui/dialogs/ZDlgBase.h"
#include "tests/support/widgets/Controls.h"

namespace appframe {
namespace {

using namespace testsupport;
using testing::ElementsAre;
using testing::Pair;

// These serve as column indices, so their order must match the list of columns given to the
// CWGRIDControl constructor in GridDialog.
enum Column { kLength, kDivisions, kStepped };

class GridDialog : public ZDlgBase {
public:
    GridDialog() : ZDlgBase("Abschnitte") {
        Body().addWidget(grid);
        auto* append = new ZBitmapButton("append", SymbolArtwork(ButtonSymbol::AppendRow), "Anhängen");
        Body().addWidget(append);
        // The value is read inside the click handler, so it is what the code behind a button gets
        // to see. Were an open editor committed only after the click, this would hold the previous
        // number.
        connect(append, &QAbstractButton::clicked, this, [this] { lengthAtClick = grid->GetNumber(0, kLength); });
        // The callback is set before the rows and the first number, so the tests that compare
        // edits also prove that filling the table by program is not reported.
        grid->SetRecalcFunction([this](int row, int column) { edits.emplace_back(row, column); });
        grid->SetRows(2);
        grid->SetNumber(0, kLength, 6.2);
    }

    // The member initialiser runs before the constructor's body, which already adds the grid to
    // the dialog. Lengths show three decimals and start at 0.001, the division is a whole number
    // from 1 to 8, and a choice pairs its text with the value that GetChoice returns.
    CWGRIDControl* grid =
        new CWGRIDControl("grid", {GridColumn::Number("Länge [m]", 3, 0.001), GridColumn::Integer("Teilung", 1, 8),
                                   GridColumn::Choice("Gestaffelt", {{"nein", false}, {"ja", true}})});
    std::vector<std::pair<int, int>> edits;
    double lengthAtClick = 0;
};

TEST(Grid, CallsBackOnlyAfterAUsersChange) {
    GridDialog dialog;
    CWGRIDControl& grid = *dialog.grid;
    RunModal(dialog, [&] {
        grid.SetChoice(0, kStepped, true);
        // The cell already shows 6.2 as "6.200", so typing the same text again is no change and
        // must not be reported. The next entry has a decimal comma, which is accepted too and is
        // shown as "2.500".
        TypeInCell(grid, 0, kLength, "6.200");
        TypeInCell(grid, 1, kLength, "2,5");
        EXPECT_THAT(ChoicesOfCell(grid, 1, kStepped), ElementsAre("nein", "ja"));
        ChooseInCell(grid, 1, kStepped, "ja");
        Screenshot(dialog, "grid");
        PressOk(dialog);
    });
    EXPECT_THAT(dialog.edits, ElementsAre(Pair(1, kLength), Pair(1, kStepped)));
    EXPECT_EQ(grid.GetText(1, kLength), "2.500");
    EXPECT_EQ(grid.GetChoice(1, kStepped), QVariant(true));
}

TEST(Grid, AClickOpensTheChoices) {
    GridDialog dialog;
    CWGRIDControl& grid = *dialog.grid;
    RunModal(dialog, [&] {
        // visualItemRect answers in the coordinates of the viewport, so the click has to go to the
        // viewport and not to the grid around it.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(1, kStepped)).center());
        QWidget* list = Find<QComboBox>(grid).view();
        EXPECT_TRUE(list->isVisible());
        // Down moves off the entry the cell started with, so Return brings a real change, which
        // must be reported exactly once.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        PressOk(dialog);
    });
    EXPECT_THAT(dialog.edits, ElementsAre(Pair(1, kStepped)));
}

TEST(Grid, TheChoicesOfTheSelectedCellStayOpen) {
    GridDialog dialog;
    CWGRIDControl& grid = *dialog.grid;
    RunModal(dialog, [&] {
        grid.setCurrentCell(1, kStepped);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(1, kStepped)).center());
        // Qt's item views can put off opening the editor of a selected cell until a double click
        // is ruled out. Waiting one and a half intervals, 600 ms for an interval of 400, lets such
        // a late start happen, and the list must survive it.
        QTest::qWait(QApplication::doubleClickInterval() * 3 / 2);
        EXPECT_TRUE(Find<QComboBox>(grid).view()->isVisible());
        Find<QComboBox>(grid).hidePopup();
        PressOk(dialog);
    });
}

// The first click on the highlighted cell opens it at once; the second must not pick out a word of its text.
TEST(Grid, ADoubleClickOnANumberSelectsItWhole) {
    for (const bool highlighted : {false, true}) {
        SCOPED_TRACE(highlighted ? "highlighted" : "another cell highlighted");
        GridDialog dialog;
        CWGRIDControl& grid = *dialog.grid;
        RunModal(dialog, [&] {
            grid.window()->activateWindow();
            // The keys below go to QApplication::focusWidget(), which is null as long as no window
            // of the program is active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(grid.window()));
            grid.setFocus();
            grid.setCurrentCell(highlighted ? 0 : 1, kLength);
            const QPoint centre = grid.visualItemRect(grid.item(0, kLength)).center();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
            // If the first click has opened an editor, that widget now covers the cell and would
            // receive the second click. Otherwise the viewport gets it. The point is mapped into
            // the coordinates of whichever it is.
            QWidget* under = grid.viewport()->childAt(centre);
            QWidget* target = under != nullptr ? under : grid.viewport();
            QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(grid.viewport(), centre));
            for (const char key : {'1', '2', '\r'}) QTest::keyClick(QApplication::focusWidget(), key);
            // The cell starts as "6.200". Only if all of it is selected do the two digits give 12;
            // if just the 200 were replaced, the entry would be 6.12 and show as "6.120".
            EXPECT_EQ(grid.GetText(0, kLength).toStdString(), "12.000");
            PressOk(dialog);
        });
    }
}

TEST(Grid, ARefusedEntryComesBackInTheEditor) {
    // Each case leaves the permitted values in its own way. 1e39 fits a double but is beyond the
    // largest float, about 3.4e38, while 1e400 does not fit a double either. In the column of
    // whole numbers even that one must give the message with the range.
    const struct {
        Column column;
        const char* entry;
        const char* message;
    } cases[] = {{kLength, "0.0004", "von mindestens 0.001 ein"},
                 {kLength, "nan", "Bitte geben Sie eine Zahl"},
                 {kLength, "1e39", "Länge [m]: Die Zahl liegt außerhalb"},
                 {kLength, "1e400", "außerhalb"},
                 {kDivisions, "9", "von 1 bis 8"},
                 {kDivisions, "2.5", "ganze Zahl"},
                 {kDivisions, "1e400", "ganze Zahl von 1 bis 8"}};
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.entry);
        GridDialog dialog;
        RunModal(dialog, [&] {
            const QString before = dialog.grid->GetText(0, refused.column);
            // The message blocks the typing until it is answered, so both run under Drive.
            // Afterwards the cell keeps its old text, while the editor still holds the refused one
            // for correction.
            Drive([&] { TypeInCell(*dialog.grid, 0, refused.column, refused.entry); }, Message(refused.message));
            EXPECT_EQ(dialog.grid->GetText(0, refused.column), before);
            EXPECT_EQ(TextOf(dialog, "cellEditor"), refused.entry);
            ExpectRefusal(dialog, "cellEditor", refused.message);
            PressCancel(dialog);
        });
        EXPECT_TRUE(dialog.edits.empty());
    }
}

TEST(Grid, AnOpenEditorIsCommittedBeforeAButtonActs) {
    GridDialog dialog;
    EXPECT_TRUE(RunModal(dialog, [&] {
        StartTypingInCell(*dialog.grid, 0, kLength, "3");
        Click(dialog, "append");
        EXPECT_EQ(dialog.lengthAtClick, 3);
        StartTypingInCell(*dialog.grid, 0, kLength, "4");
        // No button is involved here, so accept() itself has to commit the open editor.
        dialog.accept();
    }));
    EXPECT_EQ(dialog.grid->GetNumber(0, kLength), 4);
    // One report for 3 and one for 4: a commit repeated by the click or by accept() would make the
    // list longer.
    EXPECT_EQ(dialog.edits.size(), 2);
}

// A button that is worked by its shortcut is pressed at once and clicked a moment later, when the message is up.
TEST(Grid, AnEntryStaysRefusedWhileItsMessageIsShown) {
    GridDialog dialog;
    RunModal(dialog, [&] {
        Drive([&] { TypeInCell(*dialog.grid, 0, kLength, "x"); }, On<QMessageBox>([&](QMessageBox& message) {
                  // The refused text is still in the editor at this moment. A second commit must
                  // simply fail and not put up another message over the first.
                  EXPECT_FALSE(dialog.grid->CommitEditor());
                  message.accept();
              }));
        TypeInCell(*dialog.grid, 0, kLength, "3");
        EXPECT_TRUE(dialog.grid->CommitEditor());
        PressCancel(dialog);
    });
}

// Abuses a point as a pair: x is the row and y the column, so QPoint(1, kDivisions) is the
// division in row 1.
QPoint CurrentCell(const CWGRIDControl& grid) { return {grid.currentRow(), grid.currentColumn()}; }

// Return is what one presses after every number typed into a table; the dialog must not end on it.
TEST(Grid, ReturnTakesTheEntryAndMovesOnWithoutConfirming) {
    GridDialog dialog;
    CWGRIDControl& grid = *dialog.grid;
    // The result is false because the dialog ends by Cancel; a Return that reached the OK button
    // would have made it true.
    EXPECT_FALSE(RunModal(dialog, [&] {
        StartTypingInCell(grid, 0, kLength, "3");
        QTest::keyClick(&Find<QLineEdit>(grid, "cellEditor"), Qt::Key_Return);
        EXPECT_EQ(CurrentCell(grid), QPoint(0, kDivisions));
        EXPECT_EQ(grid.GetText(0, kLength), "3.000");
        // Only the current cell moves on; no editor is opened in the new one.
        EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
        QTest::keyClick(&grid, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(CurrentCell(grid), QPoint(0, kStepped));

        grid.edit(grid.currentIndex());
        auto& box = Find<QComboBox>(grid, "cellEditor");
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_Return);
        // After the last column comes the first column of the next row.
        EXPECT_EQ(CurrentCell(grid), QPoint(1, kLength));
        EXPECT_EQ(grid.GetChoice(0, kStepped), QVariant(true));

        // In the very last cell there is nowhere to go, so Return stays there, and it must not
        // fall through to the dialog's default button either.
        grid.setCurrentCell(1, kStepped);
        QTest::keyClick(&grid, Qt::Key_Return);
        EXPECT_EQ(CurrentCell(grid), QPoint(1, kStepped));
        EXPECT_TRUE(dialog.isVisible());
        PressCancel(dialog);
    }));
    EXPECT_THAT(dialog.edits, ElementsAre(Pair(0, kLength), Pair(0, kStepped)));
}

TEST(Grid, ReturnOnARefusedEntryStaysInItsCell) {
    GridDialog dialog;
    RunModal(dialog, [&] {
        StartTypingInCell(*dialog.grid, 1, kDivisions, "9");
        Drive([&] { QTest::keyClick(&Find<QLineEdit>(*dialog.grid, "cellEditor"), Qt::Key_Return); },
              Message("von 1 bis 8"));
        EXPECT_EQ(CurrentCell(*dialog.grid), QPoint(1, kDivisions));
        EXPECT_EQ(TextOf(dialog, "cellEditor"), "9");
        EXPECT_TRUE(dialog.isVisible());
        PressCancel(dialog);
    });
    EXPECT_TRUE(dialog.edits.empty());
}

TEST(Grid, HasACurrentRowWheneverItHasRows) {
    const GridDialog dialog;
    CWGRIDControl& grid = *dialog.grid;
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    // The two rows have indices 0 and 1, so this appends a third, which becomes the current one.
    // When the current row disappears, the last one left takes over, and -1 is returned only for
    // an empty table.
    grid.InsertRow(2);
    EXPECT_EQ(grid.GetCurrentRow(), 2);
    grid.DeleteRow(2);
    EXPECT_EQ(grid.GetCurrentRow(), 1);
    grid.SetRows(1);
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    grid.DeleteRow(0);
    EXPECT_EQ(grid.GetCurrentRow(), -1);
}

}  // namespace
}  // namespace appframe
