/*
 * Splits the part of a column's length that lies outside its buckling length, (1 - beta) * l,
 * between the two ends. The end type is checked against beta and the restraint values first; on
 * failure both zones stay 0 and a nonzero code is returned. A restrained column shares the length
 * by kA and kB: l 4, beta 0.7, kA 1 and kB 3 give 0.3 and 0.9.
 */
#include "slenderlib/slenderlib.h"

namespace {

enum EndType { kFixedFree = 1, kFixedFixed = 2, kFixedPinned = 3, kPinnedPinned = 4, kRestrained = 5 };

constexpr int kUnknownEndType = 6;
constexpr int kNegativeZoneA = 7;
constexpr int kNegativeZoneB = 8;
constexpr int kZonesTooLong = 9;

// 0 when the end type allows these values; otherwise the end type's own number.
int CheckEnds(double beta, int endType, double kA, double kB) {
    switch (endType) {
        case kFixedFree: return beta < 2 ? endType : 0;
        case kFixedFixed:
        case kFixedPinned:
        case kPinnedPinned: return beta < 0.5 || beta > 1 ? endType : 0;
        case kRestrained: return kA < 0 || kB < 0 || beta < 0.5 ? endType : 0;
        default: return kUnknownEndType;
    }
}

}  // namespace

int Calculation_la_lb(double l, double beta, int endType, double kA, double kB, double* la, double* lb) {
    *la = *lb = 0;
    if (const int code = CheckEnds(beta, endType, kA, kB)) return code;
    // This also ends every accepted fixed-free column, whose beta is at least 2.
    if (beta >= 1) return 0;

    const double outside = (1 - beta) * l;
    if (endType == kFixedPinned) {
        *lb = outside;
    } else if (endType == kRestrained && (kA != 0 || kB != 0)) {
        *la = outside * kA / (kA + kB);
        *lb = outside * kB / (kA + kB);
    } else {
        *la = *lb = outside / 2;
    }

    // The factor slightly above 1 absorbs rounding, since the three parts normally add up to l.
    if (*la + *lb + beta * l > 1.0000001 * l) return kZonesTooLong;
    if (*lb < 0) return kNegativeZoneB;
    return *la < 0 ? kNegativeZoneA : 0;
}
