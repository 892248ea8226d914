#pragma once

#include <filesystem>
#include <vector>

namespace appframe {

// The files or the folders in a folder by name, without hidden ones; nothing when it cannot be read.
std::vector<std::filesystem::path> FolderContents(const std::filesystem::path& folder, std::filesystem::file_type type);

}  // namespace appframe
