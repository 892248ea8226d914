#pragma once

#include <filesystem>

namespace testsupport {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

// A new, empty folder that is removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A temporary folder that is the current directory while the object lives.
class TemporaryWorkingFolder : public TemporaryFolder {
public:
    TemporaryWorkingFolder();
    TemporaryWorkingFolder(const TemporaryWorkingFolder&) = delete;
    TemporaryWorkingFolder& operator=(const TemporaryWorkingFolder&) = delete;
    ~TemporaryWorkingFolder();

private:
    std::filesystem::path previous_;
};

}  // namespace testsupport
