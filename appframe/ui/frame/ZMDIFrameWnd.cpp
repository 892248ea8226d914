// The frame itself with its commands. Its positions and their windows: ZMDIFrameWndPositions.cpp.

#include "appframe/ui/frame/ZMDIFrameWnd.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QWhatsThis>
#include <algorithm>

#include "appframe/ui/dialogs/Messages.h"
#include "appframe/ui/frame/Icons.h"

namespace appframe {
namespace {

constexpr const char* kPlacementKey = "Fenster/Lage";
constexpr const char* kArrangementKey = "Fenster/Anordnung";
constexpr QSize kFirstSize(1240, 900);
constexpr double kFirstShareOfScreen = 0.92;  // leaves room for the title bar

}  // namespace

ZMDIFrameWnd::ZMDIFrameWnd(DocumentTemplate documentTemplate)
    : template_(std::move(documentTemplate)),
      area_(new QMdiArea),
      toolBar_(new ToolBar(*this)),
      statusText_(new QLabel) {
    area_->setViewMode(QMdiArea::TabbedView);
    area_->setDocumentMode(true);
    area_->setTabsClosable(template_.windowsClosable);
    // The area has a tab bar only after setViewMode(TabbedView); before that findChild would
    // return null.
    area_->findChild<QTabBar*>()->setExpanding(false);
    // The area also reports "none" whenever the program loses the focus.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        // The search in views_ proves that the widget is one of the frame's views, which the
        // static_cast relies on.
        if (window != nullptr && std::ranges::count(views_, window->widget()) > 0)
            SetActiveView(static_cast<ZPageView*>(window->widget()));
    });
    setCentralWidget(area_);
    addToolBar(toolBar_);
    statusText_->setObjectName("status");
    statusBar()->addPermanentWidget(statusText_);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(template_.programTitle);
    // A screen with 1366 by 768 available units allows 1257 by 707, so the frame starts with 1240
    // by 707. On a large screen it gets the full 1240 by 900.
    resize(kFirstSize.boundedTo(screen()->availableSize() * kFirstShareOfScreen));

    for (const CommandDescription& description : StandardCommands()) DefineCommand(description);
    HandleFileCommands();
    HandleWindowCommands();
}

ZMDIFrameWnd::~ZMDIFrameWnd() {
    // Deleting windows makes the area activate others, and hiding the assistant reports a change.
    // Both signals would call into a frame that is being taken down, so they are cut first.
    area_->disconnect(this);
    if (assistant_) assistant_->disconnect(this);
    activeView_ = nullptr;
    // A secondary view was opened after the printed document that it refers to.
    const std::vector<ZPageView*> views = std::exchange(views_, {});
    // The parent is the area's subwindow, which takes its view with it. views_ is already empty by
    // now, so nothing called meanwhile can find a view that is half gone.
    for (std::size_t index = views.size(); index > 0; --index) delete views[index - 1]->parentWidget();
    delete area_;
}

void ZMDIFrameWnd::InitialShowWindow() {
    const QSettings settings;
    // On the first start the settings hold nothing; the empty arrays are then refused and the size
    // from the constructor stays. restoreState finds toolbar and assistant by object name, so both
    // must exist before this call.
    restoreGeometry(settings.value(kPlacementKey).toByteArray());
    restoreState(settings.value(kArrangementKey).toByteArray());
    RefillToolBar();
    show();
    UpdateCommands();
}

void ZMDIFrameWnd::closeEvent(QCloseEvent* event) {
    for (ZStaticdocView* position : GetPositions()) {
        // The first position that returns false keeps the frame open, though those before it may
        // already have been saved. The placement is stored only once all have agreed.
        if (!SaveModified(*position)) return event->ignore();
    }
    QSettings settings;
    settings.setValue(kPlacementKey, saveGeometry());
    settings.setValue(kArrangementKey, saveState());
    event->accept();
}

void ZMDIFrameWnd::HandleFileCommands() {
    const auto hasPosition = [this] { return GetCurrentView() != nullptr; };
    const auto isModified = [this] { return activeView_ != nullptr && activeView_->GetDocument().IsModified(); };
    const auto open = [this] {
        if (const auto file = AskFileToOpen(*this, template_.fileType)) OpenPosition(*file);
    };
    OnCommand(command::FileNew, {[this] { NewPosition(); }});
    OnCommand(command::FileOpen, {open});
    OnCommand(command::OpenDocumentFile, {open});
    // The handlers use GetCurrentView() unchecked. That holds because Execute runs them only while
    // their rule, here hasPosition, is true.
    OnCommand(command::FileClose, {[this] { ClosePosition(*GetCurrentView()); }, hasPosition});
    OnCommand(command::FileSave, {[this] { SavePosition(*GetCurrentView()); }, isModified});
    OnCommand(command::FileSaveAs, {[this] { SavePositionAs(*GetCurrentView()); }, hasPosition});
    OnCommand(command::Exit, {[this] { close(); }});
}

void ZMDIFrameWnd::HandleWindowCommands() {
    const auto hasSeveral = [this] { return views_.size() > 1; };
    OnCommand(command::WindowTile, {[this] { area_->tileSubWindows(); }, hasSeveral});
    OnCommand(command::WindowCascade, {[this] { area_->cascadeSubWindows(); }, hasSeveral});
    HandleSwitch(command::ShowToolBar, *toolBar_);
    HandleSwitch(command::ShowStatusBar, *statusBar());
    OnCommand(command::ContextHelp, {&QWhatsThis::enterWhatsThisMode});
    OnCommand(command::About, {[this] { OnAbout(); }});
}

void ZMDIFrameWnd::HandleSwitch(CommandId id, QWidget& shown) {
    // isHidden tells whether the widget itself was hidden. isVisible would also be false while the
    // frame is not yet shown, and the switch would then start unticked.
    OnCommand(id, {.run = [&shown] { shown.setVisible(shown.isHidden()); },
                   .checked = [&shown] { return !shown.isHidden(); }});
}

void ZMDIFrameWnd::OnAbout() {
    const QString text = QString("Veltraz ZQ  %1\nVersion %2\nProgrammnummer %3")
                             .arg(template_.programTitle, template_.version, template_.programNumber);
    Opra_MessageBox(text, "Info", MessageStyle::Information);
}

void ZMDIFrameWnd::InitAssistDlgData(std::span<const AssistStep> steps) {
    assistant_ = new ZAssistDlg(*this, steps);
    addDockWidget(Qt::LeftDockWidgetArea, assistant_);
    HandleSwitch(command::ShowAssistant, *assistant_);
    // The user can also close the assistant by its own title bar, without the command; this keeps
    // the tick in the menu right.
    connect(assistant_, &QDockWidget::visibilityChanged, this, &ZMDIFrameWnd::UpdateCommands);
}

void ZMDIFrameWnd::DefineCommand(const CommandDescription& description, const QIcon& icon) {
    // The reference is to the slot in the map, so a new action is stored at once. Defining an id
    // again changes the texts of the existing action and does not connect it twice; a null icon
    // leaves the present one.
    QAction*& action = actions_[description.id];
    if (!action) {
        action = new QAction(CommandIcon(description.id), {}, this);
        connect(action, &QAction::triggered, this, [this, id = description.id] { Execute(id); });
    }
    if (!icon.isNull()) action->setIcon(icon);
    action->setText(description.label);
    // iconText is derived from the text without its &, so setText must come first.
    action->setToolTip(action->iconText().remove(" …"));
    action->setStatusTip(description.help);
    action->setWhatsThis(description.help);
    action->setShortcut(description.shortcut);
}

void ZMDIFrameWnd::AddMenu(const Wording& title, const std::vector<CommandId>& commands) {
    QMenu* menu = menuBar()->addMenu(title);
    for (const CommandId id : commands) {
        if (id == command::Separator) {
            menu->addSeparator();
        } else {
            menu->addAction(&GetAction(id));
        }
    }
}

void ZMDIFrameWnd::AddWindowMenu() {
    QMenu* menu = menuBar()->addMenu("&Fenster");
    // Windows open, close and change their captions, so the list is made anew each time the menu
    // opens.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { ListWindows(*menu); });
    ListWindows(*menu);
}

void ZMDIFrameWnd::ListWindows(QMenu& menu) {
    // This deletes the window entries, which belong to the menu, but not the two shared actions,
    // which belong to the frame.
    menu.clear();
    menu.addActions({&GetAction(command::WindowTile), &GetAction(command::WindowCascade)});
    menu.addSeparator();
    for (ZPageView* view : views_) {
        // A single & in a caption would be taken as a menu key, so it is doubled. With the view as
        // context, an entry whose view has gone does nothing.
        QAction* entry =
            menu.addAction(view->GetCaption().replace("&", "&&"), view, [this, view] { ActivateView(*view); });
        entry->setCheckable(true);
        entry->setChecked(view == activeView_);
    }
}

void ZMDIFrameWnd::AddHelpMenu() { AddMenu("&Hilfe", {command::ContextHelp, command::Separator, command::About}); }

void ZMDIFrameWnd::SetToolBar(ToolBar& toolBar) {
    toolBar.AddCommands({command::FileNew, command::FileOpen, command::Separator, command::ContextHelp});
}

void ZMDIFrameWnd::RefillToolBar() {
    toolBar_->Empty();
    if (activeView_) {
        activeView_->SetToolBar(*toolBar_);
    } else {
        SetToolBar(*toolBar_);
    }
}

const CommandHandler* ZMDIFrameWnd::Route(CommandId id) const {
    // The view's handler wins even when it is disabled; the frame's is used only if the view has
    // none. A view can thus take over or block a command of the frame.
    const CommandHandler* handler = activeView_ ? activeView_->FindHandler(id) : nullptr;
    return handler ? handler : FindHandler(id);
}

bool ZMDIFrameWnd::IsEnabled(CommandId id) const {
    const CommandHandler* handler = Route(id);
    return handler != nullptr && handler->IsEnabled();
}

void ZMDIFrameWnd::Execute(CommandId id) {
    // The work is copied first, so it stays whole even if the command closes the view that holds
    // the handler.
    if (IsEnabled(id)) RunGuarded(std::function(Route(id)->run));
}

// Reports a std::exception to the user and returns false; anything else thrown passes through. The
// commands are updated after a failure too, since the work may have been done in part.
bool ZMDIFrameWnd::RunGuarded(const std::function<void()>& work) {
    bool succeeded = true;
    try {
        work();
    } catch (const std::exception& failure) {
        succeeded = false;
        Opra_MessageBox(failure.what(), template_.programTitle, MessageStyle::Stop);
    }
    UpdateCommands();
    return succeeded;
}

// Brings actions, assistant and status text in line with the active view. A command without a
// handler stays visible but greyed.
void ZMDIFrameWnd::UpdateCommands() {
    for (const auto& [id, action] : actions_) {
        const CommandHandler* handler = Route(id);
        action->setVisible(handler == nullptr || handler->IsVisible());
        action->setEnabled(handler != nullptr && handler->IsEnabled());
        action->setCheckable(handler != nullptr && handler->checked);
        // An action is checkable only if it has a handler with a checked rule, so the pointer is
        // valid here. setChecked does not emit triggered, so the command is not run again.
        if (action->isCheckable()) action->setChecked(handler->checked());
    }
    if (assistant_) assistant_->UpdateAssDlg();

    QStringList status;
    if (activeView_) status = {activeView_->GetStatusText(), QString("%1 %").arg(qRound(100 * activeView_->GetZoom()))};
    // Without this an empty status text would leave a separator in front of the zoom. A zoom of
    // 1.4 alone gives "140 %".
    status.removeAll("");
    statusText_->setText(status.join("   |   "));
}

}  // namespace appframe
