#pragma once

#include <functional>

#include "appframe/ui/frame/ZStaticdocView.h"
#include "colapp/calculation/RunOutcome.h"
#include "colapp/document/PrintedCalculation.h"

namespace colapp {

// The window of one column's printed calculation. It owns the document and handles the commands of the assistant.
// After every change it composes all shown sections anew, so none of them can fall behind the input.
class ZPLRView : public appframe::ZStaticdocView, private DocumentHost {
    Q_OBJECT

public:
    explicit ZPLRView(appframe::ZMDIFrameWnd& frame);

    ZPLRDoc& GetDocument() { return document_; }
    PrintedCalculation& GetPages() override { return pages_; }
    void SetToolBar(appframe::ToolBar& toolBar) override;

    // Asks for the method, and builds the model, the sections and the assistant's state.
    void SetUpNewPosition();
    void RefreshAll();
    // Makes a change of the document while the user is asked to wait, marks it modified and composes it anew. The
    // selection of the combinations asks with the wait cursor alone.
    enum class Asking { WindowAndCursor, CursorOnly };
    void Change(const std::function<void()>& change, Asking asking = Asking::WindowAndCursor);

protected:
    std::unique_ptr<appframe::ZLookView> CreateLookWnd() override;
    std::unique_ptr<appframe::ZMMSView> CreateMMS() override;
    void PageSizeChanged(const appframe::PageSettings& page) override;
    void SettingsChanged(const appframe::FontTable& fonts) override;

private:
    void OnScaleSettings();
    void SetStepStatus(InputStep step, appframe::StepStatus status);

    // InputCommands.cpp
    void HandleInputCommands();
    void OnMaterials();
    void OnCalcOptions();
    void OnGeneralOptions();
    void FitLoadsToOptions(bool deleteImperfections);
    // After the program has deleted loads: with none left, the loads and the combinations are to be entered again.
    void ReopenLoadStepsWithoutLoads();
    void OnSystem();
    void OnSegments();
    void OnModelColumn();
    void OnSupports();
    void OnLoads();
    // Takes a confirmed step's input into the document, which voids the results.
    void TakeInput(InputStep step, const std::function<void()>& take);

    // CalculationCommands.cpp
    void HandleCalculationCommands();
    void OnCombinations();
    void OnCalculate();
    void OnCalcMessages();
    bool SelectCombinations();
    RunEnd RunCalculation();

    // DocumentHost
    CalculationMethod AskMethod() override;
    void ShowMessage(const std::string& message) override;
    void ShowCalcMessages() override;
    void UpdateSection(int number) override { pages_.UpdateSection(number); }
    void RefreshSections() override { pages_.RefreshSections(); }
    void RegisterViewClasses(appframe::ClassRegistry& classes) const override {
        PrintedCalculation::RegisterClasses(classes);
    }
    void SerializeView(appframe::ArchiveWriter& archive) const override { pages_.Serialize(archive); }
    void SerializeView(appframe::ArchiveReader& archive) override { pages_.Serialize(archive); }
    void SerializeAssistent(appframe::ArchiveWriter& archive) const override { pages_.SerializeAssistent(archive); }
    void SerializeAssistent(appframe::ArchiveReader& archive) override { pages_.SerializeAssistent(archive); }
    void ReadOldSectionSettings(int major, appframe::ArchiveReader& archive) override {
        pages_.ReadOldSectionSettings(major, archive);
    }
    void SetUpNewDocument() override;

    ZPLRDoc document_;
    PrintedCalculation pages_;
};

}  // namespace colapp
