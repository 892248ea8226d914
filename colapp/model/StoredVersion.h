#pragma once

#include "appframe/core/Archive.h"

namespace colapp {

// The class version header that every stored class of colapp writes.
inline constexpr appframe::ClassVersion kStoredVersion{20, 0};

constexpr bool IsOldFormat(appframe::ClassVersion version) { return version.major < kStoredVersion.major; }

}  // namespace colapp
