#include "appframe/projects/CProjektmanager.h"

#include <algorithm>

#include "appframe/core/Files.h"
#include "appframe/projects/Folders.h"
#include "appframe/projects/IndexFile.h"

namespace appframe {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaultStation = "Projekte";
constexpr std::string_view kStationsFile = "stationen.ini";
constexpr const char* kStationSection = "Station";
constexpr std::string_view kFolderKey = "Ordner";

}  // namespace

CProjektmanager::CProjektmanager(fs::path dataFolder)
    : dataFolder_(std::move(dataFolder)), stations_{dataFolder_ / kDefaultStation} {
    if (dataFolder_.empty()) return;
    // The default station is there to be found in a file manager; without it, it merely has no projects.
    std::error_code ignored;
    fs::create_directories(stations_.front(), ignored);
    try {
        IndexFile list(StationsFile());
        for (const IndexFile::Section& section : list.Sections()) {
            const std::string folder = section.Get(kFolderKey);
            if (section.Title() == kStationSection && !folder.empty()) stations_.emplace_back(folder);
        }
    } catch (const FileError&) {
        // The default station serves on its own. Changing the list reads it again, and reports the cause.
    }
}

fs::path CProjektmanager::AddStation(const fs::path& folder) {
    fs::path station = fs::absolute(folder).lexically_normal();
    if (!station.has_filename()) station = station.parent_path();
    if (std::ranges::count(stations_, station) == 0) {
        IndexFile list(StationsFile());
        list.AddSection(kStationSection).Set(kFolderKey, station.string());
        list.Save();
        stations_.push_back(station);
    }
    return station;
}

void CProjektmanager::RemoveStation(fs::path folder) {
    if (folder == stations_.front()) return;
    IndexFile list(StationsFile());
    std::erase_if(list.Sections(), [&](const IndexFile::Section& section) {
        return section.Title() == kStationSection && section.Get(kFolderKey) == folder;
    });
    list.Save();
    std::erase(stations_, folder);
}

std::vector<fs::path> CProjektmanager::GetProjectFolders(const fs::path& station) {
    return FolderContents(station, fs::file_type::directory);
}

bool CProjektmanager::UpdateVeltrazFile(const CProjekt& project, const CPosition& position) {
    try {
        project.WritePosition(position);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

fs::path CProjektmanager::StationsFile() const { return dataFolder_ / kStationsFile; }

}  // namespace appframe
