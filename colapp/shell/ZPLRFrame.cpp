#include "colapp/shell/ZPLRFrame.h"

#include "colapp/calculation/Calculation.h"
#include "colapp/dialogs/sections/SQuerschnittBibliothekDlg.h"
#include "colapp/shell/ColumnCommands.h"
#include "colapp/shell/ShellIcons.h"
#include "colapp/shell/ZPLRView.h"
#include "resources/colinput/Shell.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;

ZPLRFrame::ZPLRFrame(const std::string& programNumber)
    : ZMDIFrameWnd({.programTitle = text::ProgramTitle,
                    .version = text::ProgramVersion,
                    .programNumber = programNumber,
                    .fileType = {"Stahlbetonstütze EC2 Files (*.stu)", "stu"}}) {
    DefineCommands();
    BuildMenus();
    InitAssistent();
    OnCommand(command::SectionLibrary, {[this] { OnSectionLibrary(); }});
    // These belong to the enlarged view of a section, which handles them; no other window lists them.
    for (const CommandId lookViewOnly : {command::ValueScaleSettings, command::TakeToDocument}) {
        OnCommand(lookViewOnly, {.run = [] {}, .enabled = [] { return false; }, .visible = [] { return false; }});
    }
}

void ZPLRFrame::DefineCommands() {
    DefineCommand({command::Materials, "&Baustoffe …", text::StepMaterialsHelp, Qt::CTRL | Qt::Key_1});
    DefineCommand({command::CalcOptions, "Berechnungs&optionen …", text::StepOptionsHelp, Qt::CTRL | Qt::Key_2});
    DefineCommand({command::System, "&Querschnitte und System …", text::StepSystemHelp, Qt::CTRL | Qt::Key_3});
    DefineCommand({command::Supports, text::MenuSupports, text::StepSupportsHelp, Qt::CTRL | Qt::Key_4});
    DefineCommand({command::Loads, "Be&lastung …", text::StepLoadsHelp, Qt::CTRL | Qt::Key_5});
    DefineCommand({command::Combinations, "&Kombinationen …", text::StepCombinationsHelp, Qt::CTRL | Qt::Key_6});
    DefineCommand({command::Calculate, "&Berechnen", text::StepCalculateHelp, Qt::Key_F5}, CalculateIcon());
    DefineCommand({command::CalcMessages, "Stand und &Meldungen …", text::CalcMessagesHelp});
    DefineCommand({command::SectionLibrary, "Querschnittsb&ibliothek …", text::SectionLibraryHelp});
}

void ZPLRFrame::BuildMenus() {
    using namespace command;
    AddMenu("&Datei", {FileNew, FileOpen, FileClose, Separator, FileSave, FileSaveAs, Separator, PageSetup, Preview,
                       Print, PrintToPdf, Separator, Exit});
    AddMenu("&Eingabe", {Materials, CalcOptions, Separator, System, Supports, Loads, Combinations, Separator,
                         GraphicInput, SectionLibrary});
    AddMenu("&Berechnung", {command::Calculate, CalcMessages});
    AddMenu("D&okument", {EditPosition, ChooseSections, DocumentSettings, Separator, ScaleSettings, ValueScaleSettings,
                          TakeToDocument});
    AddMenu("&Ansicht", {FirstPage, PreviousPage, NextPage, LastPage, Separator, ZoomIn, ZoomOut, FullView, Separator,
                         ShowAssistant, ShowToolBar, ShowStatusBar});
    AddWindowMenu();
    AddHelpMenu();
}

void ZPLRFrame::InitAssistent() {
    constexpr AssistStep kSteps[] = {
        {text::StepMaterials, command::Materials, text::StepMaterialsHelp},
        {text::StepOptions, command::CalcOptions, text::StepOptionsHelp},
        {text::StepSystem, command::System, text::StepSystemHelp},
        {text::StepSupports, command::Supports, text::StepSupportsHelp},
        {text::StepLoads, command::Loads, text::StepLoadsHelp},
        {text::StepCombinations, command::Combinations, text::StepCombinationsHelp},
        {text::StepCalculate, command::Calculate, text::StepCalculateHelp, AssistStep::Kind::Calculation},
    };
    InitAssistDlgData(kSteps);
}

std::unique_ptr<ZStaticdocView> ZPLRFrame::CreateView() { return std::make_unique<ZPLRView>(*this); }

void ZPLRFrame::OnNewPositionDoc(ZStaticdocView& view) { static_cast<ZPLRView&>(view).SetUpNewPosition(); }

void ZPLRFrame::OnOpenPositionDoc(ZStaticdocView& view) {
    auto& column = static_cast<ZPLRView&>(view);
    RestoreFindings(column.GetDocument());
    column.RefreshAll();
}

void ZPLRFrame::OnSectionLibrary() {
    SQuerschnittBibliothekDlg(SQuerschnittBibliothekDlg::Mode::Manage, this).DoModal();
}

}  // namespace colapp
