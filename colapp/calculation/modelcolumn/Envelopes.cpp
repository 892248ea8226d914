/*
 * Reduces the forces and eccentricities of all model-column cases to a minimum and a maximum at
 * each point, each stored with the case it came from. One walk over the case lists feeds small
 * envelope objects that write straight into the results. The second-order part works direction by
 * direction: it first enters the values as they are, then widens the extremes to both signs where
 * a point has no first-order moment.
 */
#include "colapp/calculation/modelcolumn/Envelopes.h"

#include <cmath>

namespace colapp {
namespace {

constexpr float kLargestEccentricity = 9e9f;  // beyond it lies the mark of a point without axial force
// A first-order moment smaller than this in magnitude counts as none.
constexpr float kNoMoment = 0.005f;

// One point of one case.
struct CasePoint {
    const ModelCaseList& list;
    int caseIndex;
    int point;
    bool isFirstCase;

    int Index() const { return list.Index(caseIndex, point); }
    ZPLR_ExtremeValue Result(float value) const { return list.ResultOf(caseIndex, value); }
};

// Goes list by list, case by case, and from the first point to the last. The order matters,
// because of equal values the earlier case stays. isFirstCase holds for all points of the very
// first case and not for the first of every list; a list without cases does not use it up.
template <class Visit>
void ForEachCasePoint(const ModelCaseLists& lists, Visit visit) {
    bool isFirstCase = true;
    for (const ModelCaseList& list : lists) {
        for (int caseIndex = 0; caseIndex < list.CaseCount(); ++caseIndex) {
            for (int point = 0; point < list.pointCount; ++point) visit(CasePoint{list, caseIndex, point, isFirstCase});
            isFirstCase = false;
        }
    }
}

// Holds references to two result arrays, so its const methods still change the results.
struct Envelope {
    struct Taken {
        bool asMinimum;
        bool asMaximum;
    };

    // The first case overwrites both extremes, which clears values of an earlier pass without a
    // separate reset. Later cases only replace what they exceed: after 5, a value of 3 becomes the
    // minimum, leaves the maximum at 5 and returns {true, false}.
    Taken Enter(const CasePoint& at, float value) const {
        const ZPLR_ExtremeValue result = at.Result(value);
        if (!at.isFirstCase) return {minima[at.point].KeepSmaller(result), maxima[at.point].KeepLarger(result)};
        minima[at.point] = maxima[at.point] = result;
        return {true, true};
    }

    // Only widens, so the point must have been entered before. A value of -7 is offered as -7 to
    // the minimum and as 7 to the maximum.
    void EnterWithBothSigns(const CasePoint& at, float value) const {
        minima[at.point].KeepSmaller(at.Result(-std::abs(value)));
        maxima[at.point].KeepLarger(at.Result(std::abs(value)));
    }

    ExtremeValues& minima;
    ExtremeValues& maxima;
};

struct DirectionEnvelopes {
    const BendingDirection& direction;
    Envelope moment;
    Envelope e0;
    Envelope e2;
    MinimumMomentFlags& minimumMoment;
};

void EnterFirstOrderEccentricity(const CasePoint& at, float e0, const DirectionEnvelopes& envelopes) {
    // The mark is no eccentricity and would displace every real maximum. It is tested before the
    // conversion to millimetres, in the unit of the limit.
    if (e0 >= kLargestEccentricity) return;
    const Envelope::Taken taken = envelopes.e0.Enter(at, Millimetres(e0));
    // A flag changes only together with its extreme, so it tells whether the minimum moment
    // applied in the very case that supplied the value.
    const auto mark = [&](const std::vector<int>& applied, bool& ofMinimum, bool& ofMaximum) {
        if (taken.asMinimum) ofMinimum = applied[at.caseIndex] != 0;
        if (taken.asMaximum) ofMaximum = applied[at.caseIndex] != 0;
    };
    const ModelCaseList::DirectionArrays& arrays = at.list.*envelopes.direction.arrays;
    MinimumMomentFlags& flags = envelopes.minimumMoment;
    // Flags exist for the two ends of the column only; points in between leave them alone.
    if (at.point == 0) mark(arrays.minMomentFirst, flags.minAtHead, flags.maxAtHead);
    if (at.point == at.list.pointCount - 1) mark(arrays.minMomentLast, flags.minAtFoot, flags.maxAtFoot);
}

// Moment and e2 are entered at every point, e0 only where it is not the mark.
void StoreDirection(const ModelCaseLists& lists, const DirectionEnvelopes& envelopes) {
    const BendingDirection& direction = envelopes.direction;
    ForEachCasePoint(lists, [&](const CasePoint& at) {
        const DirectionEccentricities& e = at.list.eccentricities[at.Index()].*direction.eccentricities;
        envelopes.moment.Enter(at, at.list.designForces[at.Index()].*direction.moment);
        envelopes.e2.Enter(at, Millimetres(e.e2));
        EnterFirstOrderEccentricity(at, e.e0, envelopes);
    });
}

// Without a first-order moment nothing decides to which side the column deflects, so it may be either.
void CollectSymmetricExtremes(const ModelCaseLists& lists, const DirectionEnvelopes& envelopes) {
    const BendingDirection& direction = envelopes.direction;
    ForEachCasePoint(lists, [&](const CasePoint& at) {
        // The first-order moment decides, while the values entered are those of the design.
        if (std::abs(at.list.forces[at.Index()].*direction.moment) >= kNoMoment) return;
        const DirectionEccentricities& e = at.list.eccentricities[at.Index()].*direction.eccentricities;
        envelopes.moment.EnterWithBothSigns(at, at.list.designForces[at.Index()].*direction.moment);
        envelopes.e2.EnterWithBothSigns(at, Millimetres(e.e2));
    });
}

}  // namespace

// N, Mx and My are entered independently, so the extremes at one point may come from different
// cases.
void StoreFirstOrderEnvelopes(const ModelCaseLists& lists, ZPLR_ModelErgebnisse& results) {
    ForEachCasePoint(lists, [&](const CasePoint& at) {
        const ModelPointForces& forces = at.list.forces[at.Index()];
        Envelope{results.minN_I, results.maxN_I}.Enter(at, forces.N);
        Envelope{results.minMx_I, results.maxMx_I}.Enter(at, forces.Mx);
        Envelope{results.minMy_I, results.maxMy_I}.Enter(at, forces.My);
    });
}

void StoreSecondOrderEnvelopes(const ModelCaseLists& lists, ZPLR_ModelErgebnisse& results) {
    ForEachCasePoint(lists, [&](const CasePoint& at) {
        Envelope{results.minN_II, results.maxN_II}.Enter(at, at.list.designForces[at.Index()].N);
    });
    // Direction 1 writes the My moments and the X eccentricities, direction 2 the Mx moments and
    // the Y eccentricities. The references must be paired in this way, or a moment would stand
    // beside the eccentricity of the other plane.
    const DirectionEnvelopes directions[] = {{.direction = kDirection1,
                                              .moment = {results.minMy_II, results.maxMy_II},
                                              .e0 = {results.minEoX, results.maxEoX},
                                              .e2 = {results.minE2X, results.maxE2X},
                                              .minimumMoment = results.eoXMinimumMoment},
                                             {.direction = kDirection2,
                                              .moment = {results.minMx_II, results.maxMx_II},
                                              .e0 = {results.minEoY, results.maxEoY},
                                              .e2 = {results.minE2Y, results.maxE2Y},
                                              .minimumMoment = results.eoYMinimumMoment}};
    for (const DirectionEnvelopes& envelopes : directions) {
        // This must come first: its entry of the first case overwrites the extremes and would wipe
        // out the symmetric ones.
        StoreDirection(lists, envelopes);
        CollectSymmetricExtremes(lists, envelopes);
    }
}

}  // namespace colapp
