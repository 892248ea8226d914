/*
 * Holds a text file as sections of raw lines, answers and changes single keys, and joins the lines
 * again to save. Get and Set both search a section's lines afresh through FindKey, so a change
 * shows in the next Get but reaches the disk only with Save.
 */
#include "appframe/projects/IndexFile.h"

#include <algorithm>
#include <sstream>

#include "appframe/core/Files.h"
#include "appframe/core/Format.h"

namespace appframe {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first match wins when a key occurs twice. Blanks around the key are ignored, so "Key = 5" is
// found as "Key", but upper and lower case must agree.
auto FindKey(auto& lines, std::string_view key) {
    return std::ranges::find_if(lines, [key](std::string_view line) {
        const std::size_t sign = line.find('=');
        return sign != std::string_view::npos && Trimmed(line.substr(0, sign)) == key;
    });
}

std::string ReadText(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return {};
    const auto bytes = ReadWholeFile(file);
    const std::string text(bytes.begin(), bytes.end());
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace

std::string IndexFile::Section::Get(std::string_view key, std::string_view fallback) const {
    const auto line = FindKey(lines_, key);
    if (line == lines_.end()) return std::string(fallback);
    // Leading blanks stay, since some values are read by column.
    return line->substr(line->find('=') + 1);
}

void IndexFile::Section::Set(std::string_view key, std::string_view value) {
    std::string text = std::string(key) + '=' + std::string(value);
    // A line break inside the value would split it into two lines at the next load.
    std::ranges::replace(text, '\n', ' ');
    const auto line = FindKey(lines_, key);
    if (line == lines_.end()) {
        lines_.push_back(text);
    } else {
        *line = text;
    }
}

IndexFile::IndexFile(std::filesystem::path file) : file_(std::move(file)), sections_{Section("")} {
    std::istringstream text(ReadText(file_));
    for (std::string line; std::getline(text, line);) {
        // For a blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        const std::string_view content = Trimmed(line);
        if (content.starts_with('[') && content.ends_with(']')) {
            AddSection(std::string(content.substr(1, content.size() - 2)));
        } else {
            sections_.back().lines_.push_back(line);
        }
    }
}

// The reference holds until the next section is added, since the vector may then move its
// elements.
IndexFile::Section& IndexFile::AddSection(const std::string& title) {
    Section& section = sections_.emplace_back(title);
    section.lines_.push_back('[' + title + ']');
    return section;
}

void IndexFile::Save() const {
    std::string text;
    for (const Section& section : sections_) {
        for (const std::string& line : section.lines_) text += line + '\n';
    }
    SaveFileSafely(file_, text);
}

}  // namespace appframe
