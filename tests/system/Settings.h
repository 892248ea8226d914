// The sizes and seeds of the system tests, which a long run sets through the environment.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace testsupport {

// The number in the variable, at least 1, or else `usual`.
inline int CountSetting(const char* variable, int usual) {
    const char* setting = std::getenv(variable);
    return setting ? std::max(1, std::atoi(setting)) : usual;
}

inline std::uint32_t SeedSetting(const char* variable, std::uint32_t usual) {
    const char* setting = std::getenv(variable);
    return setting ? static_cast<std::uint32_t>(std::strtoul(setting, nullptr, 10)) : usual;
}

}  // namespace testsupport
