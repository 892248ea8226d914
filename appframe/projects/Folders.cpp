#include "appframe/projects/Folders.h"

#include <algorithm>

namespace appframe {

namespace fs = std::filesystem;

std::vector<fs::path> FolderContents(const fs::path& folder, fs::file_type type) {
    std::vector<fs::path> contents;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
        std::error_code ignored;
        const bool hidden = entry->path().filename().string().starts_with('.');
        if (!hidden && entry->status(ignored).type() == type) contents.push_back(entry->path());
    }
    std::ranges::sort(contents);
    return contents;
}

}  // namespace appframe
