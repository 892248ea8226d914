#pragma once

// Operates controls, found by their object name, as a user does. Operating one that is hidden or disabled fails the
// test; looking for one that does not exist throws.

#include <QTableWidget>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/widgets/Modals.h"

namespace testsupport {

// Of several controls of that name, as on the pages of a sheet, a visible one.
template <class Control = QWidget>
Control& Find(const QWidget& root, const QString& name = {}) {
    const QList<Control*> controls = root.findChildren<Control*>(name);
    if (controls.isEmpty()) throw std::runtime_error("No such control: " + name.toStdString());
    for (Control* control : controls) {
        if (control->isVisible()) return *control;
    }
    return *controls.front();
}

bool IsShown(const QWidget& root, const QString& name);
bool IsEnabled(const QWidget& root, const QString& name);
// Of a field, label, button or combo box.
std::string TextOf(const QWidget& root, const QString& name);
// Of a combo box, list or tree; of a tree the whole of it, from top to bottom.
std::vector<std::string> EntriesOf(const QWidget& root, const QString& name);

// Replaces the text of a field.
void Type(QWidget& root, const QString& name, const QString& text);
void Click(QWidget& root, const QString& name);
// Chooses the entry of that text in a combo box, list, tree or tab bar.
void Choose(QWidget& root, const QString& name, const std::string& entry);
void ChooseRow(QWidget& root, const QString& name, int row);
void PressOk(QWidget& dialog);
void PressCancel(QWidget& dialog);

// Opens the editor of a grid's cell and types, leaving the editor open.
void StartTypingInCell(QTableWidget& grid, int row, int column, const QString& text);
// The same, ended with Enter.
void TypeInCell(QTableWidget& grid, int row, int column, const QString& text);
void ChooseInCell(QTableWidget& grid, int row, int column, const std::string& entry);
std::vector<std::string> ChoicesOfCell(QTableWidget& grid, int row, int column);

// Whether the field has its window's focus, with the whole text selected.
testing::AssertionResult IsSelectedForRetyping(const QWidget& root, const QString& name);
// Presses OK, and expects the message, the dialog still open and the field selected.
void ExpectRefusal(QWidget& dialog, const QString& field, const std::string& message);

// Saves a picture of the window as <name>.png, if the environment variable SCREENSHOT_FOLDER names a folder for it.
void Screenshot(QWidget& window, const QString& name);

}  // namespace testsupport
