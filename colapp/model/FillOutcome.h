#pragma once

#include <string>

namespace colapp {

// How the filling of the kernel's parameter block went. After any value but Filled the kernel must not be called.
enum class FillOutcome {
    Filled,
    TooManySections,
    TooManySegments,
    MissingSection,
    BadDivisionCount,
    CatalogNotWritten
};

// The message to the user; empty for Filled.
std::string RefusalMessage(FillOutcome outcome);

}  // namespace colapp
