#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace appframe {

// A file that cannot be read or written. what() is a German message that names the file and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws FileError, also for anything that is not a regular file.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& file);

// Writes a temporary file beside the target, flushes it to the disk and renames it, so that the target holds either
// its old content or all of the new. An existing file keeps its permissions, and a link its target. Throws FileError.
void SaveFileSafely(const std::filesystem::path& file, std::span<const std::uint8_t> content);
void SaveFileSafely(const std::filesystem::path& file, std::string_view content);

}  // namespace appframe
