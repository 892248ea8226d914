// The records that slenderlib, biaxdesign and their callers exchange.
//
// Units: m, kN, kNm; compression is negative. Direction 1 is bending with My, over the section's extent along x;
// direction 2 is bending with Mx, over its extent along y. Every array belongs to the caller.
#pragma once

#include <cstdint>

// The forces at one point of the column. Mind the order: My comes before Mx.
struct ModelPointForces {
    float N = 0;
    float My = 0;
    float Mx = 0;
};

// The eccentricities of one direction [m]. The last three carry the sign of e0.
struct DirectionEccentricities {
    float e0 = 0;  // first order, M/N; kNoEccentricity at a point without axial force
    float ea = 0;  // imperfection
    float e2 = 0;  // second order
    float ec = 0;  // creep
};

inline constexpr float kNoEccentricity = 1e10f;

struct ModelEccentricities {
    DirectionEccentricities direction1;
    DirectionEccentricities direction2;
};

enum class BarKind : std::int32_t { Single = 1, Ring = 3 };

// One bar, or one closed ring of bars around the section's centre.
struct BarRecord {
    BarKind kind = BarKind::Single;
    float x = 0;  // from the section's centre; a ring's radius
    float y = 0;
    float reserved1 = 0;
    float reserved2 = 0;
    float weight = 1;  // the record's share of the total steel area, relative to the other records
    float reserved3 = 0;
};

// The outcome of a call. An error number of 0 means success.
struct DesignStatusRecord {
    std::int32_t moduleCode = 0;  // who reports
    std::int32_t errorNumber = 0;
    std::int32_t flag = 0;  // detail of the error
};

// What the bar layout of a rectangle or circle is made from.
struct ModelSectionRecord {
    std::int32_t nx = 0;  // bars on each face parallel to x, corners included; at least 2 for a rectangle
    std::int32_t ny = 0;  // bars on each face parallel to y, likewise
    float b = 0;          // extent along x
    float h = 0;          // extent along y; a circle's diameter
    float ax = 0;         // bar centres from the faces perpendicular to x
    float ay = 0;         // bar centres from the faces perpendicular to y, or from a circle's edge
};

// The input of one section design. Mind the order: here Mx comes before My.
struct DesignInputSet {
    float N = 0;
    float Mx = 0;
    float My = 0;
    std::int32_t reserved1 = 0;
    double sizeX = 0;
    double sizeY = 0;
    ModelEccentricities eccentricities;
    BarRecord* bars = nullptr;  // set by the caller: room for 2·nx + 2·(ny − 2) records, or for one ring
    std::int32_t reserved2 = 0;
};

struct DesignInputPair {
    DesignInputSet sets[2];
};

static_assert(sizeof(ModelPointForces) == 12 && sizeof(ModelEccentricities) == 32);
static_assert(sizeof(BarRecord) == 28 && sizeof(ModelSectionRecord) == 24);
