#include "warm/report/ReportLine.h"

#include <algorithm>
#include <cstdlib>

#include "warm/report/CodePage850.h"

namespace warm {
namespace {

constexpr std::string_view kMissingValue = "       .000";

// DOS programs may close a text file with this byte. Taken for a line, it would complete a record that lacks its last
// line, which in a proof is the verdict.
constexpr char kEndOfText = '\x1A';

}  // namespace

std::optional<ReportLine> ReportLine::ReadFrom(std::istream& report) {
    std::string bytes;
    if (!std::getline(report, bytes)) return std::nullopt;
    if (report.eof()) {
        while (bytes.ends_with(kEndOfText)) bytes.pop_back();
        if (bytes.empty()) return std::nullopt;
    }
    while (bytes.ends_with('\r')) bytes.pop_back();
    return ReportLine(bytes);
}

bool ReportLine::IsMissing(std::size_t column) const { return Cut(column, kMissingValue.size()) == kMissingValue; }

std::string ReportLine::Text(std::size_t column, std::size_t width) const {
    return FromCodePage850(Cut(column, width));
}

std::string ReportLine::Value(std::size_t column, std::size_t width, std::size_t testColumn) const {
    return IsMissing(testColumn) ? std::string() : Text(column, width);
}

std::size_t ReportLine::Count() const {
    // strtol saturates, so a count too large for it still asks for more lines than the file has.
    return static_cast<std::size_t>(std::max(0L, std::strtol(bytes_.c_str(), nullptr, 10)));
}

std::string_view ReportLine::Cut(std::size_t column, std::size_t width) const {
    return std::string_view(bytes_).substr(std::min(column, bytes_.size()), width);
}

ReportLine RecordLines::Next() {
    if (broken_) return {};
    const auto line = ReportLine::ReadFrom(report_);
    broken_ = !line || line->IsStartLine();
    return broken_ ? ReportLine() : *line;
}

}  // namespace warm
