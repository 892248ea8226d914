#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "appframe/ui/frame/FileDialogs.h"
#include "appframe/ui/frame/StandardCommands.h"
#include "appframe/ui/frame/ZAssistDlg.h"
#include "appframe/ui/frame/ZStaticdocView.h"

namespace appframe {

// What the frame knows of its program and of that program's documents.
struct DocumentTemplate {
    Wording programTitle;
    Wording version;
    Wording programNumber;
    FileType fileType;
    bool windowsClosable = true;  // else a document's window has no close button and no system menu
};

// The main window: menus, toolbar, status bar, assistant, and the windows of the open positions, which it owns.
//
// A program's frame builds its menus in its constructor, and supplies the view of a position. The frame handles the
// commands of the file, window and help menus; OnCommand replaces any of them.
class ZMDIFrameWnd : public QMainWindow, public CommandTarget {
    Q_OBJECT

public:
    Q_DISABLE_COPY_MOVE(ZMDIFrameWnd)
    ~ZMDIFrameWnd() override;

    // Shows the frame where it was last closed, if that is stored.
    void InitialShowWindow();

    // --- Positions

    ZStaticdocView& NewPosition();
    // Activates the position if its file is open already. Null, after a message, when the file cannot be read.
    ZStaticdocView* OpenPosition(const std::filesystem::path& file);
    // False when the user cancels or, after a message, the file cannot be written.
    bool SavePosition(ZStaticdocView& view);
    bool SavePositionAs(ZStaticdocView& view);
    // Asks about changes first.
    bool ClosePosition(ZStaticdocView& view);

    // --- Windows

    // Null while no position is open.
    ZPageView* GetActiveView() const { return activeView_; }
    ZStaticdocView* GetCurrentView() const { return activeView_ ? &activeView_->GetDocumentView() : nullptr; }
    std::vector<ZStaticdocView*> GetPositions() const;
    // The open windows of a position, its printed document first.
    std::vector<ZPageView*> GetViewsOf(const ZStaticdocView& position) const;
    // Null is ignored.
    void AddWindow(std::unique_ptr<ZPageView> view);
    void ActivateView(ZPageView& view);

    // Null in a program without one.
    ZAssistDlg* GetAssistDlg() const { return assistant_; }

    // --- Commands

    // Throws std::out_of_range for a command that was not defined.
    QAction& GetAction(CommandId id) const { return *actions_.at(id); }
    bool IsEnabled(CommandId id) const;
    // Runs the command if it is enabled.
    void Execute(CommandId id);
    // For work that the user starts in another way. A failure becomes a message and false, and the program goes on.
    bool RunGuarded(const std::function<void()>& work);

    // Bring what the frame shows up to date: the commands' states with assistant and status bar; the windows' titles;
    // the toolbar's content.
    void UpdateCommands();
    void UpdateCaptions();
    void RefillToolBar();

protected:
    explicit ZMDIFrameWnd(DocumentTemplate documentTemplate);

    // A view with an empty document, which is then either set up as a new position or read from a file.
    virtual std::unique_ptr<ZStaticdocView> CreateView() = 0;
    // Both run before the position's window is shown.
    virtual void OnNewPositionDoc(ZStaticdocView& view) = 0;
    virtual void OnOpenPositionDoc(ZStaticdocView& view) = 0;
    // Fills the toolbar while no position is open.
    virtual void SetToolBar(ToolBar& toolBar);

    // Adds a command of the program, or gives a standard command other words.
    void DefineCommand(const CommandDescription& description, const QIcon& icon = {});
    void AddMenu(const Wording& title, const std::vector<CommandId>& commands);
    void AddWindowMenu();
    void AddHelpMenu();
    void InitAssistDlgData(std::span<const AssistStep> steps);

    void closeEvent(QCloseEvent* event) override;

private:
    class ChildFrame;

    const CommandHandler* Route(CommandId id) const;
    void HandleFileCommands();
    void HandleWindowCommands();
    void HandleSwitch(CommandId id, QWidget& shown);
    void OnAbout();
    void ListWindows(QMenu& menu);

    std::unique_ptr<ZStaticdocView> CreatePosition();
    ZStaticdocView& ShowPosition(std::unique_ptr<ZStaticdocView> view);
    ZStaticdocView* FindPosition(const std::filesystem::path& file) const;
    bool SaveModified(ZStaticdocView& view);
    bool CanCloseFrame(ZPageView& view);
    void Forget(ZPageView& view);
    void SetActiveView(ZPageView* view);

    DocumentTemplate template_;
    QMdiArea* area_;
    ToolBar* toolBar_;
    QLabel* statusText_;
    ZAssistDlg* assistant_ = nullptr;
    std::map<CommandId, QAction*> actions_;
    std::vector<ZPageView*> views_;  // in the order in which they were opened
    ZPageView* activeView_ = nullptr;
    int newPositions_ = 0;
};

}  // namespace appframe
