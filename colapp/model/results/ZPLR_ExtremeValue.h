#pragma once

#include <cstdint>
#include <vector>

namespace colapp {

// A result with the run that gave it.
struct ZPLR_ExtremeValue {
    float value = 0;
    std::int16_t combination = 0;  // from 1; 0 when the value was never computed
    std::int16_t variant = 0;      // from 1; 0 when the combination has a single variant

    // Of equal values the earlier run keeps the place. Both tell whether the candidate was taken.
    bool KeepSmaller(const ZPLR_ExtremeValue& candidate) { return candidate.value < value && Take(candidate); }
    bool KeepLarger(const ZPLR_ExtremeValue& candidate) { return candidate.value > value && Take(candidate); }

    bool operator==(const ZPLR_ExtremeValue&) const = default;

private:
    bool Take(const ZPLR_ExtremeValue& candidate) {
        *this = candidate;
        return true;
    }
};

// One value for each result point, from the head down.
using ExtremeValues = std::vector<ZPLR_ExtremeValue>;

}  // namespace colapp
