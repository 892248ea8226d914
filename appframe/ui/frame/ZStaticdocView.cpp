/*
 * Serves the user's commands on a position's printed document: paging, editing its name, text,
 * sections, page set-up and fonts, printing, and opening the look and input windows. The
 * constructor only registers handlers, because GetPages is still pure virtual while it runs;
 * ConnectToDocument later hooks the view to its pages and document. Handlers change the pages or
 * the document, and when the pages call the redraw handler, OnPagesChanged brings the section
 * list, the secondary views and this window up to date. Printing hands the finished layout to
 * PrintPages or WritePdf.
 */
#include "appframe/ui/frame/ZStaticdocView.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "appframe/page/StandardSections.h"
#include "appframe/ui/frame/DocumentDialogs.h"
#include "appframe/ui/frame/FileDialogs.h"
#include "appframe/ui/frame/SecondaryViews.h"
#include "appframe/ui/frame/WaitCursor.h"
#include "appframe/ui/frame/ZMDIFrameWnd.h"
#include "appframe/ui/print/Printing.h"

namespace appframe {
namespace {

constexpr double kTrueSize = 1;
constexpr const char* kPrintFailure =
    "Das Dokument konnte nicht gedruckt werden. Bitte Drucker und Seitenbereich prüfen.";

// Searches the frame's views by dynamic type on each call instead of keeping a pointer, so closing
// a window leaves nothing stale here. The first match wins; null means that none is open.
template <class View>
View* FindOpenView(ZStaticdocView& documentView) {
    for (ZPageView* view : documentView.GetFrame().GetViewsOf(documentView)) {
        if (auto* found = dynamic_cast<View*>(view)) return found;
    }
    return nullptr;
}

// The document name also becomes the title of the PDF when the user prints into a file.
void Prepare(QPrinter& printer, const ZViewBase& pages) {
    PreparePrinter(printer);
    printer.setDocName(QString::fromStdString(pages.GetPageHead().position));
}

}  // namespace

ZStaticdocView::ZStaticdocView(ZMDIFrameWnd& frame) : ZPageView(frame, kTrueSize) {
    OnZoomCommands({});
    HandlePageCommands();
    HandlePrintCommands();
    OnCommand(command::GraphicInput, {[this] { OnGraphicInput(); }});
    OnCommand(command::EditPosition, {[this] { OnEditPosition(); }});
    OnCommand(command::ChooseSections, {[this] { OnChooseSections(); }});
    OnCommand(command::PageSetup, {[this] { OnPageSetup(); }});
    OnCommand(command::DocumentSettings, {[this] { OnDocumentSettings(); }});
}

void ZStaticdocView::HandlePageCommands() {
    // Pages count from 0: of three pages the last is 2, and 2 + 1 < 3 is false. With no pages and
    // the current page at 0 both rules are false, so neither direction has a target.
    const auto hasEarlierPage = [this] { return GetCurrentPage() > 0; };
    const auto hasLaterPage = [this] { return GetCurrentPage() + 1 < GetPageCount(); };
    OnCommand(command::FirstPage, {[this] { ScrollTo({0}); }, hasEarlierPage});
    OnCommand(command::PreviousPage, {[this] { ScrollTo({GetCurrentPage() - 1}); }, hasEarlierPage});
    OnCommand(command::NextPage, {[this] { ScrollTo({GetCurrentPage() + 1}); }, hasLaterPage});
    OnCommand(command::LastPage, {[this] { ScrollTo({GetPageCount() - 1}); }, hasLaterPage});
}

void ZStaticdocView::HandlePrintCommands() {
    const auto hasPages = [this] { return GetPageCount() > 0; };
    OnCommand(command::Print, {[this] { OnPrint(); }, hasPages});
    OnCommand(command::Preview, {[this] { OnPreview(); }, hasPages});
    OnCommand(command::PrintToPdf, {[this] { OnPrintToPdf(); }, hasPages});
}

// Needs the program's view fully constructed, as it calls GetPages. A change of the pages takes
// the long way through OnPagesChanged, while a change of the document only repaints and renews the
// captions.
void ZStaticdocView::ConnectToDocument() {
    GetPages().SetRedrawHandler([this] { OnPagesChanged(); });
    GetDocument().SetChangeListener([this] {
        // The page head may name the position after its file.
        viewport()->update();
        GetFrame().UpdateCaptions();
    });
}

void ZStaticdocView::OnPagesChanged() {
    RefillSectionCombo();
    // Views that are not a SecondaryView are passed over.
    for (ZPageView* view : GetFrame().GetViewsOf(*this)) {
        if (auto* secondary = dynamic_cast<SecondaryView*>(view)) secondary->Refresh();
    }
    ReDraw();
}

QString ZStaticdocView::GetCaption() { return QString::fromStdString(GetDocument().GetTitle()); }

QString ZStaticdocView::GetStatusText() {
    return GetPageCount() > 0 ? QString("Seite %1 von %2").arg(GetCurrentPage() + 1).arg(GetPageCount()) : QString();
}

void ZStaticdocView::SetDlgDataStatus(std::size_t step, StepStatus status) {
    GetPages().GetAssistData().SetStatus(step, status);
}

void ZStaticdocView::SetToolBarComboBox(ToolBar& toolBar) {
    // Room for the longest headlines, in characters as wide as a capital.
    constexpr int kSectionBoxWidth = 36;
    QComboBox& box = toolBar.AddBox("sections", "Springt zu einem Abschnitt des Dokuments.", kSectionBoxWidth);
    // The toolbar is filled anew whenever this view becomes active, so the box is a new one each
    // time. The QPointer turns null when a box is deleted, and RefillSectionCombo then does
    // nothing.
    sectionBox_ = &box;
    RefillSectionCombo();
    // The signal activated comes only from a choice by the user, so refilling the box does not
    // scroll the document. The item data holds the section number, which differs from the entry's
    // index once sections are left out: with 0, 2 and 5 shown, entry 1 is section 2.
    connect(&box, &QComboBox::activated, this,
            [this, &box](int entry) { ScrollToSection(box.itemData(entry).toInt()); });
}

void ZStaticdocView::RefillSectionCombo() {
    if (!sectionBox_) return;
    const int selected = std::max(0, sectionBox_->currentIndex());
    sectionBox_->clear();
    for (const int number : GetPages().GetShownSections()) {
        sectionBox_->addItem(Wording(GetPages().GetSectionDefinition(number)->GetHeadlineString()), number);
    }
    // Keeps the selected place in the list, not the section. If entry 4 was selected and three
    // entries remain, entry 2 is taken; an empty list gives -1, which is no selection.
    sectionBox_->setCurrentIndex(std::min(selected, sectionBox_->count() - 1));
}

void ZStaticdocView::ScrollToSection(int number) {
    // A section that the layout does not find leaves the view where it is.
    if (const auto position = GetPages().GetLayout().FindSection(number)) ScrollTo(*position);
}

ZLookView* ZStaticdocView::GetLookView() { return FindOpenView<ZLookView>(*this); }

ZMMSView* ZStaticdocView::GetMMSView() { return FindOpenView<ZMMSView>(*this); }

std::unique_ptr<ZLookView> ZStaticdocView::CreateLookWnd() { return nullptr; }

std::unique_ptr<ZMMSView> ZStaticdocView::CreateMMS() { return nullptr; }

void ZStaticdocView::OnLButtonDblClk(const CursorData& hit) {
    // The new window is looked up again instead of being kept, since ownership went to the frame.
    // In a program without a look view CreateLookWnd returns null, and the second search decides
    // whether there is anything to activate.
    if (!GetLookView()) GetFrame().AddWindow(CreateLookWnd());
    if (ZLookView* look = GetLookView()) {
        look->SetSectionDefinition(hit.section);
        GetFrame().ActivateView(*look);
    }
}

void ZStaticdocView::OnGraphicInput() {
    if (!GetMMSView()) GetFrame().AddWindow(CreateMMS());
    if (ZMMSView* input = GetMMSView()) {
        // Refreshed on every call, so a window that was already open is brought up to date before
        // it comes to the front.
        input->Refresh();
        GetFrame().ActivateView(*input);
    }
}

void ZStaticdocView::OnEditPosition() {
    // Null when the document has no such text section. The dialog then starts with an empty text,
    // and only the name is taken over.
    auto* textSection = GetPages().GetSectionDefinition<ZSecDef_PosText>(0);
    PositionDlg dialog(GetDocument().GetPositionName(), textSection ? textSection->GetText() : "", this);
    if (!dialog.DoModal()) return;
    GetDocument().SetPositionName(dialog.GetName());
    if (textSection) textSection->SetText(dialog.GetText());
    GetDocument().SetModifiedFlag();
    // Comes after the name and the text are set, so that the sections are refreshed with the new
    // values.
    GetPages().RefreshSections();
}

void ZStaticdocView::OnChooseSections() {
    SectionChoiceDlg dialog(GetPages(), this);
    if (!dialog.DoModal()) return;
    // The dialog tells what is printed, TakeOutSection what is left out, hence the negation: a
    // section with printed = true is passed as false.
    for (const auto& [number, printed] : dialog.GetChoice()) GetPages().TakeOutSection(number, !printed);
    GetDocument().SetModifiedFlag();
    GetPages().RefreshSections();
}

void ZStaticdocView::OnPageSetup() {
    PageSetupDlg dialog(GetPages().GetPageSettings(), this);
    // Confirming the dialog without a change does not reach PageSizeChanged, so the document is
    // not marked as modified.
    if (dialog.DoModal() && dialog.GetSettings() != GetPages().GetPageSettings()) PageSizeChanged(dialog.GetSettings());
}

void ZStaticdocView::OnDocumentSettings() {
    DocumentSettingsDlg dialog(GetPages().GetFonts(), this);
    if (dialog.DoModal() && dialog.GetFonts() != GetPages().GetFonts()) SettingsChanged(dialog.GetFonts());
}

void ZStaticdocView::PageSizeChanged(const PageSettings& page) {
    // The document counts as modified only if the pages return true for the new settings.
    if (GetPages().SetPageSettings(page)) GetDocument().SetModifiedFlag();
}

void ZStaticdocView::SettingsChanged(const FontTable& fonts) {
    if (GetPages().SetFonts(fonts)) GetDocument().SetModifiedFlag();
}

void ZStaticdocView::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    Prepare(printer, GetPages());
    QPrintDialog dialog(&printer, this);
    // Page numbers in the dialog start at 1, as in PagesInRanges.
    dialog.setMinMax(1, GetPageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    // Set only after the dialog has closed, and held until the method ends, also when it ends by
    // an exception.
    const WaitCursor waiting;
    if (!PrintPages(GetPages().GetLayout(), printer)) throw std::runtime_error(kPrintFailure);
}

void ZStaticdocView::OnPreview() {
    QPrinter printer(QPrinter::HighResolution);
    Prepare(printer, GetPages());
    QPrintPreviewDialog dialog(&printer, this);
    dialog.resize(window()->size());
    // The preview asks for painting repeatedly, for instance after a change of its settings, so
    // this holds the outcome of the latest run. It is looked at only after the dialog has
    // returned, and a preview closed without printing reports nothing.
    bool succeeded = true;
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { succeeded = PrintPages(GetPages().GetLayout(), *target); });
    if (dialog.exec() == QDialog::Accepted && !succeeded) throw std::runtime_error(kPrintFailure);
}

void ZStaticdocView::OnPrintToPdf() {
    const auto file = AskFileToSave(*this, "Als PDF drucken", {"PDF-Dateien (*.pdf)", "pdf"}, GetDocument());
    if (!file) return;
    const WaitCursor waiting;
    // There is no result to check, as WritePdf reports failure by throwing FileError.
    WritePdf(GetPages().GetLayout(), *file, GetPages().GetPageHead().position);
}

}  // namespace appframe
