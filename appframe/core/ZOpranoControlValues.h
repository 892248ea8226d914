#pragma once

#include <filesystem>

namespace appframe {

// Where a program keeps the user's own data, such as materials and the cross-section library.
class ZOpranoControlValues {
public:
    // Empty until the application has set it; there are then no user data. The folder need not exist.
    static const std::filesystem::path& getDefaultPath();
    static void setDefaultPath(std::filesystem::path folder);
};

}  // namespace appframe
