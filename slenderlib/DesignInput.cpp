// From the forces at a point to the one or two section designs that it needs.
#include <cmath>

#include "slenderlib/slenderlib.h"

using namespace slenderlib;

namespace {

// These codes are not counts: 0 means that only sets[0] received forces, 1 that both sets did.
constexpr int kOneBiaxialSet = 0;
constexpr int kTwoUniaxialSets = 1;
constexpr int kUnknownSection = -1;

struct DesignPoint {
    const ModelPointForces& forces;
    const ModelEccentricities& eccentricities;
    double sizeX;
    double sizeY;
};

void WriteSet(const DesignPoint& point, DesignInputSet& set) {
    set.N = point.forces.N;
    set.Mx = point.forces.Mx;
    set.My = point.forces.My;
    set.sizeX = point.sizeX;
    set.sizeY = point.sizeY;
    set.eccentricities = point.eccentricities;
}

int WriteBiaxialSet(const DesignPoint& point, DesignInputPair& pair) {
    WriteSet(point, pair.sets[0]);
    return kOneBiaxialSet;
}

// Each set keeps one moment and its own eccentricities: Mx with direction2 in sets[0], My with
// direction1 in sets[1].
int WriteUniaxialSets(const DesignPoint& point, DesignInputPair& pair) {
    auto& [withMx, withMy] = pair.sets;
    WriteSet(point, withMx);
    withMx.My = 0;
    withMx.eccentricities.direction1 = {};
    WriteSet(point, withMy);
    withMy.Mx = 0;
    withMy.eccentricities.direction2 = {};
    return kTwoUniaxialSets;
}

// Bending about the minor axis may only count on the width that the other moment leaves uncracked (4.3.5.6.4).
void ReduceWidthOfMinorDirection(const DesignPoint& point, const ModelPointForces& first, ModelSectionRecord section,
                                 DesignInputPair& pair) {
    // The longer side is shortened in one set, by the first-order moment that this set leaves out.
    // With sizeY 0.6, sizeX 0.3, N -1000, Mx 200 and ea 0.02, withMy.sizeY becomes 0.6 * (0.6 /
    // 2.64 + 0.5) = 0.436. The section is a copy, so its new size only serves to place the bars of
    // that set again.
    auto& [withMx, withMy] = pair.sets;
    if (point.sizeY > point.sizeX) {
        withMy.sizeY = h_s(kRectangle, first.N, first.Mx, point.sizeY, point.eccentricities.direction2.ea);
        section.h = static_cast<float>(withMy.sizeY);
        GetBewehrDef_t(&section, withMy.bars);
    } else {
        withMx.sizeX = h_s(kRectangle, first.N, first.My, point.sizeX, point.eccentricities.direction1.ea);
        section.b = static_cast<float>(withMx.sizeX);
        GetBewehrDef_t(&section, withMx.bars);
    }
}

BarRecord SingleBar(double x, double y) { return {BarKind::Single, static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

// The flags are summed, so each is expected to be 0 or 1. Without a flag any section gets two
// uniaxial sets. For a rectangle with a flag the first-order forces choose the kind of design,
// while the sets carry the design forces.
int inputs_for_dimensioning(int flagA, int flagB, int sectionType, double sizeX, double sizeY,
                            const ModelPointForces* first, const ModelPointForces* design,
                            const ModelEccentricities* ecc, const ModelSectionRecord* section, DesignInputPair* pair) {
    for (const DesignInputSet& set : pair->sets) {
        if (sectionType == kRectangle) {
            GetBewehrDef_t(section, set.bars);
        } else {
            GetBewehrDefCir_t(section, set.bars);
        }
    }

    const DesignPoint point{*design, *ecc, sizeX, sizeY};
    const int bentDirections = flagA + flagB;
    if (bentDirections == 0) return WriteUniaxialSets(point, *pair);
    if (sectionType == kCircle) {
        return bentDirections == 1 ? WriteUniaxialSets(point, *pair) : WriteBiaxialSet(point, *pair);
    }
    if (sectionType != kRectangle) return kUnknownSection;

    // A tensile or vanishing force goes straight to the biaxial set; sectors is asked only under
    // compression.
    if (first->N > -0.0001 ||
        sectors(first->N, first->Mx, first->My, static_cast<float>(sizeX), static_cast<float>(sizeY)) == 0) {
        return WriteBiaxialSet(point, *pair);
    }
    WriteUniaxialSets(point, *pair);
    ReduceWidthOfMinorDirection(point, *first, *section, *pair);
    return kTwoUniaxialSets;
}

// The eccentricities and their ratios are floats, the two least values doubles.
int sectors(float N, float Mx, float My, float sizeX, float sizeY) {
    constexpr double kLeast = 0.0001;
    if (std::abs(N) < kLeast) return 0;
    const float ey = std::abs(Mx / N);
    const float ex = std::abs(My / N);
    if (ex < kLeast || ey < kLeast) return 1;
    // This compares ey / sizeY with ex / sizeX. For ey 0.2, ex 0.01, sizeX 0.3 and sizeY 0.6 the
    // quotients are 10 and 0.1, so one direction dominates and the result is 1.
    return (ey * sizeX) / (ex * sizeY) < 0.2f || (ex * sizeY) / (ey * sizeX) < 0.2f ? 1 : 0;
}

// Writes 2 * nx + 2 * (ny - 2) bars when ny is at least 2, and the caller's array must hold them.
// nx must be at least 2, because nx - 1 divides.
void GetBewehrDef_t(const ModelSectionRecord* section, BarRecord* bars) {
    const double right = section->b / 2.0 - section->ax;
    const double top = section->h / 2.0 - section->ay;
    for (int j = 0; j < section->nx; ++j) {
        const double x = -right + j * 2 * right / (section->nx - 1);
        *bars++ = SingleBar(x, -top);
        *bars++ = SingleBar(x, top);
    }
    // The rows above already hold the corner bars, so the sides skip their first and last
    // positions.
    for (int j = 1; j < section->ny - 1; ++j) {
        const double y = -top + j * 2 * top / (section->ny - 1);
        *bars++ = SingleBar(-right, y);
        *bars++ = SingleBar(right, y);
    }
}

int GetBewehrDefCir_t(const ModelSectionRecord* section, BarRecord* bars) {
    *bars = {BarKind::Ring, (section->h - 2 * section->ay) / 2, 0};
    return 0;
}
