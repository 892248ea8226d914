#pragma once

#include <filesystem>

namespace appframe {

// A new folder that only this user can enter and that is the current directory while the object lives. Scratch files
// written there are always writable and never meet those of another running program. Make relative file arguments
// absolute first.
class PrivateWorkingFolder {
public:
    // Throws std::runtime_error with a message for the user when there is no place for the folder.
    PrivateWorkingFolder();
    ~PrivateWorkingFolder();
    PrivateWorkingFolder(const PrivateWorkingFolder&) = delete;
    PrivateWorkingFolder& operator=(const PrivateWorkingFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace appframe
