// The frame's positions and their windows.

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "appframe/core/Format.h"
#include "appframe/ui/frame/ZMDIFrameWnd.h"

namespace appframe {
namespace {

// Works only once ChildFrame has taken the view in, since setWidget makes that window the view's
// parent. The cast is unchecked.
QMdiSubWindow& WindowOf(const ZPageView& view) { return *static_cast<QMdiSubWindow*>(view.parentWidget()); }

// Rewords only DamagedFile, adding the file's name. Other exceptions pass through as they are.
void Load(ZDocument& document, const std::filesystem::path& file) {
    try {
        document.Load(file);
    } catch (const DamagedFile& damage) {
        throw std::runtime_error(Format("„%s“ kann nicht geöffnet werden.\n\n%s", file.string(), damage.what()));
    }
}

}  // namespace

// Holds one view in the area. Closing it runs in a fixed order: CanCloseFrame may refuse, Forget
// strikes the view from the frame's list, and only then does Qt close the window and delete it
// with the view.
class ZMDIFrameWnd::ChildFrame : public QMdiSubWindow {
public:
    ChildFrame(ZMDIFrameWnd& frame, ZPageView* view) : frame_(frame), view_(*view) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWidget(view);
        // Its own shortcut for closing would compete with the frame's.
        for (QAction* action : systemMenu()->actions()) action->setShortcut({});
        // Has to follow the loop above, which needs the system menu.
        if (!frame.template_.windowsClosable) setSystemMenu(nullptr);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // An ignored event leaves the window open and makes close() return false, which
        // ClosePosition hands on.
        if (!frame_.CanCloseFrame(view_)) return event->ignore();
        frame_.Forget(view_);
        QMdiSubWindow::closeEvent(event);
    }

private:
    ZMDIFrameWnd& frame_;
    ZPageView& view_;
};

std::unique_ptr<ZStaticdocView> ZMDIFrameWnd::CreatePosition() {
    std::unique_ptr<ZStaticdocView> view = CreateView();
    view->GetPages().SetProgramName((template_.programTitle + ' ' + template_.version).toStdString());
    // The number is used up only when ShowPosition shows a position without a path. After two of
    // them the next is "Position 3"; opened files and failed attempts do not count.
    view->GetDocument().SetTitle(Format("Position %d", newPositions_ + 1));
    return view;
}

ZStaticdocView& ZMDIFrameWnd::ShowPosition(std::unique_ptr<ZStaticdocView> view) {
    ZStaticdocView& position = *view;
    if (position.GetDocument().GetPathName().empty()) ++newPositions_;
    position.ConnectToDocument();
    AddWindow(std::move(view));
    return position;
}

ZStaticdocView& ZMDIFrameWnd::NewPosition() {
    // A new position belongs to the project of the one at hand, or else to that of the last one opened or saved.
    ZStaticdocView* current = GetCurrentView();
    std::filesystem::path project = current ? current->GetDocument().GetProjectFolder() : std::filesystem::path();
    std::unique_ptr<ZStaticdocView> view = CreatePosition();
    ZDocument& document = view->GetDocument();
    document.OnNewDocument();
    document.SetProjectFolder(project.empty() ? LastProjectFolder() : std::move(project));
    // The name that the new position shows is its own, so that saving it under a file name does not rename it.
    if (document.GetPositionName().empty()) document.SetPositionName(document.GetTitle());
    // An exception here goes to the caller, as nothing in this method catches it. The view is then
    // destroyed unshown and its number stays free.
    OnNewPositionDoc(*view);
    return ShowPosition(std::move(view));
}

ZStaticdocView* ZMDIFrameWnd::OpenPosition(const std::filesystem::path& file) {
    ZStaticdocView* position = FindPosition(file);
    if (position) {
        ActivateView(*position);
        return position;
    }
    // The result is set only once the window is shown, so a failure before that discards the view
    // and returns null. If one of the last two calls fails, the user gets a message but the open
    // position is still returned.
    RunGuarded([&] {
        std::unique_ptr<ZStaticdocView> view = CreatePosition();
        Load(view->GetDocument(), file);
        OnOpenPositionDoc(*view);
        position = &ShowPosition(std::move(view));
        RememberFolderOf(std::filesystem::absolute(file));
        RememberProjectOf(file);
    });
    return position;
}

ZStaticdocView* ZMDIFrameWnd::FindPosition(const std::filesystem::path& file) const {
    for (ZStaticdocView* position : GetPositions()) {
        std::error_code missing;
        // Compares the files themselves, so "a" and "./a" match. A path that is empty or does not
        // exist gives an error code instead of an exception and counts as no match.
        if (std::filesystem::equivalent(position->GetDocument().GetPathName(), file, missing)) return position;
    }
    return nullptr;
}

bool ZMDIFrameWnd::SavePosition(ZStaticdocView& view) {
    const std::filesystem::path file = view.GetDocument().GetPathName();
    return file.empty() ? SavePositionAs(view) : RunGuarded([&] { view.GetDocument().Save(file); });
}

bool ZMDIFrameWnd::SavePositionAs(ZStaticdocView& view) {
    const auto file = AskFileToSave(*this, "Speichern unter", template_.fileType, view.GetDocument());
    // A cancelled dialog yields false without a message. The exception below becomes a message and
    // false through RunGuarded; saving a position under its own present name is allowed.
    return file && RunGuarded([&] {
               // Two windows on one file would overwrite each other's work.
               if (const ZStaticdocView* holder = FindPosition(*file); holder && holder != &view) {
                   throw std::runtime_error(Format("„%s“ ist in einem anderen Fenster geöffnet.", file->string()));
               }
               view.GetDocument().Save(*file);
               RememberProjectOf(*file);
           });
}

// True means that the position may close: it was unchanged, saved, or its changes were given up.
// Cancelling, or a save that fails or is cancelled, gives false.
bool ZMDIFrameWnd::SaveModified(ZStaticdocView& view) {
    if (!view.GetDocument().IsModified()) return true;
    ActivateView(view);
    QMessageBox question(
        QMessageBox::Question, template_.programTitle,
        Wording(Format("Sollen die Änderungen an „%s“ gespeichert werden?", view.GetDocument().GetTitle())),
        QMessageBox::NoButton, this);
    // A title containing markup characters would otherwise be taken for rich text.
    question.setTextFormat(Qt::PlainText);
    question.addButton(QMessageBox::Save)->setText("&Speichern");
    question.addButton(QMessageBox::Discard)->setText("&Nicht speichern");
    question.addButton(QMessageBox::Cancel)->setText("Abbrechen");
    question.setDefaultButton(QMessageBox::Save);
    const int answer = question.exec();
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && SavePosition(view));
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): one of the frame's commands on its positions
bool ZMDIFrameWnd::ClosePosition(ZStaticdocView& view) { return WindowOf(view).close(); }

// A further window of a position closes without a question. The position's own view asks first, so
// that cancelling leaves all its windows open, and then takes the others with it.
bool ZMDIFrameWnd::CanCloseFrame(ZPageView& view) {
    ZStaticdocView& position = view.GetDocumentView();
    if (&view != &position) return true;
    if (!SaveModified(position)) return false;
    // GetViewsOf returns a copy, which the loop needs: each close() comes back through Forget and
    // erases from views_.
    for (ZPageView* other : GetViewsOf(position)) {
        if (other != &view) WindowOf(*other).close();
    }
    return true;
}

void ZMDIFrameWnd::Forget(ZPageView& view) {
    // Erased first, so that back() below cannot pick the closing view.
    std::erase(views_, &view);
    if (activeView_ != &view) return UpdateCommands();
    if (views_.empty()) return SetActiveView(nullptr);
    ZPageView& position = view.GetDocumentView();
    // A further window gives way to its position, a position to the window opened last. With P,
    // its second window Q, and R open, closing Q activates P, and closing P then activates R.
    ActivateView(&position != &view ? position : *views_.back());
}

std::vector<ZStaticdocView*> ZMDIFrameWnd::GetPositions() const {
    std::vector<ZStaticdocView*> positions;
    for (ZPageView* view : views_) {
        // A position's own view is the one that names itself as document view, so each position
        // appears once.
        if (view == &view->GetDocumentView()) positions.push_back(&view->GetDocumentView());
    }
    return positions;
}

std::vector<ZPageView*> ZMDIFrameWnd::GetViewsOf(const ZStaticdocView& position) const {
    std::vector<ZPageView*> views = views_;
    std::erase_if(views, [&](ZPageView* view) { return &view->GetDocumentView() != &position; });
    return views;
}

void ZMDIFrameWnd::AddWindow(std::unique_ptr<ZPageView> view) {
    if (!view) return;
    // Listed while the unique_ptr still owns the view, so a failure to grow the list leaks
    // nothing. From the next line on the window owns it.
    ZPageView& added = *views_.emplace_back(view.get());
    auto* window = new ChildFrame(*this, view.release());
    window->setWindowIcon(windowIcon());
    area_->addSubWindow(window);
    window->showMaximized();
    // Comes last because it needs the window: UpdateCaptions calls WindowOf for every view in the
    // list.
    ActivateView(added);
}

void ZMDIFrameWnd::ActivateView(ZPageView& view) {
    area_->setActiveSubWindow(&WindowOf(view));
    SetActiveView(&view);
    view.setFocus();
}

void ZMDIFrameWnd::SetActiveView(ZPageView* view) {
    // The new view is stored before the comparison, so toolbar and captions are built for it.
    // Activating the same view again stops here.
    if (std::exchange(activeView_, view) == view) return;
    RefillToolBar();
    UpdateCaptions();
}

void ZMDIFrameWnd::UpdateCaptions() {
    const auto marked = [](const QString& caption, ZPageView& view) {
        return view.GetDocument().IsModified() ? caption + " *" : caption;
    };
    for (ZPageView* view : views_) WindowOf(*view).setWindowTitle(marked(view->GetCaption(), *view));

    QString title = template_.programTitle;
    if (activeView_) {
        const Wording document = activeView_->GetDocument().GetTitle();
        // The program's title is not doubled: under a program "Foo", a document "Foo 7" stays as
        // it is, while a changed "Position 1" becomes "Foo - Position 1 *".
        title = marked(document.startsWith(title) ? QString(document) : title + " - " + document, *activeView_);
    }
    setWindowTitle(title);
    UpdateCommands();
}

}  // namespace appframe
