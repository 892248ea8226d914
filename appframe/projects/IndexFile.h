#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace appframe {

// A text file (UTF-8) of "[Title]" lines, each followed by "Key=value" lines. People may edit it: whatever else it
// holds is passed over, and survives a change.
class IndexFile {
public:
    class Section {
    public:
        explicit Section(std::string title) : title_(std::move(title)) {}

        const std::string& Title() const { return title_; }
        std::string Get(std::string_view key, std::string_view fallback = {}) const;
        void Set(std::string_view key, std::string_view value);

    private:
        friend class IndexFile;

        std::string title_;
        std::vector<std::string> lines_;  // with the title line
    };

    // A file that does not exist is empty. Throws FileError.
    explicit IndexFile(std::filesystem::path file);

    std::vector<Section>& Sections() { return sections_; }
    Section& AddSection(const std::string& title);
    // Throws FileError.
    void Save() const;

private:
    std::filesystem::path file_;
    std::vector<Section> sections_;  // the first has no title and holds the lines before any other
};

}  // namespace appframe
