#pragma once

#include "appframe/core/Archive.h"

namespace colapp {

// The class version header that every stored class of colapp writes.
inline constexpr appframe::ClassVersion kStoredVersion{20, 0};

constexpr bool IsOldFormat(appframe::ClassVersion version) { return version.major < kStoredVersion.major; }

// Whether a record has an item that came with this minor version of the old formats. Under major 0 no minor counts.
constexpr bool HoldsItemOfMinor(appframe::ClassVersion version, int minor) {
    return !IsOldFormat(version) || (version.major > 0 && version.minor >= minor);
}

}  // namespace colapp
