#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace warm {

// One line of a report, without its line end. Columns count bytes from 0, and those beyond the line's end are empty.
// Fields are cut first and then converted to UTF-8; they are never parsed or rounded.
class ReportLine {
public:
    static constexpr std::size_t kMaxLength = 98;

    ReportLine() = default;
    explicit ReportLine(std::string_view bytes) : bytes_(bytes.substr(0, kMaxLength)) {}

    // The next line of the file; none at its end. What follows the 98th character is dropped.
    static std::optional<ReportLine> ReadFrom(std::istream& report);

    bool IsStartLine() const { return bytes_.starts_with("##"); }
    bool Holds(std::size_t column, char flag) const { return column < bytes_.size() && bytes_[column] == flag; }

    // Whether the number that starts at the column is the report's mark for "no value".
    bool IsMissing(std::size_t column) const;

    std::string Text(std::size_t column, std::size_t width) const;

    // As Text, but empty when the number at the test column is missing. A field may be a part of that number.
    std::string Value(std::size_t column, std::size_t width, std::size_t testColumn) const;
    std::string Value(std::size_t column, std::size_t width) const { return Value(column, width, column); }

    // The integer that the line begins with; 0 when there is none or when it is negative.
    std::size_t Count() const;

private:
    std::string_view Cut(std::size_t column, std::size_t width) const;

    std::string bytes_;
};

// The lines that follow a record's start line.
class RecordLines {
public:
    explicit RecordLines(std::istream& report) : report_(report) {}

    // The end of the file or another start line breaks the record. From then on every line is empty.
    ReportLine Next();
    bool IsBroken() const { return broken_; }

private:
    std::istream& report_;
    bool broken_ = false;
};

}  // namespace warm
