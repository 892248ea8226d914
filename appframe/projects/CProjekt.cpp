#include "appframe/projects/CProjekt.h"

#include <algorithm>
#include <array>

#include "appframe/core/Format.h"
#include "appframe/projects/Folders.h"
#include "appframe/projects/IndexFile.h"

namespace appframe {
namespace {

constexpr const char* kProjectSection = "Projekt";
constexpr const char* kPositionSection = "Position";
constexpr std::string_view kNumberKey = "Nummer";
constexpr std::string_view kFileKey = "Datei";

struct PositionKey {
    std::string_view key;
    std::string CPosition::*member;
    bool byColumn = false;
};

constexpr std::array kPositionKeys = {
    PositionKey{"Name", &CPosition::name},       PositionKey{kFileKey, &CPosition::fileString},
    PositionKey{"Kenner", &CPosition::kenner},   PositionKey{"Dateien", &CPosition::files, true},
    PositionKey{"Bild", &CPosition::pict, true}, PositionKey{"Vermerk", &CPosition::note},
};

bool StaysInProject(std::string_view fileString) {
    constexpr std::string_view kSeparators("/\\\0", 3);
    return !fileString.empty() && fileString != "." && fileString != ".." &&
           fileString.find_first_of(kSeparators) == std::string_view::npos;
}

CPosition UnlistedPosition(const std::string& fileString) { return {.name = fileString, .fileString = fileString}; }

CPosition ReadPosition(const IndexFile::Section& section) {
    CPosition position;
    for (const auto& [key, member, byColumn] : kPositionKeys) {
        const std::string value = section.Get(key, position.*member);
        position.*member = byColumn ? value : Trimmed(value);
    }
    if (position.name.empty()) position.name = position.fileString;
    return position;
}

}  // namespace

CProjekt::CProjekt(std::filesystem::path folder) : folder_(std::move(folder)) {
    IndexFile index(folder_ / kIndexName);
    for (const IndexFile::Section& section : index.Sections()) {
        if (section.Title() == kProjectSection) identifier_ = Trimmed(section.Get(kNumberKey));
        if (section.Title() != kPositionSection) continue;
        CPosition position = ReadPosition(section);
        if (StaysInProject(position.fileString)) positions_.push_back(std::move(position));
    }
    if (identifier_.empty()) identifier_ = folder_.parent_path().filename().string();
    AddUnlistedReports();
}

std::filesystem::path CProjekt::GetReportPath(const CPosition& position) const {
    return folder_ / (position.fileString + std::string(kReportExtension));
}

void CProjekt::WritePosition(const CPosition& position) const {
    IndexFile index(folder_ / kIndexName);
    auto& sections = index.Sections();
    const auto listed = std::ranges::find_if(sections, [&](const IndexFile::Section& section) {
        return section.Title() == kPositionSection && ReadPosition(section).fileString == position.fileString;
    });
    const bool isListed = listed != sections.end();
    if (position == (isListed ? ReadPosition(*listed) : UnlistedPosition(position.fileString))) return;

    IndexFile::Section& section = isListed ? *listed : index.AddSection(kPositionSection);
    const CPosition before = ReadPosition(section);
    for (const PositionKey& entry : kPositionKeys) {
        if (position.*entry.member != before.*entry.member) section.Set(entry.key, position.*entry.member);
    }
    index.Save();
}

void CProjekt::AddUnlistedReports() {
    for (const std::filesystem::path& file : FolderContents(folder_, std::filesystem::file_type::regular)) {
        const std::string fileString = file.stem().string();
        if (file.extension() != kReportExtension || !StaysInProject(fileString)) continue;
        if (std::ranges::count(positions_, fileString, &CPosition::fileString) == 0) {
            positions_.push_back(UnlistedPosition(fileString));
        }
    }
}

}  // namespace appframe
