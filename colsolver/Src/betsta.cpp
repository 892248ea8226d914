/*
 * Adds up the concrete and ring steel forces of a round or annular section for one strain state.
 * The memo returns stored results for a circle and strain it has kept, and calls betsta otherwise.
 */
#include "colsolver/incl/CircleForces.h"

namespace colsolver {

CircleResultants betsta(const Circle& circle, const SectionLaws& laws, CircleStrain strain) {
    const auto compressed = laws.concrete.law == ConcreteLaw::NonLinear ? betec2 : betkr;
    const auto disc = [&](double radius) {
        Resultant forces = compressed(radius, laws.concrete, strain);
        if (laws.concrete.linearTension) {
            const Resultant tension = LinearTension(radius, laws.concrete, strain);
            forces = {forces.n + tension.n, forces.m + tension.m};
        }
        return forces;
    };
    const Resultant full = disc(circle.radius);
    // Both discs see the same strain, so the difference is the annulus: radii 5 and 3 under
    // uniform stress leave 25π - 9π = 16π of area.
    const Resultant hole = circle.innerRadius > 0 ? disc(circle.innerRadius) : Resultant{};
    return {{full.n - hole.n, full.m - hole.m}, stahl(circle.ringRadius, laws.steel, strain)};
}

CircleResultants CircleResultantMemo::Of(const Circle& circle, CircleStrain strain) {
    const auto centre = std::bit_cast<std::uint64_t>(strain.centre);
    const auto curvature = std::bit_cast<std::uint64_t>(strain.curvature);
    // Both strains mixed by odd multipliers, whose top eight bits pick the first slot to look at.
    const std::uint64_t hash = (centre ^ (curvature * 0x9e3779b97f4a7c15)) * 0xc2b2ae3d27d4eb4f;
    static_assert(kSlots == 1 << 8);
    // Slot 255 is followed by 0. Only a match or a free slot ends the search, so kMostKept must
    // stay below kSlots.
    for (auto slot = static_cast<int>(hash >> 56);; slot = (slot + 1) % kSlots) {
        Entry& entry = entries_[slot];
        if (taken_[slot]) {
            // The circle is matched by its address, so it must not change while the memo is in
            // use.
            if (entry.circle == &circle && entry.centre == centre && entry.curvature == curvature) {
                const auto& [concreteN, concreteM, ringN, ringM] = entry.resultants;
                return {{concreteN, concreteM}, {ringN, ringM}};
            }
            continue;
        }
        const CircleResultants resultants = betsta(circle, laws_, strain);
        if (kept_ < kMostKept) {
            const auto& [concrete, ring] = resultants;
            entry = {&circle, centre, curvature, {concrete.n, concrete.m, ring.n, ring.m}};
            taken_[slot] = true;
            ++kept_;
        }
        return resultants;
    }
}

}  // namespace colsolver
