/*
 * Fills the document from a report and stores or loads its forms. A report is parsed into a
 * separate value first and moved into the document only after both checks, which keeps a failed
 * read from touching it. The file variant only fetches the bytes and passes them on as a stream.
 */
#include "warm/forms/CWarmeschutzDoc.h"

#include <sstream>

#include "appframe/core/Files.h"
#include "resources/heatinput/Texts.h"
#include "warm/report/Report.h"

using namespace appframe;

namespace warm {
namespace {

constexpr ClassVersion kVersion{1, 0};

}  // namespace

void CWarmeschutzDoc::CreateDefaultRecords() {
    for (CVodeRecord& record : BlankRecords()) records_.push_back(std::move(record));
}

std::optional<TextId> CWarmeschutzDoc::ReadReport(std::istream& report) {
    Report read = warm::ReadReport(report);
    // Checked before emptiness, so that a report whose very first record breaks is called broken
    // rather than empty.
    if (!read.complete) return text::ReportIsBroken;
    if (read.records.empty()) return text::ReportIsEmpty;
    records_ = std::move(read.records);
    return std::nullopt;
}

std::optional<TextId> CWarmeschutzDoc::ReadReportFile(const std::filesystem::path& file) {
    std::istringstream report;
    try {
        const Bytes bytes = ReadWholeFile(file);
        report.str(std::string(bytes.begin(), bytes.end()));
    } catch (const FileError&) {
        return text::ReportCannotBeOpened;
    }
    return ReadReport(report);
}

std::string CWarmeschutzDoc::GetOpraPositionPath() const {
    return position_.empty() ? LoadText(text::Caption) : position_;
}

void CWarmeschutzDoc::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kVersion);
    ZDocument::Serialize(archive);
    forms_.Serialize(archive);
}

void CWarmeschutzDoc::Serialize(ArchiveReader& archive) {
    archive.ReadVersion();
    ZDocument::Serialize(archive);
    forms_.Serialize(archive);
    // The archive brings forms only; clearing keeps the records and the title of the report read
    // before from appearing with them.
    records_.clear();
    position_.clear();
}

void CWarmeschutzDoc::RegisterClasses(ClassRegistry& classes) const { classes.Add<CVodeFormulars>(); }

}  // namespace warm
