/*
 * Builds the main window's commands and menus and controls which report the forms show. StartUp
 * opens a document of blank forms; File Open then lets the user choose a position, reads its
 * report into the current view's document and lays the sheets out again. A failed read leads back
 * to the dialog until a report is read or the dialog is cancelled.
 */
#include "warm/shell/CWarmeschutzFrame.h"

#include "resources/heatinput/Texts.h"
#include "resources/heatprint/Texts.h"
#include "warm/shell/CVodeOpenPositionDlg.h"

using namespace appframe;

namespace warm {
namespace {

// The blank belongs to the switch: "/pos", "/prj" and a closing "/p" do not hide the frame.
constexpr const char* kHideSwitch = "/p ";

DocumentTemplate FormsTemplate(const std::string& programNumber) {
    return {.programTitle = text::ProgramTitle,
            .version = text::ProgramVersion,
            .programNumber = programNumber,
            .fileType = {"Wärmebedarfsausweis Files (*.wba)", "wba"},
            .windowsClosable = false};
}

// The forms are printed even when the project cannot be written, so a failure is of no concern here.
void MarkAsRead(const CProjekt& project, CPosition position) {
    // The position is a copy, so clearing the note leaves the caller's position as it was.
    position.note.clear();
    CProjektmanager::UpdateVeltrazFile(project, position);
}

}  // namespace

CWarmeschutzFrame::CWarmeschutzFrame(const std::string& programNumber) : ZMDIFrameWnd(FormsTemplate(programNumber)) {
    DefineCommands();
    AddMenus();
}

void CWarmeschutzFrame::DefineCommands() {
    DefineCommand({command::FileOpen, "Position ö&ffnen …", text::HelpOpenPosition, Qt::CTRL | Qt::Key_O});
    DefineCommand({command::OpenDocumentFile, "D&okument laden …", text::HelpLoadDocument});
    DefineCommand({command::FileSaveAs, "Dokument &speichern unter …", text::HelpSaveDocument});
    DefineCommand({command::FileClose, "Dokument s&chließen", text::HelpCloseDocument, Qt::CTRL | Qt::Key_W});

    OnCommand(command::FileOpen, {[this] { OnFileOpen(); }, [this] { return GetCurrentView() != nullptr; }});
    // Closing is tied to more than one open position, because File Open and GetForms rely on a
    // current view.
    OnCommand(command::FileClose,
              {[this] { ClosePosition(GetForms()); }, [this] { return GetPositions().size() > 1; }});
}

void CWarmeschutzFrame::AddMenus() {
    using namespace command;
    AddMenu("&Datei", {FileOpen, Separator, OpenDocumentFile, FileSaveAs, FileClose, Separator, Preview, Print,
                       PrintToPdf, Separator, Exit});
    AddMenu("&Ansicht", {FirstPage, PreviousPage, NextPage, LastPage, Separator, ZoomIn, ZoomOut, FullView, Separator,
                         ShowToolBar, ShowStatusBar});
    AddHelpMenu();
}

void CWarmeschutzFrame::StartUp(const QStringList& arguments) {
    // Comes before the test of the switch, so the forms exist even when the frame stays hidden.
    CreateFirstDocument();
    // The arguments are joined with blanks, so "/p" followed by another argument matches although
    // neither contains the blank itself.
    if (arguments.join(' ').contains(kHideSwitch)) return;

    // Replaces the title that CreateFirstDocument has set.
    GetForms().GetDocument().SetTitle(LoadText(text::Caption));
    InitialShowWindow();
    // Executed only while the action is unchecked, so that a tool bar already switched on is left
    // alone.
    if (!GetAction(command::ShowToolBar).isChecked()) Execute(command::ShowToolBar);
}

void CWarmeschutzFrame::CreateFirstDocument() { NewPosition().GetDocument().SetTitle("Formblättern"); }

// Every view created here is a CWarmeschutzView, which the static casts in this class depend on.
std::unique_ptr<ZStaticdocView> CWarmeschutzFrame::CreateView() { return std::make_unique<CWarmeschutzView>(*this); }

void CWarmeschutzFrame::OnNewPositionDoc(ZStaticdocView& view) {
    auto& forms = static_cast<CWarmeschutzView&>(view);
    // The records must exist before the refresh, which lays out one sheet for each of them.
    forms.GetDocument().CreateDefaultRecords();
    forms.GetPages().InsertFormSection();
    forms.RefreshForms();
}

// Adds neither default records nor a form section, unlike a new document; the sheets are just laid
// out.
void CWarmeschutzFrame::OnOpenPositionDoc(ZStaticdocView& view) { static_cast<CWarmeschutzView&>(view).RefreshForms(); }

// Each round opens a new dialog. AskAgain comes only from a failed read; cancelling and success
// both end the loop.
void CWarmeschutzFrame::OnFileOpen() {
    while (OpenReport() == Outcome::AskAgain) continue;
}

CWarmeschutzFrame::Outcome CWarmeschutzFrame::OpenReport() {
    CVodeOpenPositionDlg dialog(this);
    if (!dialog.DoModal()) return Outcome::Over;
    const CProjekt& project = dialog.GetProject();
    const CPosition& position = dialog.GetPosition();

    CWarmeschutzView& forms = GetForms();
    CWarmeschutzDoc& document = forms.GetDocument();
    const std::string caption = LoadText(text::Caption);
    // Kept in a variable because the message about a failure names it as well.
    const std::filesystem::path report = project.GetReportPath(position);
    // A result means failure and identifies the text to show; no result means that the report was
    // read.
    if (const auto failure = document.ReadReportFile(report)) {
        // The title, the sheets and the name proposed for saving still belong to the report read before.
        Opra_MessageBox(LoadText(*failure) + "\n\n" + report.string(), caption, MessageStyle::Stop);
        return Outcome::AskAgain;
    }

    // Joined as identifier|project name|position name, and used again below as part of the title.
    document.SetOpraPositionPath(project.GetIdentifier() + '|' + project.GetName() + '|' + position.GetName());
    // Otherwise a file of these sheets would be proposed under the name of the first, blank document.
    document.SetPositionName(position.GetName());
    document.SetTitle(caption + ' ' + document.GetOpraPositionPath());
    forms.RefreshForms();
    forms.ScrollTo({});
    // Reached only after a successful read, so a position whose report could not be read keeps its
    // note.
    MarkAsRead(project, position);
    return Outcome::Over;
}

}  // namespace warm
