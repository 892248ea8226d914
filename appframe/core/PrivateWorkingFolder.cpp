/*
 * Creates a uniquely named folder below the system's temporary folder and makes it the current
 * directory; destruction returns to the previous directory and deletes the folder.
 */
#include "appframe/core/PrivateWorkingFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace appframe {

namespace fs = std::filesystem;

PrivateWorkingFolder::PrivateWorkingFolder() {
    std::error_code error;
    previous_ = fs::current_path(error);

    const fs::path parent = fs::absolute(fs::temp_directory_path(error), error);
    std::string name = (parent / "veltraz-XXXXXX").string();
    if (error || !mkdtemp(name.data())) {
        throw std::runtime_error("Im Ordner für temporäre Dateien kann kein Arbeitsordner angelegt werden.");
    }
    // mkdtemp has replaced the six X in name by the characters it chose.
    path_ = name;
    fs::current_path(path_);
}

PrivateWorkingFolder::~PrivateWorkingFolder() {
    std::error_code ignored;
    // Leaving comes first, so that the folder is no longer the current directory when it is
    // removed.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

}  // namespace appframe
