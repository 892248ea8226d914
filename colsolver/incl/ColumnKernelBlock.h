// The whole interface of the column kernel: one parameter block and one function.
//
// Units: m, kN, kNm; strengths and moduli in N/mm²; strains in ‰; reinforcement ratios in % of the gross area.
// Compression is negative. Node 1 is the head, segment i runs from node i to node i + 1, the last node is the foot.
// Section, segment and node numbers stored in the block count from 1; number k is array element k - 1.
//
// A segment of d sub-segments has d + 1 result points, the column n = Σ(d + 1). The first n elements of a point table
// hold the first order and the next n the second; tables marked "n points" hold second-order values in the first n.
// The X plane has deflection in x (resMy, resQx, resWx), the Y plane deflection in y (resMx, resQy, resWy).
//
// Texts are padded with blanks and not terminated. Entries beyond the counts may hold anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace colsolver {

inline constexpr int kMaxSections = 15;
inline constexpr int kMaxSegments = 15;
inline constexpr int kMaxDivisions = 8;
inline constexpr int kMaxLoads = 80;
inline constexpr int kMaxPoints = kMaxSegments * (kMaxDivisions + 1);  // of one order
inline constexpr int kMaxResults = 2 * kMaxPoints;
inline constexpr int kMaxOutlinePoints = 51;  // the last repeats the first
inline constexpr int kMaxBars = 100;

// The largest dimension of a section, and the largest magnitude of a polygon's coordinates [m]. Far beyond any column
// that is built, it keeps areas, second moments and steel areas finite in 4-byte floats.
inline constexpr double kMaxSectionLength = 1000;

// The longest segment [m]. Drawn on a page, computed in 4-byte floats and added up over the column, it stays a length.
inline constexpr double kMaxSegmentLength = 1000;

// A creep coefficient must stay below this: the creep deflection grows with φ / (4 − 0.4 φ).
inline constexpr double kCreepPole = 10;

// The values of the materials that are computed with, in the units of the block: strengths and moduli in N/mm²,
// strains in ‰. Wide enough for any concrete and steel that is built; beyond them lies a slip of the unit or the
// decimal point, not an unusual material.
struct MaterialRange {
    double least;
    double most;

    constexpr bool Holds(double value) const { return value >= least && value <= most; }  // false for NaN
};
inline constexpr MaterialRange kConcreteModulusRange{1e3, 1e5};  // Ecm
inline constexpr MaterialRange kConcreteStrengthRange{1, 200};   // fck
inline constexpr MaterialRange kTensileStrengthRange{0, 20};     // fctm
inline constexpr MaterialRange kPeakStrainRange{0.5, 10};        // εc1
inline constexpr MaterialRange kUltimateStrainRange{2, 10};      // εcu
inline constexpr MaterialRange kSteelModulusRange{1e4, 1e6};     // Es
inline constexpr MaterialRange kYieldStrengthRange{100, 2000};   // fyk
inline constexpr MaterialRange kSteelStrainRange{1, 500};        // the magnitudes of both steel strain limits
inline constexpr MaterialRange kPartialFactorRange{1, 5};        // γc, γs

// Outlines and bars of the polygon sections are read from this file in the current directory.
inline constexpr char kPolygonCatalogName[] = "PLRDAT.POL";

// Support values; a positive value is a spring [kN/m, kNm/rad].
inline constexpr float kFreeSupport = 0.0f;
inline constexpr float kRigidSupport = -1.0f;

// resReinfRatio of a point that was not designed.
inline constexpr float kNotDesigned = -3.3e38f;

// Values of errorCode. After any but None the result tables are not to be used.
enum class KernelError : std::int16_t {
    None = 0,
    UnstableX = 1,  // a mechanism, or loaded beyond the critical load
    UnstableY = 2,
    UnstableAtStartX = 3,  // unstable in the second order even with the gross sections
    UnstableAtStartY = 4,
    NoConvergence = 5,
    NoConvergenceBestReturned = 6,  // the tables hold the iteration with the least steel
    RaiseExhausted = 7,             // still unstable after raising the reinforcement to the step limit
    MaximumReinforcementExceeded = 8,
    CatalogUnreadable = 9,     // the polygon catalogue is missing or damaged, or lacks the key
    SingularSegment = 10,      // a segment's end relations cannot be solved
    TooManyBars = 11,          // a rectangle with more than kMaxBars bars
    NotFinite = 12,            // a force, deflection or ratio is not a finite number
    CreepOutOfRange = 13,      // a creep coefficient of 10 or more
    InvalidCounts = 14,        // the number of sections, segments or loads
    InvalidSegment = 15,       // a segment's length, divisions or section number
    InvalidSection = 16,       // a dimension, or fewer than two bars on a rectangle's face
    InvalidMaterial = 17,      // a strength, modulus, strain limit or partial factor
    InvalidLoadPosition = 18,  // a load outside the column
    SectionOutOfRange = 19,    // a section's area, second moment or extent is too large, or a polygon's coordinate
    MaterialOutOfRange = 20    // a material value outside its MaterialRange
};

// Values of pointReinfCode.
enum class PointCode : std::int16_t {
    Required = 0,
    Minimum = 1,  // a minimum-reinforcement rule governs
    MaximumExceeded = 2,
    NoSolution = 3,
    NoForces = 4,
    HeldBack = 101  // the iteration limited the growth of the ratio
};

}  // namespace colsolver

struct ColumnKernelBlock {
    std::int16_t sectionCount;
    std::int16_t segmentCount;
    std::int16_t loadCount;
    std::int16_t resultCount;  // out: 2n, or n for the model-column method
    std::int16_t designCode;   // always 0: design with partial factors

    float fck;
    float gammaC;
    float epsCu;               // positive
    std::int16_t concreteLaw;  // of the section stiffness: 1 non-linear, otherwise parabola-rectangle
    float gammaCStiff;
    float epsC1;
    float fctm;
    float fyk;
    float gammaS;
    float Es;
    float epsSteelFirstOrder;
    float Ecm;
    float epsSteelSecondOrder;  // negative: also limited to the yield strain after 30 iterations
    float creepCoefficient;
    char bendingPlane;  // 'X', 'Y' or 'S' (both)
    float imperfection;
    float baseSpring[4];  // supports of node 1: x, y, rotation about x, rotation about y

    // kind             sectionDim1   sectionDim2   sectionDim3       sectionDim4       minReinfRatio  maxReinfRatio
    // 'R' rectangle    width b       depth h       bar spread in x   bar spread in y   ratio          ratio
    // 'K' circle       outer radius  inner radius  bar-ring radius   -                 ratio          ratio
    // '0' given values area          -             Ix                Iy                width          depth
    // 'P' polygon      -             -             -                 -                 ratio          ratio
    char sectionKey[colsolver::kMaxSections][4];  // a polygon's catalogue number in four digits
    char sectionKind[colsolver::kMaxSections];
    float sectionDim1[colsolver::kMaxSections];
    float sectionDim2[colsolver::kMaxSections];
    float sectionDim3[colsolver::kMaxSections];
    float sectionDim4[colsolver::kMaxSections];
    std::int16_t barsX[colsolver::kMaxSections];
    std::int16_t barsY[colsolver::kMaxSections];
    float minReinfRatio[colsolver::kMaxSections];
    float maxReinfRatio[colsolver::kMaxSections];
    std::int16_t minReinfRule[colsolver::kMaxSections];  // 0 the given ratio, 1 beams, 2 columns, 3 walls
    float startReinfRatio[colsolver::kMaxResults];       // n points

    float segmentLength[colsolver::kMaxSegments];
    std::int16_t segmentDivisions[colsolver::kMaxSegments];
    std::int16_t segmentSection[colsolver::kMaxSegments];
    std::int16_t segmentFirstGroup[colsolver::kMaxSegments];
    std::int16_t segmentLastGroup[colsolver::kMaxSegments];
    float segmentOffsetX[colsolver::kMaxSegments];  // axis of the next segment, from that of the first
    float segmentOffsetY[colsolver::kMaxSegments];
    float nodeSpringX[colsolver::kMaxSegments];  // supports at the lower end of the segment
    float nodeSpringY[colsolver::kMaxSegments];
    float nodeSpringRotX[colsolver::kMaxSegments];
    float nodeSpringRotY[colsolver::kMaxSegments];

    // Positions are nodes for "H ", "M ", "ZX", "ZY" and segments for "V ", "LX", "LY", "LZ", "DT", "V1", "V2".
    std::int16_t loadPosA[colsolver::kMaxLoads];
    std::int16_t loadPosB[colsolver::kMaxLoads];
    char loadCode[colsolver::kMaxLoads][2];
    float loadValue1[colsolver::kMaxLoads];
    float loadValue2[colsolver::kMaxLoads];
    float loadFactor1[colsolver::kMaxLoads];
    float loadFactor2[colsolver::kMaxLoads];  // the factor of the creep run

    // Results, from here to errorCode.
    char pointCode[colsolver::kMaxResults][2];  // "I " or "II"
    std::int16_t pointSegment[colsolver::kMaxResults];
    std::int16_t pointSub[colsolver::kMaxResults];
    std::int16_t pointAtBottom[colsolver::kMaxResults];  // 1 at the end point of a segment
    float resN[colsolver::kMaxResults];
    float resMx[colsolver::kMaxResults];
    float resMy[colsolver::kMaxResults];
    float resQx[colsolver::kMaxResults];
    float resQy[colsolver::kMaxResults];
    float resReinfRatio[colsolver::kMaxResults];
    std::int16_t creepConsidered;
    float resEpsS[colsolver::kMaxResults];       // n points
    float resEpsC[colsolver::kMaxResults];       // n points
    float resAxisAngle[colsolver::kMaxResults];  // n points [°]
    float resWvx[colsolver::kMaxResults];        // n points: the pre-deformation
    float resWvy[colsolver::kMaxResults];
    float resWkx[colsolver::kMaxResults];  // n points: pre-deformation and creep, only when creepConsidered
    float resWky[colsolver::kMaxResults];
    float resWx[colsolver::kMaxResults];
    float resWy[colsolver::kMaxResults];
    float sectionArea[colsolver::kMaxSections];
    std::int16_t pointReinfCode[colsolver::kMaxResults];  // a colsolver::PointCode
    std::int16_t errorCode;                               // a colsolver::KernelError

    std::int16_t methodFlag;  // 1 model-column method (first-order forces only), 0 general method
};

// Computes one load case. Always returns 1; the outcome is errorCode. Keeps nothing between calls.
extern "C" int entry1(ColumnKernelBlock* block);

static_assert(std::is_standard_layout_v<ColumnKernelBlock> && std::is_trivially_copyable_v<ColumnKernelBlock>);
static_assert(sizeof(ColumnKernelBlock) == 22968);
static_assert(offsetof(ColumnKernelBlock, sectionCount) == 0x0000);
static_assert(offsetof(ColumnKernelBlock, segmentCount) == 0x0002);
static_assert(offsetof(ColumnKernelBlock, loadCount) == 0x0004);
static_assert(offsetof(ColumnKernelBlock, resultCount) == 0x0006);
static_assert(offsetof(ColumnKernelBlock, designCode) == 0x0008);
static_assert(offsetof(ColumnKernelBlock, fck) == 0x000c);
static_assert(offsetof(ColumnKernelBlock, gammaC) == 0x0010);
static_assert(offsetof(ColumnKernelBlock, epsCu) == 0x0014);
static_assert(offsetof(ColumnKernelBlock, concreteLaw) == 0x0018);
static_assert(offsetof(ColumnKernelBlock, gammaCStiff) == 0x001c);
static_assert(offsetof(ColumnKernelBlock, epsC1) == 0x0020);
static_assert(offsetof(ColumnKernelBlock, fctm) == 0x0024);
static_assert(offsetof(ColumnKernelBlock, fyk) == 0x0028);
static_assert(offsetof(ColumnKernelBlock, gammaS) == 0x002c);
static_assert(offsetof(ColumnKernelBlock, Es) == 0x0030);
static_assert(offsetof(ColumnKernelBlock, epsSteelFirstOrder) == 0x0034);
static_assert(offsetof(ColumnKernelBlock, Ecm) == 0x0038);
static_assert(offsetof(ColumnKernelBlock, epsSteelSecondOrder) == 0x003c);
static_assert(offsetof(ColumnKernelBlock, creepCoefficient) == 0x0040);
static_assert(offsetof(ColumnKernelBlock, bendingPlane) == 0x0044);
static_assert(offsetof(ColumnKernelBlock, imperfection) == 0x0048);
static_assert(offsetof(ColumnKernelBlock, baseSpring) == 0x004c);
static_assert(offsetof(ColumnKernelBlock, sectionKey) == 0x005c);
static_assert(offsetof(ColumnKernelBlock, sectionKind) == 0x0098);
static_assert(offsetof(ColumnKernelBlock, sectionDim1) == 0x00a8);
static_assert(offsetof(ColumnKernelBlock, sectionDim2) == 0x00e4);
static_assert(offsetof(ColumnKernelBlock, sectionDim3) == 0x0120);
static_assert(offsetof(ColumnKernelBlock, sectionDim4) == 0x015c);
static_assert(offsetof(ColumnKernelBlock, barsX) == 0x0198);
static_assert(offsetof(ColumnKernelBlock, barsY) == 0x01b6);
static_assert(offsetof(ColumnKernelBlock, minReinfRatio) == 0x01d4);
static_assert(offsetof(ColumnKernelBlock, maxReinfRatio) == 0x0210);
static_assert(offsetof(ColumnKernelBlock, minReinfRule) == 0x024c);
static_assert(offsetof(ColumnKernelBlock, startReinfRatio) == 0x026c);
static_assert(offsetof(ColumnKernelBlock, segmentLength) == 0x06a4);
static_assert(offsetof(ColumnKernelBlock, segmentDivisions) == 0x06e0);
static_assert(offsetof(ColumnKernelBlock, segmentSection) == 0x06fe);
static_assert(offsetof(ColumnKernelBlock, segmentFirstGroup) == 0x071c);
static_assert(offsetof(ColumnKernelBlock, segmentLastGroup) == 0x073a);
static_assert(offsetof(ColumnKernelBlock, segmentOffsetX) == 0x0758);
static_assert(offsetof(ColumnKernelBlock, segmentOffsetY) == 0x0794);
static_assert(offsetof(ColumnKernelBlock, nodeSpringX) == 0x07d0);
static_assert(offsetof(ColumnKernelBlock, nodeSpringY) == 0x080c);
static_assert(offsetof(ColumnKernelBlock, nodeSpringRotX) == 0x0848);
static_assert(offsetof(ColumnKernelBlock, nodeSpringRotY) == 0x0884);
static_assert(offsetof(ColumnKernelBlock, loadPosA) == 0x08c0);
static_assert(offsetof(ColumnKernelBlock, loadPosB) == 0x0960);
static_assert(offsetof(ColumnKernelBlock, loadCode) == 0x0a00);
static_assert(offsetof(ColumnKernelBlock, loadValue1) == 0x0aa0);
static_assert(offsetof(ColumnKernelBlock, loadValue2) == 0x0be0);
static_assert(offsetof(ColumnKernelBlock, loadFactor1) == 0x0d20);
static_assert(offsetof(ColumnKernelBlock, loadFactor2) == 0x0e60);
static_assert(offsetof(ColumnKernelBlock, pointCode) == 0x0fa0);
static_assert(offsetof(ColumnKernelBlock, pointSegment) == 0x11bc);
static_assert(offsetof(ColumnKernelBlock, pointSub) == 0x13d8);
static_assert(offsetof(ColumnKernelBlock, pointAtBottom) == 0x15f4);
static_assert(offsetof(ColumnKernelBlock, resN) == 0x1810);
static_assert(offsetof(ColumnKernelBlock, resMx) == 0x1c48);
static_assert(offsetof(ColumnKernelBlock, resMy) == 0x2080);
static_assert(offsetof(ColumnKernelBlock, resQx) == 0x24b8);
static_assert(offsetof(ColumnKernelBlock, resQy) == 0x28f0);
static_assert(offsetof(ColumnKernelBlock, resReinfRatio) == 0x2d28);
static_assert(offsetof(ColumnKernelBlock, creepConsidered) == 0x3160);
static_assert(offsetof(ColumnKernelBlock, resEpsS) == 0x3164);
static_assert(offsetof(ColumnKernelBlock, resEpsC) == 0x359c);
static_assert(offsetof(ColumnKernelBlock, resAxisAngle) == 0x39d4);
static_assert(offsetof(ColumnKernelBlock, resWvx) == 0x3e0c);
static_assert(offsetof(ColumnKernelBlock, resWvy) == 0x4244);
static_assert(offsetof(ColumnKernelBlock, resWkx) == 0x467c);
static_assert(offsetof(ColumnKernelBlock, resWky) == 0x4ab4);
static_assert(offsetof(ColumnKernelBlock, resWx) == 0x4eec);
static_assert(offsetof(ColumnKernelBlock, resWy) == 0x5324);
static_assert(offsetof(ColumnKernelBlock, sectionArea) == 0x575c);
static_assert(offsetof(ColumnKernelBlock, pointReinfCode) == 0x5798);
static_assert(offsetof(ColumnKernelBlock, errorCode) == 0x59b4);
static_assert(offsetof(ColumnKernelBlock, methodFlag) == 0x59b6);
