/*
 * Divides a dialog into pages chosen by a tab bar. Tab bar, page stack and pages_ share one index,
 * since Adopt() appends to all three. Once the sheet is initialised, a change of page first has
 * the current one read its controls and agree, then switches and activates the next. A page is
 * initialised only when it first comes to the front.
 */
#include "appframe/ui/dialogs/ZPropertySheet.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>

namespace appframe {

ZPropertyPage::ZPropertyPage(const Wording& title)
    : DataForm(static_cast<QWidget&>(*this)), body_(new QVBoxLayout(this)) {
    setWindowTitle(title);
}

ZPropertySheet::ZPropertySheet(const Wording& caption, QWidget* parent)
    : ZDlgBase(caption, parent), tabs_(new QTabBar), stack_(new QStackedWidget) {
    tabs_->setObjectName("tabs");
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    stack_->setFrameShape(QFrame::StyledPanel);
    Body().setSpacing(0);
    Body().addWidget(tabs_);
    Body().addWidget(stack_, 1);

    connect(tabs_, &QTabBar::currentChanged, this, [this](int wanted) {
        // The tab bar has already moved. It goes back to the page still shown, and follows again
        // only if that page agrees to be left.
        ShowTab(GetActiveIndex());
        SetActivePage(wanted);
    });
    const auto turnBy = [this](int step) {
        // Adding count() keeps the sum from going negative: with 3 pages, one step back from 0
        // gives (0 - 1 + 3) % 3 = 2.
        SetActivePage((GetActiveIndex() + step + tabs_->count()) % tabs_->count());
    };
    new QShortcut(QKeySequence::NextChild, this, this, [turnBy] { turnBy(1); });
    // Not QKeySequence::PreviousChild: its Ctrl+Shift+Backtab never matches what X11 reports for Ctrl+Shift+Tab, and
    // the key then went on to the main window, which showed another position behind the dialog.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this, this, [turnBy] { turnBy(-1); });
}

bool ZPropertySheet::SetActivePage(int index) {
    if (index == GetActiveIndex()) return true;
    if (IsInitialised() && !LeaveCurrentPage()) return false;
    ShowTab(index);
    stack_->setCurrentIndex(index);
    if (IsInitialised()) ActivateCurrentPage();
    return true;
}

int ZPropertySheet::GetActiveIndex() const { return stack_->currentIndex(); }

void ZPropertySheet::OnInitDialog() { ActivateCurrentPage(); }

bool ZPropertySheet::OnOK() {
    // Pages never shown are skipped. The first OnApply() to give false ends the round, and the
    // pages before it have applied by then.
    return LeaveCurrentPage() &&
           std::ranges::all_of(pages_, [](ZPropertyPage* page) { return !page->IsInitialised() || page->OnApply(); });
}

void ZPropertySheet::Adopt(ZPropertyPage* page) {
    // Null until here, so a page cannot use Sheet() in its constructor.
    page->sheet_ = this;
    pages_.push_back(page);
    stack_->addWidget(page);
    const QSignalBlocker silence(tabs_);
    tabs_->addTab(page->windowTitle());
}

void ZPropertySheet::ShowTab(int index) {
    // Unblocked, the handler would find the stack still on the old page, turn the tab back and
    // start the change again.
    const QSignalBlocker silence(tabs_);
    tabs_->setCurrentIndex(index);
}

void ZPropertySheet::ActivateCurrentPage() {
    ZPropertyPage& page = *pages_.at(GetActiveIndex());
    page.InitialiseOnce();
    page.OnSetActive();
}

bool ZPropertySheet::LeaveCurrentPage() {
    ZPropertyPage& page = *pages_.at(GetActiveIndex());
    return page.ReadData() && page.OnKillActive();
}

}  // namespace appframe
