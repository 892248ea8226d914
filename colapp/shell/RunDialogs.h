#pragma once

#include <exception>

#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/calculation/Calculation.h"
#include "resources/colinput/Calculation.h"

namespace colapp {

// Shows the progress of a calculation, which runs inside it. Cancel, Escape and the close button only ask the run to
// stop; the dialog closes when the run has ended.
class RunDlg : public appframe::ZDlgBase {
    Q_OBJECT

public:
    RunEnd Run();

    void reject() override;

protected:
    RunDlg(const appframe::Wording& caption, ZPLRDoc& document, QWidget* parent);

    void OnInitDialog() override;

private:
    void OnRun();
    bool ShowProgress(const std::string& text);

    ZPLRDoc& document_;
    QLabel* progress_;
    bool stopRequested_ = false;
    RunEnd end_ = RunEnd::Cancelled;
    std::exception_ptr failure_;
};

class SCalculationDlg : public RunDlg {
    Q_OBJECT

public:
    SCalculationDlg(ZPLRDoc& document, QWidget* parent)
        : RunDlg("Berechnung nach Theorie II. Ordnung", document, parent) {}
};

class SModelCalculationDlg : public RunDlg {
    Q_OBJECT

public:
    SModelCalculationDlg(ZPLRDoc& document, QWidget* parent) : RunDlg(text::ModelColumnMethod, document, parent) {}
};

}  // namespace colapp
