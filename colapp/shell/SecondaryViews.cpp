#include "colapp/shell/SecondaryViews.h"

#include "appframe/ui/frame/ZMDIFrameWnd.h"
#include "colapp/document/Composition.h"
#include "colapp/document/ScaleChoice.h"
#include "colapp/shell/ColumnCommands.h"
#include "colapp/shell/ZPLRView.h"
#include "resources/colinput/Shell.h"

namespace colapp {

using namespace appframe;

namespace {

constexpr CommandId kAssistantCommands[] = {command::Materials, command::CalcOptions, command::System,
                                            command::Supports,  command::Loads,       command::Combinations,
                                            command::Calculate, command::CalcMessages};

void AddLeadingCommands(ToolBar& toolBar) {
    using namespace command;
    toolBar.AddCommands({FileNew, FileOpen, FileSave, Separator, ShowAssistant, Separator});
}

void AddTrailingCommands(ToolBar& toolBar) {
    using namespace command;
    toolBar.AddCommands({Separator, FullView, ZoomOut, ZoomIn, Separator, Preview, Separator, Calculate, Separator,
                         Print, ContextHelp});
}

std::optional<CommandId> CommandThatEdits(int elementType) {
    constexpr int kSupportElement = 1;
    constexpr int kLastLoadElement = 5;
    if (elementType == kSketchElement) return command::System;
    if (elementType == kSupportElement) return command::Supports;
    if (elementType >= kLoadPictureElement && elementType <= kLastLoadElement) return command::Loads;
    return std::nullopt;
}

}  // namespace

ZPLRAnsichtView::ZPLRAnsichtView(ZPLRView& documentView)
    : ZLookView(documentView, kDrawingScaleTable, kResultScaleTable), calculation_(documentView) {
    KVT93_to_Stdok(kAssistantCommands);
}

void ZPLRAnsichtView::SetToolBar(ToolBar& toolBar) {
    AddLeadingCommands(toolBar);
    AddScaleBoxes(toolBar);
    toolBar.AddCommands({command::ScaleSettings, command::ValueScaleSettings, command::TakeToDocument});
    AddTrailingCommands(toolBar);
}

void ZPLRAnsichtView::SetScaleOfAllSections(double scale) {
    calculation_.Change([&] {
        // The cross-sections are drawn at a scale of their own.
        if (ZSectionDefBase& shown = *GetSectionDefinition();
            shown.GetSectionNumber() == section::kCrossSectionsDrawing) {
            shown.SetScales({scale});
        } else {
            calculation_.GetPages().SetColumnScale(scale);
        }
    });
}

ZPLRMMSView::ZPLRMMSView(ZPLRView& documentView)
    : ZMMSView(documentView, {section::kSystemSketch, section::kLoadsDrawing}, kDrawingScaleTable) {
    KVT93_to_Stdok(kAssistantCommands);
}

QString ZPLRMMSView::GetStatusText() { return Wording(text::GraphicInputHint); }

void ZPLRMMSView::SetToolBar(ToolBar& toolBar) {
    AddLeadingCommands(toolBar);
    AddScaleBox(toolBar);
    AddTrailingCommands(toolBar);
}

void ZPLRMMSView::OnLButtonDblClk(const CursorData& hit) {
    if (!hit.elementType) return;
    if (const auto edit = CommandThatEdits(*hit.elementType)) GetFrame().Execute(*edit);
}

}  // namespace colapp
