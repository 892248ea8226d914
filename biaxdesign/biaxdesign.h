// Longitudinal reinforcement of a rectangular or circular concrete section under N, My and Mx.
//
// Units: m, kN, kNm, stresses in kN/m², strains and ratios as plain fractions; compression is negative. My bends over
// the width b (along x), Mx over the depth h (along y); a positive moment stretches the side of the positive
// coordinate. The library keeps nothing between calls and is reentrant.
#pragma once

#include <cstdint>

#include "slenderlib/ExchangeRecords.h"

enum class OutlineKind : std::int32_t { None = 0, Rectangle = 2, Circle = 6 };

// The concrete outline, centred on the origin.
struct DesignOutline {
    OutlineKind kind = OutlineKind::None;
    std::int32_t valueCount = 0;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    const float* values = nullptr;  // {b, h} or {d}; the caller keeps them alive during the call
};

enum class MinReinforcementMode : std::int32_t {
    GivenRatios = 0,        // minRatio and maxRatio of the input
    CompressionMember = 1,  // EC2 5.4.1.2.1
    Beam = 2,               // EC2 5.4.2.1.1
};

// The reserved words keep their initial values; the design does not read them.
struct BiaxDesignInput {
    std::int32_t reserved1 = 1;
    float reserved2 = 0;
    std::int32_t reserved3 = 3;
    float beamRuleFyk = 500;  // [N/mm²]
    MinReinforcementMode mode = MinReinforcementMode::GivenRatios;
    std::int32_t reserved4 = 2;
    std::int32_t reserved5 = 1;
    std::int32_t reserved6 = 10;
    float concreteStress = 0;       // −alpha·fcd
    float concreteStrainLimit = 0;  // −εcu
    float fyd = 0;
    float steelStrainLimit = 0;
    DesignOutline outline;
    float reserved7 = 0;
    float reserved8 = 0;
    std::int32_t reserved9 = 1;
    float reserved10 = 0;
    float reserved11 = 0;
    std::int32_t barCount = 0;
    float minRatio = 0;
    float maxRatio = 0;
    const BarRecord* bars = nullptr;
    std::int32_t pointCount = 0;
    const ModelPointForces* points = nullptr;
};

enum class DesignOutcome : std::int32_t {
    Ordinary = 0,
    MinimumGoverns = 1,
    AboveMaximum = 2,  // the area is still the one required, never the maximum
};

struct BiaxDesignOutput {
    std::int32_t reserved1 = 0;
    // One area for each bar record [m²; for a ring, per metre of its circumference]. Null after an error.
    float* barAreas = nullptr;
    std::int32_t governingPoint = 1;  // 1-based: the largest area; on a tie the most utilised point, then the first
    std::int32_t reserved2 = -1;
    DesignOutcome outcome = DesignOutcome::Ordinary;
    std::int32_t reserved3[4] = {};
};

namespace biaxdesign {

inline constexpr int kModuleCode = 30;

// The largest steel ratio, of the gross area, that the design gives under the rules of EC2 5.4.1.2.1 (3) and
// 5.4.2.1.1 (3); with given ratios the given maximum holds instead.
inline constexpr double kLargestRatioByRule = 0.08;

// Error numbers of the status record.
inline constexpr int kBadInput = 1;    // with one of the flags below
inline constexpr int kOverloaded = 2;  // a steel area as large as the section would not carry the load
inline constexpr int kNoConvergence = 3;

inline constexpr int kBadOutline = 1;
inline constexpr int kBadBars = 2;
inline constexpr int kBadMaterialOrMode = 3;
inline constexpr int kBadForces = 4;

}  // namespace biaxdesign

extern "C" {

// Finds the least steel area, shared by the bars' weights, that carries every load point. Always writes `status`.
// Every call is to be followed by Bem3dAus_frei.
void Laengsbewehrung_3d(const BiaxDesignInput* input, BiaxDesignOutput* output, DesignStatusRecord* status);

// Releases the bar areas. Harmless after an error and when repeated.
void Bem3dAus_frei(BiaxDesignOutput* output);
}
