#pragma once

#include "warm/forms/Figure.h"

// Quantities and units as the forms write them again and again.

namespace warm {

// On the certificates, in the bold fonts.
inline Run Quantity(const char* letter, const char* index) { return {letter, Sub(index, kFont3), "="}; }

inline Run SpecificDemand(const char* primes, const char* index) {
    return {"Q", Overhanging(Perched(primes, kFont3)), Sub(index, kFont3), "="};
}

inline Run Metres(const char* power) { return {"m", Perched(power, kFont3)}; }

// The power carries the multiplication dot: "3." or "2.".
inline Run DemandUnit(const char* power) { return {"kWh/(m", Sup(power, kFont3), "a)"}; }

// In the component tables.
inline Run AreaOf(const char* group) { return {"A", Sub(group, kFont3), ":"}; }
inline Run WithIndexI(const char* quantity) { return {quantity, Sub("i", kFont3)}; }
inline Run Squared(const char* before, const char* after) { return {before, Sup("2", kFont3), after}; }

// On the proof sheets, in the regular fonts.
inline Piece Index(const char* text) { return Sub(text, kFont5); }
inline Piece Power(const char* text) { return Sup(text, kFont5); }
inline Piece IndexI() { return Sub("i", kFont4); }
inline Piece Times() { return Sup(" . ", kFont4); }
inline Piece Sum() { return In(kFont6, "∑ "); }

}  // namespace warm
