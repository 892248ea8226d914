/*
 * Fills further windows with sections of a printed document, at scales that each window keeps for
 * itself. Both kinds of view go through Refresh, which empties the view's own pages, lets the
 * subclass compose its sections onto them and redraws. The look view works on a copy of one
 * section's scales: boxes and dialogs change the copy, and TakeToStatikDok writes it back to the
 * section. The input view has a list of section numbers and one scale for them all. Sections are
 * looked up by number at each use, and a number without a section is skipped.
 */
#include "appframe/ui/frame/SecondaryViews.h"

#include <set>

#include "appframe/core/Format.h"
#include "appframe/ui/frame/ScaleDialogs.h"
#include "appframe/ui/frame/WaitCursor.h"
#include "appframe/ui/frame/ZMDIFrameWnd.h"

namespace appframe {
namespace {

constexpr double kEnlargement = 1.4;

constexpr CommandId kDocumentCommands[] = {
    command::ChooseSections, command::Preview,          command::Print,        command::PrintToPdf,
    command::PageSetup,      command::DocumentSettings, command::EditPosition, command::GraphicInput,
};

// Lists the steps and the present scale, and sets that scale and refreshes the view on a choice.
void BindScaleBox(QComboBox& box, std::span<const double> steps, const char* pattern, double& scale,
                  SecondaryView& view) {
    // The set sorts the entries and drops duplicates. Steps 50 and 100 with a present scale of 75
    // give 50, 75, 100 with 75 chosen; a present scale of 100 adds nothing. Exact comparison finds
    // it, as the scale itself was put in.
    std::set<double> entries(steps.begin(), steps.end());
    entries.insert(scale);
    for (const double entry : entries) {
        box.addItem(Wording(Format(pattern, entry)), entry);
        if (entry == scale) box.setCurrentIndex(box.count() - 1);
    }
    // Only a choice by the user emits activated, so filling the box does not refresh. The scale is
    // captured by reference and must live as long as the view, whose end also cuts the connection;
    // the callers pass members of that view.
    QObject::connect(&box, &QComboBox::activated, &view, [&](int index) {
        scale = box.itemData(index).toDouble();
        view.GetFrame().RunGuarded([&] { view.Refresh(); });
    });
}

}  // namespace

SecondaryView::SecondaryView(ZStaticdocView& documentView)
    : ZPageView(documentView.GetFrame(), kEnlargement),
      documentView_(documentView),
      pages_(documentView.GetPages().CreateSecondaryView()) {
    KVT93_to_Stdok(kDocumentCommands);
}

void SecondaryView::KVT93_to_Stdok(std::span<const CommandId> commands) {
    for (const CommandId id : commands) {
        // A command that the document's view does not handle at this moment is left out, so its
        // handlers must be in place before a secondary view is built.
        if (const CommandHandler* handler = documentView_.FindHandler(id)) OnCommand(id, *handler);
    }
}

void SecondaryView::Refresh() {
    const WaitCursor waiting;
    pages_->DeleteAll();
    ComposeSections();
    ReDraw();
}

ZLookView::ZLookView(ZStaticdocView& documentView, std::span<const double> scaleSteps,
                     std::span<const double> valueSteps)
    : SecondaryView(documentView), scaleSteps_(scaleSteps), valueSteps_(valueSteps) {
    const auto hasScale = [this] { return HasScale(); };
    OnZoomCommands(hasScale);
    OnCommand(command::ScaleSettings, {[this] { OnScaleSettings(); }, hasScale});
    OnCommand(command::ValueScaleSettings,
              {[this] { OnValueScaleSettings(); }, [this] { return Shows(SectionKind::Result); }});
    OnCommand(command::TakeToDocument,
              {[this] { TakeToStatikDok(); }, [this] { return GetSectionDefinition() != nullptr; }});
}

ZSectionDefBase* ZLookView::GetSectionDefinition() {
    return GetDocumentView().GetPages().GetSectionDefinition(section_);
}

bool ZLookView::Shows(SectionKind kind) {
    const ZSectionDefBase* section = GetSectionDefinition();
    return section != nullptr && section->GetKind() == kind;
}

bool ZLookView::HasScale() { return Shows(SectionKind::Graphics) || Shows(SectionKind::Result); }

void ZLookView::SetSectionDefinition(int number) {
    section_ = number;
    // For a number without a section the former scales stay, and ComposeSections then leaves the
    // pages empty.
    if (const ZSectionDefBase* section = GetSectionDefinition()) scales_ = section->GetScales();
    // A text cannot be zoomed, so it must not inherit the zoom of a drawing.
    SetZoom(kEnlargement);
    Refresh();
    ScrollTo({0});
    GetFrame().UpdateCaptions();
    // Which scale boxes are shown depends on the kind of section, so the toolbar is filled again
    // for each new one.
    GetFrame().RefillToolBar();
}

void ZLookView::ComposeSections() {
    if (ZSectionDefBase* section = GetSectionDefinition()) section->UpdateSectionAt(GetPages(), scales_);
}

QString ZLookView::GetCaption() {
    const ZSectionDefBase* section = GetSectionDefinition();
    return Wording(Format("%s : %s", section ? section->GetHeadlineString() : "Ansicht", GetDocument().GetTitle()));
}

QString ZLookView::GetStatusText() {
    // HasScale must come first: it is true only while a section is shown, which makes the pointer
    // after it valid.
    return HasScale() && GetSectionDefinition()->GetScales() != scales_ ? "Maßstab nicht ins Dokument übernommen" : "";
}

void ZLookView::AddScaleBoxes(ToolBar& toolBar) {
    if (HasScale()) {
        QComboBox& box = toolBar.AddBox("scale", "Maßstab der Längen in dieser Ansicht");
        BindScaleBox(box, scaleSteps_, "1 : %g", scales_.length, *this);
    }
    if (Shows(SectionKind::Result)) {
        QComboBox& box = toolBar.AddBox("valueScale", "Wertemaßstab in dieser Ansicht [cm je Einheit]");
        BindScaleBox(box, valueSteps_, "%g", scales_.value, *this);
    }
}

void ZLookView::OnScaleSettings() {
    ZScaleSettings dialog(ZScaleSettings::Mode::OneOrAllSections, scales_.length, this);
    if (!dialog.DoModal()) return;
    const WaitCursor waiting;
    scales_.length = dialog.GetScale();
    if (dialog.IsForAllSections()) SetScaleOfAllSections(scales_.length);
    Refresh();
    // Filling the box anew gives a typed scale that is not among the steps its own entry.
    GetFrame().RefillToolBar();
}

void ZLookView::OnValueScaleSettings() {
    ZScaleFactorSettings dialog(scales_.value, this);
    if (!dialog.DoModal()) return;
    scales_.value = dialog.GetFactor();
    Refresh();
    GetFrame().RefillToolBar();
}

void ZLookView::TakeToStatikDok() {
    const WaitCursor waiting;
    // The pointer needs no check here, because the command is enabled only while there is a
    // section.
    GetSectionDefinition()->SetScales(scales_);
    GetDocument().SetModifiedFlag();
    GetDocumentView().GetPages().RefreshSections();
}

ZMMSView::ZMMSView(ZStaticdocView& documentView, std::vector<int> sections, std::span<const double> scaleSteps)
    : SecondaryView(documentView), sections_(std::move(sections)), scaleSteps_(scaleSteps) {
    OnZoomCommands({});
}

QString ZMMSView::GetCaption() { return Wording("Grafische Eingabe : " + GetDocument().GetTitle()); }

void ZMMSView::AddScaleBox(ToolBar& toolBar) {
    BindScaleBox(toolBar.AddBox("scale", "Maßstab dieser Ansicht"), scaleSteps_, "1 : %.3f", scale_, *this);
}

void ZMMSView::ComposeSections() {
    for (const int number : sections_) {
        if (ZSectionDefBase* section = GetDocumentView().GetPages().GetSectionDefinition(number)) {
            section->UpdateSectionAt(GetPages(), {.length = scale_});
        }
    }
}

}  // namespace appframe
