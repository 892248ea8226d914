/*
 * Finds controls by object name and works them with key events, clicks and direct Qt calls. Type,
 * Click and ChooseRow go through Operable, which throws for a control out of a user's reach, and
 * act inside Guarded, so that a modal window opened by a handler does not go unnoticed. Entries
 * gives combo boxes, lists, trees and tab bars one common row numbering, which RowOf searches and
 * ChooseRow applies. Cells of a grid are reached through OpenCell, which first brings up their
 * editor.
 */
#include "tests/support/widgets/Controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>

namespace testsupport {
namespace {

template <class Control>
Control& Operable(QWidget& root, const QString& name) {
    auto& control = Find<Control>(root, name);
    // Asks whether the control would show once its window does: the window itself need not be on
    // screen, but a control on a hidden page is refused.
    if (!control.isVisibleTo(control.window())) throw std::runtime_error("Hidden: " + name.toStdString());
    if (!control.isEnabled()) throw std::runtime_error("Disabled: " + name.toStdString());
    return control;
}

void Focus(QWidget& control) {
    // setFocus in an inactive window takes effect only once that window becomes active, so it is
    // activated first.
    if (!control.isActiveWindow()) {
        control.activateWindow();
        QApplication::processEvents();
    }
    control.setFocus();
}

// Sends the text character by character, so a validator and the handlers of textEdited see each
// step: "2,5" arrives as three key clicks after the Delete. An empty text just clears the field.
void Retype(QLineEdit& field, const QString& text) {
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void Activate(QComboBox& box, int row) {
    box.setCurrentIndex(row);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
    // handlers connected to it need this.
    emit box.activated(row);
}

// Lists parents before their children, and the position in this list is the row that Entries and
// ChooseRow use. For A with the child B, followed by C, the row of C is 2.
QList<QTreeWidgetItem*> AllItems(QTreeWidget& tree) {
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator item(&tree); *item; ++item) items.append(*item);
    return items;
}

// A control of another kind yields no entries, so RowOf and ChooseRow then refuse whatever they
// are asked for.
std::vector<std::string> Entries(QWidget& control) {
    std::vector<std::string> entries;
    const auto add = [&](const QString& text) { entries.push_back(text.toStdString()); };
    if (const auto* box = qobject_cast<QComboBox*>(&control)) {
        for (int row = 0; row < box->count(); ++row) add(box->itemText(row));
    } else if (const auto* list = qobject_cast<QListWidget*>(&control)) {
        for (int row = 0; row < list->count(); ++row) add(list->item(row)->text());
    } else if (const auto* tabs = qobject_cast<QTabBar*>(&control)) {
        for (int tab = 0; tab < tabs->count(); ++tab) add(tabs->tabText(tab));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(&control)) {
        for (const QTreeWidgetItem* item : AllItems(*tree)) add(item->text(0));
    }
    return entries;
}

int RowOf(QWidget& control, const std::string& entry) {
    const auto entries = Entries(control);
    const auto found = std::ranges::find(entries, entry);
    if (found == entries.end()) {
        throw std::runtime_error("No entry \"" + entry + "\" among " + testing::PrintToString(entries));
    }
    return static_cast<int>(found - entries.begin());
}

template <class Editor>
Editor& OpenCell(QTableWidget& grid, int row, int column) {
    if (!grid.item(row, column)) throw std::runtime_error("No such cell");
    grid.setCurrentCell(row, column);
    // Making the cell current may already have opened its editor; F2 is sent only if it has not.
    if (!grid.indexWidget(grid.currentIndex())) {
        Focus(grid);
        QTest::keyClick(&grid, Qt::Key_F2);
    }
    auto* editor = qobject_cast<Editor*>(grid.indexWidget(grid.currentIndex()));
    if (!editor) throw std::runtime_error("The cell has no editor of that kind");
    return *editor;
}

}  // namespace

bool IsShown(const QWidget& root, const QString& name) { return Find(root, name).isVisibleTo(&root); }

bool IsEnabled(const QWidget& root, const QString& name) { return Find(root, name).isEnabled(); }

std::string TextOf(const QWidget& root, const QString& name) {
    const QWidget& control = Find(root, name);
    // A combo box has its text in currentText instead of text. A control without the property
    // gives an empty string.
    return control.property(qobject_cast<const QComboBox*>(&control) ? "currentText" : "text").toString().toStdString();
}

std::vector<std::string> EntriesOf(const QWidget& root, const QString& name) { return Entries(Find(root, name)); }

void Type(QWidget& root, const QString& name, const QString& text) {
    auto& field = Operable<QLineEdit>(root, name);
    Guarded([&] {
        Focus(field);
        Retype(field, text);
    });
}

void Click(QWidget& root, const QString& name) {
    auto& button = Operable<QAbstractButton>(root, name);
    Guarded([&] {
        // click() does not move the focus as a mouse would, so it is moved here, except to a
        // button that does not take it by clicking.
        if ((button.focusPolicy() & Qt::ClickFocus) != 0) Focus(button);
        button.click();
    });
}

void Choose(QWidget& root, const QString& name, const std::string& entry) {
    ChooseRow(root, name, RowOf(Find(root, name), entry));
}

void ChooseRow(QWidget& root, const QString& name, int row) {
    auto& control = Operable<QWidget>(root, name);
    if (row < 0 || row >= std::ssize(Entries(control)))
        throw std::runtime_error("No such row in " + name.toStdString());
    Guarded([&] {
        Focus(control);
        if (auto* box = qobject_cast<QComboBox*>(&control)) Activate(*box, row);
        if (auto* list = qobject_cast<QListWidget*>(&control)) list->setCurrentRow(row);
        if (auto* tree = qobject_cast<QTreeWidget*>(&control)) tree->setCurrentItem(AllItems(*tree)[row]);
        if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(row).center());
        }
    });
}

void PressOk(QWidget& dialog) { Click(dialog, "ok"); }

void PressCancel(QWidget& dialog) { Click(dialog, "cancel"); }

void StartTypingInCell(QTableWidget& grid, int row, int column, const QString& text) {
    Guarded([&] { Retype(OpenCell<QLineEdit>(grid, row, column), text); });
}

void TypeInCell(QTableWidget& grid, int row, int column, const QString& text) {
    StartTypingInCell(grid, row, column, text);
    Guarded([&] {
        QTest::keyClick(grid.indexWidget(grid.currentIndex()), Qt::Key_Return);
        // Qt's item delegates commit and close on Enter through a queued call, so the value
        // reaches the cell only once events are processed.
        QApplication::processEvents();
    });
}

void ChooseInCell(QTableWidget& grid, int row, int column, const std::string& entry) {
    Guarded([&] {
        auto& box = OpenCell<QComboBox>(grid, row, column);
        Activate(box, RowOf(box, entry));
    });
}

std::vector<std::string> ChoicesOfCell(QTableWidget& grid, int row, int column) {
    auto& box = OpenCell<QComboBox>(grid, row, column);
    auto entries = Entries(box);
    // Escape closes the editor without committing; the entries were copied before, as the box may
    // be gone afterwards.
    QTest::keyClick(&box, Qt::Key_Escape);
    return entries;
}

testing::AssertionResult IsSelectedForRetyping(const QWidget& root, const QString& name) {
    const auto& field = Find<QLineEdit>(root, name);
    // Asks the window and not the application, so the answer holds even while the window is
    // inactive.
    const QWidget* focus = field.window()->focusWidget();
    if (focus != &field) {
        return testing::AssertionFailure() << "The focus is on \"" << (focus ? focus->objectName().toStdString() : "")
                                           << "\", not on \"" << name.toStdString() << '"';
    }
    // An empty field passes, as both texts are empty.
    if (field.selectedText() != field.text()) return testing::AssertionFailure() << "The text is not selected";
    return testing::AssertionSuccess();
}

void ExpectRefusal(QWidget& dialog, const QString& field, const std::string& message) {
    // The Guarded inside Click finds the script of this Drive and leaves the message to its step.
    Drive([&] { PressOk(dialog); }, Message(message));
    EXPECT_TRUE(dialog.isVisible()) << "after \"" << message << '"';
    EXPECT_TRUE(IsSelectedForRetyping(dialog, field)) << "after \"" << message << '"';
}

void Screenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("SCREENSHOT_FOLDER");
    if (folder.isEmpty()) return;
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + '/' + name + ".png"));
}

}  // namespace testsupport
