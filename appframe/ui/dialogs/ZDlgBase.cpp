/*
 * Runs the life of a modal dialog around the data exchange. The constructor lays out body and
 * buttons; the first setVisible(true) puts the tab order right, initialises the form and settles
 * the size; accept() reads the controls before it lets the dialog close. Cancel goes straight to
 * QDialog::reject() and reads nothing.
 */
#include "appframe/ui/dialogs/ZDlgBase.h"

#include <QScreen>

namespace appframe {
namespace {

void AddButton(QDialogButtonBox& box, QDialogButtonBox::StandardButton which, const char* name, const char* label) {
    QPushButton* button = box.addButton(which);
    button->setObjectName(name);
    button->setText(label);
}

// Where the keyboard starts in a field, typing replaces the proposed text.
void SelectFirstField(QWidget& dialog) {
    for (QWidget* control = dialog.nextInFocusChain(); control != &dialog; control = control->nextInFocusChain()) {
        // isVisibleTo() tells whether the control will be seen once the dialog is; isVisible()
        // would be false for every control at this point.
        if ((control->focusPolicy() & Qt::TabFocus) == 0 || !control->isEnabled() || !control->isVisibleTo(&dialog))
            continue;
        if (auto* field = qobject_cast<QLineEdit*>(control)) field->selectAll();
        return;
    }
}

}  // namespace

ZDlgBase::ZDlgBase(const Wording& caption, QWidget* parent, Buttons buttons)
    : QDialog(parent), DataForm(static_cast<QWidget&>(*this)), body_(new QVBoxLayout), buttons_(new QDialogButtonBox) {
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    if (buttons != Buttons::Cancel) AddButton(*buttons_, QDialogButtonBox::Ok, "ok", "OK");
    if (buttons != Buttons::Ok) AddButton(*buttons_, QDialogButtonBox::Cancel, "cancel", "Abbrechen");
    // accept() is virtual, so this reaches ZDlgBase::accept() with its checks.
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body_, 1);
    layout->addWidget(buttons_);
}

void ZDlgBase::EnableOk(bool enabled) {
    if (QPushButton* ok = buttons_->button(QDialogButtonBox::Ok)) ok->setEnabled(enabled);
}

void ZDlgBase::setVisible(bool visible) {
    if (visible && !IsInitialised()) {
        PutButtonsLastInTabOrder();
        InitialiseOnce();
        // Comes after the initialisation, which fills the fields and may disable or hide controls.
        SelectFirstField(*this);
        // Qt would squeeze the dialog into two thirds of the screen.
        if (!testAttribute(Qt::WA_Resized)) {
            ensurePolished();
            resize(sizeHint().boundedTo(screen()->availableSize()));
        }
    }
    QDialog::setVisible(visible);
}

// They were made before the controls; adopting them anew moves them to the end.
void ZDlgBase::PutButtonsLastInTabOrder() {
    buttons_->setParent(nullptr);
    layout()->addWidget(buttons_);
    // Losing its parent has hidden the box.
    buttons_->show();
    if (QPushButton* ok = buttons_->button(QDialogButtonBox::Ok)) ok->setDefault(true);
}

void ZDlgBase::accept() {
    // OnOK() runs only when the controls were accepted, and finds their values already stored.
    // When it gives false they stay stored.
    if (ReadData() && OnOK()) QDialog::accept();
}

}  // namespace appframe
