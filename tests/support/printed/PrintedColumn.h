#pragma once

#include <string>
#include <vector>

#include "colapp/calculation/RunOutcome.h"
#include "colapp/document/PrintedCalculation.h"

namespace testsupport {

// A column document with its printed calculation: what the program has of one position, without a window.
class PrintedColumn : private colapp::DocumentHost {
public:
    explicit PrintedColumn(const appframe::TextMeasurer& measurer);

    // After the column has been entered into the document: sections, scales and assistant as the input steps leave
    // them.
    void FollowInput();
    // With what follows a calculation, whatever its end.
    colapp::RunEnd Calculate();

    colapp::ZPLRDoc document;
    colapp::PrintedCalculation pages;
    std::vector<std::string> messages;  // that the user would have been shown

private:
    colapp::CalculationMethod AskMethod() override { return colapp::CalculationMethod::General; }
    void ShowMessage(const std::string& message) override { messages.push_back(message); }
    void ShowCalcMessages() override { ShowMessage(document.GetCalcMessage()); }
    void UpdateSection(int number) override { pages.UpdateSection(number); }
    void RefreshSections() override { pages.RefreshSections(); }
    void RegisterViewClasses(appframe::ClassRegistry& classes) const override {
        colapp::PrintedCalculation::RegisterClasses(classes);
    }
    void SerializeView(appframe::ArchiveWriter& archive) const override { pages.Serialize(archive); }
    void SerializeView(appframe::ArchiveReader& archive) override { pages.Serialize(archive); }
    void SerializeAssistent(appframe::ArchiveWriter& archive) const override { pages.SerializeAssistent(archive); }
    void SerializeAssistent(appframe::ArchiveReader& archive) override { pages.SerializeAssistent(archive); }
    void ReadOldSectionSettings(int major, appframe::ArchiveReader& archive) override {
        pages.ReadOldSectionSettings(major, archive);
    }
    void SetUpNewDocument() override { pages.BuildSections(); }
};

}  // namespace testsupport
