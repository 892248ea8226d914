/*
 * Shows the program's message boxes and reports what the user answered. Confirm(), Opra_Error()
 * and Refuse() all go through Opra_MessageBox(), which picks icon and buttons by style and blocks
 * until the box is closed.
 */
#include "appframe/ui/dialogs/Messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace appframe {
namespace {

QMessageBox::Icon IconOf(MessageStyle style) {
    switch (style) {
        case MessageStyle::Information: return QMessageBox::Information;
        case MessageStyle::Warning: return QMessageBox::Warning;
        case MessageStyle::Stop: return QMessageBox::Critical;
        case MessageStyle::Question: return QMessageBox::Question;
        case MessageStyle::Plain:
        case MessageStyle::YesNo: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// An open modal dialog comes before the active window, so that the box lies above it. Null, when
// the program has no active window, gives a box without a parent.
QWidget* TopWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

bool AsksYesOrNo(MessageStyle style) { return style == MessageStyle::YesNo || style == MessageStyle::Question; }

}  // namespace

MessageAnswer Opra_MessageBox(const Wording& text, const Wording& caption, MessageStyle style) {
    QMessageBox box(IconOf(style), caption, text, QMessageBox::NoButton, TopWindow());
    // Messages quote names that the user typed, which must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    if (!AsksYesOrNo(style)) {
        box.addButton(QMessageBox::Ok)->setText("OK");
        box.exec();
        return MessageAnswer::Ok;
    }
    box.addButton(QMessageBox::Yes)->setText("&Ja");
    box.addButton(QMessageBox::No)->setText("&Nein");
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

// A style that offers only OK can never give Yes, so it makes this false.
bool Confirm(const Wording& question, const Wording& caption, MessageStyle style) {
    return Opra_MessageBox(question, caption, style) == MessageAnswer::Yes;
}

void Opra_Error(const Wording& message) { Opra_MessageBox(message, "Eingabefehler", MessageStyle::Warning); }

bool Refuse(QWidget& field, const Wording& message) {
    Opra_Error(message);
    // Comes after the message, because the box holds the focus while it is open.
    field.setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&field)) edit->selectAll();
    return false;
}

}  // namespace appframe
