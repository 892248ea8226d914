#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "appframe/ui/dialogs/DataExchange.h"
#include "appframe/ui/dialogs/FieldGrid.h"
#include "appframe/ui/dialogs/Messages.h"

namespace appframe {

// A modal dialog: its controls above a row of buttons named "ok" and "cancel". A derived class builds its controls
// into Body() in its constructor and ties them to values in DoDataExchange.
class ZDlgBase : public QDialog, public DataForm {
    Q_OBJECT

public:
    enum class Buttons { OkCancel, Ok, Cancel };

    explicit ZDlgBase(const Wording& caption, QWidget* parent = nullptr, Buttons buttons = Buttons::OkCancel);

    // True when the dialog ended with OK.
    bool DoModal() { return exec() == Accepted; }

    void EnableOk(bool enabled);

    void setVisible(bool visible) override;
    void accept() override;

protected:
    // Runs on OK once the data exchange has passed. False keeps the dialog open.
    virtual bool OnOK() { return true; }

    QVBoxLayout& Body() { return *body_; }
    QDialogButtonBox& ButtonBox() { return *buttons_; }

private:
    void PutButtonsLastInTabOrder();

    QVBoxLayout* body_;
    QDialogButtonBox* buttons_;
};

}  // namespace appframe
