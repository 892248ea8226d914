// What decides, case by case, whether a buckling check is needed.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "slenderlib/slenderlib.h"

using namespace slenderlib;

namespace {

using Points = std::span<const ModelPointForces>;

constexpr double kSmallEccentricity = 0.0001;

struct CaseFlags {
    bool notCompressed = false;
    bool hasMx = false;
    bool hasMy = false;
};

// Every point is in compression.
CaseFlags MomentFlags(Points points) {
    CaseFlags flags;
    for (const ModelPointForces& point : points) {
        flags.hasMx = flags.hasMx || std::abs(point.Mx / point.N) > kSmallEccentricity;
        flags.hasMy = flags.hasMy || std::abs(point.My / point.N) > kSmallEccentricity;
    }
    return flags;
}

// A column that carries only its own weight has no force at its head and is compressed all the same.
bool IsCompressedBelowUnloadedHead(Points points) {
    return !points.empty() && std::abs(points.front().N) < kLeastCompression &&
           std::ranges::all_of(points.subspan(1), [](const auto& point) { return point.N <= -kLeastCompression; });
}

// A case leaves the buckling check only where the column carries no compression at all. Points without compression
// do not take the compressed rest of the column out of it: they are never slender, so that they keep their
// first-order moments, and the case counts as bent in both directions, as it does where some point carries a mere
// trace of compression.
CaseFlags ClassifyCase(Points points) {
    if (IsCompressedBelowUnloadedHead(points)) return MomentFlags(points.subspan(1));
    if (std::ranges::none_of(points, [](const auto& point) { return point.N <= -1e-10; })) {
        return {.notCompressed = true, .hasMx = true, .hasMy = true};
    }
    if (std::ranges::any_of(points, [](const auto& point) { return point.N > -1e-5; })) {
        return {.notCompressed = false, .hasMx = true, .hasMy = true};
    }
    return MomentFlags(points);
}

}  // namespace

double lambda_crit(int nonSway, int laterallyLoaded, double M1, double N1, double M2, double N2) {
    if (nonSway == 0) return kCritSway;
    if (laterallyLoaded == 1) return kCritLaterallyLoaded;
    if (N1 >= -1e-20 || N2 >= -1e-20) return kCritNotCompressed;
    if (N1 >= -kLeastCompression && N2 >= -kLeastCompression) return kCritHardlyCompressed;

    double e01 = M1 / N1;
    double e02 = M2 / N2;
    if (std::abs(e01) > std::abs(e02)) std::swap(e01, e02);
    return std::abs(e02) < 5e-8 ? 50 : 25 * (2 - e01 / e02);
}

void test_okolo(const ModelPointForces* forces, int count, int n, int* notCompressed, int* flagA, int* flagB) {
    for (int c = 0; c < count; ++c) {
        const CaseFlags flags =
            ClassifyCase(Points(forces + static_cast<std::ptrdiff_t>(c) * n, static_cast<std::size_t>(n)));
        notCompressed[c] = flags.notCompressed ? 1 : 0;
        flagA[c] = flags.hasMx ? 1 : 0;
        flagB[c] = flags.hasMy ? 1 : 0;
    }
}
