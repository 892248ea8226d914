// Small types of the whole kernel.
//
// Inside the kernel every quantity is in kN and m: stresses in kN/m², steel areas in m², strains as plain numbers.
// Only reinforcement ratios stay in % and angles in degrees. Tension is positive. Indices count from 0.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <numbers>
#include <type_traits>

namespace colsolver {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegree = kPi / 180;
inline constexpr double kMegapascal = 1000;
inline constexpr double kPerMille = 1e-3;
inline constexpr double kPerCent = 1e-2;
inline constexpr double kSquareCentimetre = 1e-4;

constexpr double Square(double value) { return value * value; }
constexpr double Cube(double value) { return value * value * value; }

// Direction of the vector (x, y) in degrees, in (-180, 180]; 0 for the zero vector.
double fnatan(double y, double x);

// An angle in degrees brought into [-180, 180] as std::remainder(degrees, 360) brings it, which leaves an angle that
// lies there as it is; most angles of the searches do, and need no call of the library.
inline double WrappedAngle(double degrees) {
    return std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360.0);
}

// A bending plane, named after the direction of its deflection.
enum class Plane { X, Y };

template <class T>
struct PerPlane {
    T x{};
    T y{};

    T& operator[](Plane plane) { return plane == Plane::X ? x : y; }
    const T& operator[](Plane plane) const { return plane == Plane::X ? x : y; }
};

// Whether two numbers are the same to the last bit, so that any computation gives the same with either; unlike ==,
// this tells 0 from -0.
inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Internal forces of a section: mx = ∫σ·y dA and my = -∫σ·x dA about the centroid.
struct Forces {
    double n = 0;
    double mx = 0;
    double my = 0;

    bool SameBitsAs(const Forces& other) const {
        return SameBits(n, other.n) && SameBits(mx, other.mx) && SameBits(my, other.my);
    }

    double Moment() const { return std::sqrt(mx * mx + my * my); }
    double Direction() const { return fnatan(my, mx); }
    // The moment that bends the column in this plane.
    double MomentIn(Plane plane) const { return plane == Plane::X ? my : mx; }
};

// The bending moment along a sub-segment, t running from 0 at its start to 1 at its end: the cubic through the moments
// and their slopes at both ends. It is exact where the moment is a polynomial of at most third degree, as in the first
// order under linear line loads; under a constant compression, where the moment is a sine of k·x with k = √(N/EI), it
// departs from it by at most (k·Δ)⁴/384 of its amplitude over a length Δ.
struct MomentCourse {
    double start = 0;
    double end = 0;
    double startSlope = 0;  // dM/dt, the slope per metre times the length
    double endSlope = 0;

    double At(double t) const {
        const double s = 1 - t;
        return s * s * ((1 + 2 * t) * start + t * startSlope) + t * t * ((3 - 2 * t) * end - s * endSlope);
    }
};

// A list with a fixed capacity, so that a run allocates nothing. Its free places are left as they are: a plane's
// system and its solution are built anew for every analysis, and clearing their whole capacity each time cost more
// than filling the places that are used.
template <class T, int Capacity>
class FixedList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    T& Add(const T& item = T{}) {
        assert(size_ < Capacity);
        return *std::construct_at(data() + size_++, item);
    }

    int size() const { return size_; }
    T& operator[](int index) {
        assert(index >= 0 && index < size_);
        return data()[index];
    }
    const T& operator[](int index) const {
        assert(index >= 0 && index < size_);
        return data()[index];
    }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

private:
    T* data() { return std::launder(reinterpret_cast<T*>(storage_)); }
    const T* data() const { return std::launder(reinterpret_cast<const T*>(storage_)); }

    alignas(T) std::byte storage_[sizeof(T) * Capacity];
    int size_ = 0;
};

}  // namespace colsolver
