// Stored results with a value that is no number, which the readers of both methods refuse with their reason.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <span>
#include <string>

#include "colapp/model/results/ZPLR_Ergebnisse.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"
#include "tests/support/StoredBytes.h"

namespace colapp {

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The reason of the refusal, or "" when the bytes are read.
template <class Results>
std::string RefusalOf(const appframe::Bytes& bytes) {
    try {
        testsupport::ReadStored<Results>(bytes, RegisterResultClasses);
    } catch (const appframe::DamagedFile& damage) {
        return damage.what();
    }
    return "";
}

template <class Results>
struct Damage {
    std::function<void(Results&)> apply;
    const char* reason;  // a part of the reason that names the value and its place
};

// Each damage done to a copy of `sound`, stored and read again. A run that ends with such results fails as well.
template <class Results>
void ExpectEachRefused(const Results& sound, std::span<const Damage<Results>> damages) {
    EXPECT_TRUE(IsFinite(sound));
    for (const Damage<Results>& damage : damages) {
        Results damaged = sound;
        damage.apply(damaged);
        EXPECT_THAT(RefusalOf<Results>(testsupport::StoredBytesOf(damaged)), testing::HasSubstr(damage.reason));
        EXPECT_FALSE(IsFinite(damaged)) << damage.reason;
    }
}

}  // namespace colapp
