#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "appframe/ui/dialogs/CWGRIDControl.h"
#include "colapp/dialogs/sections/SectionEditing.h"
#include "colapp/dialogs/supports/SAuflagerDlg.h"
#include "colapp/dialogs/system/SystemSheet.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/widgets/Controls.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;

using Work = std::function<void(QDialog&)>;

bool EditPolygon(const Work& work) {
    ZPLRPolygon polygon;
    bool confirmed = true;
    Drive([&] { confirmed = Edit(polygon, false, {}, nullptr); }, On<QDialog>(work));
    return confirmed;
}

bool EditGeneralSystem(const Work& work) {
    ZPLRDoc document;
    ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(2, 4)
        .Segment(3, 4)
        .Permanent()
        .Load(LoadKind::VertikalLast, {100})
        .Finish();
    SystemSheet sheet(document.GetCrossSections(), *document.GetGeometrie());
    return RunModal(sheet, [&] { work(sheet); });
}

bool EditSupports(const Work& work) {
    SAuflagerDlg dialog{ZPLR_Auflagers(3)};
    return RunModal(dialog, [&] { work(dialog); });
}

QPoint CurrentCell(const CWGRIDControl& grid) { return {grid.currentRow(), grid.currentColumn()}; }

// A grid of an input dialog, on the tab of that name if it has one.
struct DialogGrid {
    const char* grid;
    std::function<bool(const Work&)> open;
    const char* tab;
};

const DialogGrid kPoints{"points", EditPolygon, nullptr};
const DialogGrid kBars{"bars", EditPolygon, "Bewehrung"};
const DialogGrid kSegments{"segments", EditGeneralSystem, "System"};
const DialogGrid kSupports{"grid", EditSupports, nullptr};

// Opens the grid's dialog, which `work` has to end. True when it ended with OK.
bool WorkOn(const DialogGrid& where, const std::function<void(QDialog&, CWGRIDControl&)>& work) {
    return where.open([&](QDialog& dialog) {
        if (where.tab) Choose(dialog, "tabs", where.tab);
        work(dialog, Find<CWGRIDControl>(dialog, where.grid));
    });
}

// Clicks a cell and presses the keys as a person does: each goes to whatever has the focus by then, and the next one
// follows after the pause.
void ClickAndPress(CWGRIDControl& grid, QPoint cell, const std::vector<int>& keys, int pause) {
    grid.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.window()));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(cell.x(), cell.y())).center());
    for (const int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QTest::qWait(pause);
    }
}

std::vector<int> KeysOf(const QString& typed) {
    std::vector<int> keys;
    for (const QChar character : typed) keys.push_back(character.unicode());
    return keys;
}

// Types into a number cell, or picks the next choice, and leaves the editor open.
QWidget& ChangeFirstCell(CWGRIDControl& grid) {
    grid.setFocus();
    grid.setCurrentCell(0, 0);
    grid.edit(grid.currentIndex());
    QWidget* editor = grid.indexWidget(grid.currentIndex());
    if (auto* field = qobject_cast<QLineEdit*>(editor)) {
        field->selectAll();
        QTest::keyClicks(field, "12");
    } else {
        QTest::keyClick(editor, Qt::Key_Down);
    }
    return *editor;
}

// Every grid of the input dialogs, filled in cell after cell with Return, keeps its dialog open until OK or Cancel.
TEST(GridKeys, ReturnInAnyGridMovesOnAndLeavesTheDialogOpen) {
    const struct {
        DialogGrid where;
        QPoint afterSecondReturn;
    } grids[] = {{kPoints, {1, 0}}, {kBars, {0, 2}}, {kSegments, {0, 2}}, {kSupports, {0, 2}}};
    for (const auto& tried : grids) {
        SCOPED_TRACE(tried.where.grid);
        EXPECT_FALSE(WorkOn(tried.where, [&](QDialog& dialog, CWGRIDControl& grid) {
            const QString before = grid.GetText(0, 0);
            QTest::keyClick(&ChangeFirstCell(grid), Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(grid.GetText(0, 0), before);
            EXPECT_EQ(CurrentCell(grid), QPoint(0, 1));
            EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
            QTest::keyClick(&grid, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(CurrentCell(grid), tried.afterSecondReturn);
            PressCancel(dialog);
        }));
    }
}

// A click on the cell that is already highlighted, followed at once by typing, loses no key however fast one types.
// The choices of the supports open at once and take the keys; a length of 2345 m would be out of range.
TEST(GridKeys, EveryKeyTypedAfterAClickOnTheHighlightedCellReachesIt) {
    const struct {
        DialogGrid where;
        QPoint cell;
        std::vector<int> keys;
        const char* shown;  // none for a choice, which has to change
    } grids[] = {
        {kPoints, {0, 0}, KeysOf("2345"), "2345.0"},
        {kBars, {0, 1}, KeysOf("2345"), "2345.0"},
        {kSegments, {1, 2}, KeysOf("2.345"), "2.345"},
        {kSupports, {1, 0}, {Qt::Key_Down, Qt::Key_Return}, nullptr},
    };
    for (const auto& tried : grids) {
        for (const int pause : {100, 300}) {
            SCOPED_TRACE(testing::Message() << tried.where.grid << ", " << pause << " ms between keys");
            EXPECT_FALSE(WorkOn(tried.where, [&](QDialog& dialog, CWGRIDControl& grid) {
                grid.setFocus();
                grid.setCurrentCell(tried.cell.x(), tried.cell.y());
                const QString before = grid.GetText(tried.cell.x(), tried.cell.y());
                std::vector<int> keys = tried.keys;
                if (tried.shown) keys.push_back(Qt::Key_Return);
                ClickAndPress(grid, tried.cell, keys, pause);
                if (tried.shown) {
                    EXPECT_EQ(grid.GetText(tried.cell.x(), tried.cell.y()).toStdString(), tried.shown);
                } else {
                    EXPECT_NE(grid.GetText(tried.cell.x(), tried.cell.y()), before);
                }
                EXPECT_TRUE(dialog.isVisible());
                Screenshot(dialog, QString("typed-after-click-") + tried.where.grid);
                PressCancel(dialog);
            }));
        }
    }
}

}  // namespace
}  // namespace colapp
