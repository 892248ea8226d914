#pragma once

#include <vector>

#include "appframe/ui/dialogs/ZDlgBase.h"

class QStackedWidget;
class QTabBar;

namespace appframe {

class ZPropertySheet;

// A page of a ZPropertySheet. It is initialised when it is first shown.
class ZPropertyPage : public QWidget, public DataForm {
    Q_OBJECT

public:
    explicit ZPropertyPage(const Wording& title);

protected:
    // Runs each time the page comes to the front.
    virtual void OnSetActive() {}
    // Runs when the page is to be left, for another page or by OK, once the data exchange has passed. False keeps it.
    virtual bool OnKillActive() { return true; }
    // Runs on OK for every page that has been shown, after the active one agreed to be left. False keeps the sheet.
    virtual bool OnApply() { return true; }

    QVBoxLayout& Body() { return *body_; }
    ZPropertySheet& Sheet() { return *sheet_; }

private:
    friend class ZPropertySheet;

    QVBoxLayout* body_;
    ZPropertySheet* sheet_ = nullptr;
};

// A dialog of pages under a tab bar named "tabs".
class ZPropertySheet : public ZDlgBase {
    Q_OBJECT

public:
    explicit ZPropertySheet(const Wording& caption, QWidget* parent = nullptr);

    // Makes a page, which the sheet owns.
    template <class Page, class... Arguments>
    Page& AddPage(Arguments&&... arguments) {
        auto* page = new Page(std::forward<Arguments>(arguments)...);
        Adopt(page);
        return *page;
    }

    // Before the sheet is shown, chooses its first page. Later the active page may refuse, which gives false.
    bool SetActivePage(int index);
    int GetActiveIndex() const;

protected:
    void OnInitDialog() override;
    bool OnOK() override;

private:
    void Adopt(ZPropertyPage* page);
    void ShowTab(int index);
    void ActivateCurrentPage();
    bool LeaveCurrentPage();

    QTabBar* tabs_;
    QStackedWidget* stack_;
    std::vector<ZPropertyPage*> pages_;
};

}  // namespace appframe
