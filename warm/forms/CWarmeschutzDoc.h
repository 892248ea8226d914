#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "appframe/core/ZDocument.h"
#include "warm/forms/FormSection.h"
#include "warm/report/Records.h"

namespace warm {

// The records of the report that was read last, and the forms that show them. A ".wba" file holds neither records nor
// position, so a document loaded from one shows no sheet until a report is read.
class CWarmeschutzDoc : public appframe::ZDocument {
public:
    // The measurer must outlive the document.
    explicit CWarmeschutzDoc(const appframe::TextMeasurer& measurer) : forms_(*this, measurer) {}

    const std::vector<CVodeRecord>& GetRecords() const { return records_; }
    FormPages& GetForms() { return forms_; }

    // Appends a blank form of each kind.
    void CreateDefaultRecords();

    // Replaces the records by those of the report, which the forms show from their next refresh on. A report that
    // holds no record, or whose reading a broken record ended, changes nothing: it returns the message for the user,
    // and the forms go on showing the report read before, so that they never print a part of one.
    std::optional<appframe::TextId> ReadReport(std::istream& report);
    // The same for a file; a file that cannot be opened changes nothing either.
    std::optional<appframe::TextId> ReadReportFile(const std::filesystem::path& file);

    // "project number|project|position" of the report, or the program's name before one has been read.
    std::string GetOpraPositionPath() const;
    void SetOpraPositionPath(std::string position) { position_ = std::move(position); }

    appframe::DOC_STATE GetStateDocument() const override { return appframe::DOC_STATE::Calculated; }

    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
    void RegisterClasses(appframe::ClassRegistry& classes) const override;

private:
    std::vector<CVodeRecord> records_;
    std::string position_;
    FormPages forms_;
};

}  // namespace warm
