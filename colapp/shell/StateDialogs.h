#pragma once

// The three answers to the question for the state of the calculation, and the choice of the method.

#include <QListWidget>
#include <QStyle>

#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/model/DocumentHost.h"
#include "colapp/model/results/Finding.h"

namespace colapp {

// A sign beside a notice, which is named "notice".
class StateDlg : public appframe::ZDlgBase {
    Q_OBJECT

protected:
    StateDlg(QStyle::StandardPixmap sign, const std::string& notice, QWidget* parent);

    // The lines of the calculation message below the notice, in a box named "message".
    void AddMessage(const std::string& message);
};

class SResultsStaleDlg : public StateDlg {
    Q_OBJECT

public:
    SResultsStaleDlg(const std::string& position, QWidget* parent);
};

// Without findings the calculation ended "fehlerfrei"; with them the results stand, and the heading says either that
// the design fails a check or, where none fails outright, that the results are to be checked. The findings follow
// under the heading of their kind.
class SResultsValidDlg : public StateDlg {
    Q_OBJECT

public:
    SResultsValidDlg(const std::string& position, const std::vector<Finding>& findings, QWidget* parent);
};

class SCalcMessagesDlg : public StateDlg {
    Q_OBJECT

public:
    SCalcMessagesDlg(const std::string& position, const std::string& message, QWidget* parent);
};

// It cannot be cancelled.
class SMethodDlg : public appframe::ZDlgBase {
    Q_OBJECT

public:
    explicit SMethodDlg(QWidget* parent);

    CalculationMethod GetMethod() const;

    void reject() override;

protected:
    bool OnOK() override;

private:
    QListWidget* methods_;
};

}  // namespace colapp
