/*
 * Runs a calculation inside a modal dialog: OnInitDialog queues OnRun, and ShowProgress lets Qt
 * handle waiting events at each report, so that a press of Cancel reaches reject(). That sets a
 * flag, which the report returns to the calculation. Run() then returns the outcome or rethrows a
 * stored exception.
 */
#include "colapp/shell/RunDialogs.h"

#include <QApplication>
#include <QTimer>

#include "resources/colinput/Shell.h"

namespace colapp {

using namespace appframe;

RunDlg::RunDlg(const Wording& caption, ZPLRDoc& document, QWidget* parent)
    : ZDlgBase(caption, parent, Buttons::Cancel),
      document_(document),
      progress_(new QLabel(Wording(text::RunStarting))) {
    constexpr int kColumns = 60;
    constexpr int kLines = 4;
    progress_->setObjectName("progress");
    progress_->setAlignment(Qt::AlignCenter);
    progress_->setMinimumSize(kColumns * fontMetrics().averageCharWidth(), kLines * fontMetrics().lineSpacing());
    Body().addWidget(progress_);
}

RunEnd RunDlg::Run() {
    DoModal();
    if (failure_) std::rethrow_exception(failure_);
    return end_;
}

// The zero timer defers the run until the dialog's event loop is turning.
void RunDlg::OnInitDialog() { QTimer::singleShot(0, this, &RunDlg::OnRun); }

void RunDlg::OnRun() {
    // An exception must not pass through the event loop.
    try {
        end_ = Calculate(document_, [this](const std::string& text) { return ShowProgress(text); });
    } catch (...) {
        failure_ = std::current_exception();
    }
    // Closes through done(), because reject() is overridden and leaves the dialog open.
    done(end_ == RunEnd::Succeeded ? Accepted : Rejected);
}

bool RunDlg::ShowProgress(const std::string& text) {
    progress_->setText(QString::fromStdString(text).trimmed());
    QApplication::processEvents();
    return !stopRequested_;
}

void RunDlg::reject() { stopRequested_ = true; }

}  // namespace colapp
