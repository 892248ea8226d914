/*
 * Supplies the source and build paths and temporary folders that live as long as their objects.
 */
#include "tests/support/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace testsupport {

namespace fs = std::filesystem;

fs::path SourceFolder() { return SOURCE_FOLDER; }

fs::path BuildFolder() { return BUILD_FOLDER; }

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "colapp-test-XXXXXX";
    // mkdtemp replaces the X's in place, so path_ is set afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

TemporaryWorkingFolder::TemporaryWorkingFolder() : previous_(fs::current_path()) { fs::current_path(Path()); }

// Goes back before the base destructor removes the folder that was current.
TemporaryWorkingFolder::~TemporaryWorkingFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

}  // namespace testsupport
