#pragma once

#include <filesystem>
#include <vector>

#include "appframe/core/ZOpranoControlValues.h"
#include "appframe/projects/CProjekt.h"

namespace appframe {

// The user's stations. A station is a folder, and each folder in it is a project.
class CProjektmanager {
public:
    // The data folder holds the default station "Projekte" and the list of the others, "stationen.ini".
    explicit CProjektmanager(std::filesystem::path dataFolder = ZOpranoControlValues::getDefaultPath());

    // The default station first.
    const std::vector<std::filesystem::path>& GetStations() const { return stations_; }
    // Returns the folder as the list has it. Both throw FileError, and then change nothing.
    std::filesystem::path AddStation(const std::filesystem::path& folder);
    void RemoveStation(std::filesystem::path folder);

    // By name; none for a station that is out of reach.
    static std::vector<std::filesystem::path> GetProjectFolders(const std::filesystem::path& station);

    // Writes a changed position into its project's index. False when that fails, as in a read-only project.
    static bool UpdateVeltrazFile(const CProjekt& project, const CPosition& position);

private:
    std::filesystem::path StationsFile() const;

    std::filesystem::path dataFolder_;
    std::vector<std::filesystem::path> stations_;
};

}  // namespace appframe
