/*
 * Computes the second-order moments of the remaining cases for a given steel area and designs the
 * column for them, point by point. A pass first lets the library write design forces and
 * eccentricities into the shared lists, one direction of bending after the other. It then turns
 * each point into one or two design sets, and each design into a record that competes for the
 * extreme, head and foot places. The largest area found goes back to the caller, who feeds it into
 * the next pass.
 */
#include "colapp/calculation/modelcolumn/SecondOrderPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "colapp/calculation/DesignFindings.h"
#include "colapp/calculation/FailureMessages.h"
#include "colapp/model/sections/SimpleSections.h"
#include "resources/colinput/Calculation.h"
#include "slenderlib/slenderlib.h"

namespace colapp {
namespace {

// Below any real area, so the first design of a pass takes the record.
constexpr float kNotDesigned = -1;
constexpr float kNoDimension = -1;
constexpr float kSlendernessNotExamined = -2;

// The column as one direction of bending sees it.
struct DirectionValues {
    const ZPLR_ModelLagerung& ends;
    const ZPLR_ModelLagerung& otherEnds;
    double depth, edgeDistance, width, I;
    bool canDeflect;
};

DirectionValues ValuesOf(const ModelColumn& column, const BendingDirection& direction) {
    const ZPLR_ModelGeometrie& geometry = column.geometry;
    const ZPLRQuerschnitt& section = column.Section();
    if (direction.number == 1) {
        return {*geometry.endsXZ,   *geometry.endsYZ, section.GetSizeX(), section.GetEdgeDistanceX(),
                section.GetSizeY(), section.GetIy(),  geometry.lateralXZ};
    }
    return {*geometry.endsYZ,   *geometry.endsXZ, section.GetSizeY(), section.GetEdgeDistanceY(),
            section.GetSizeX(), section.GetIx(),  geometry.lateralYZ};
}

// Sections other than the rectangle fill only h and ay; the other members keep their defaults.
ModelSectionRecord SectionRecordOf(const ZPLRQuerschnitt& section) {
    if (const auto* rectangle = dynamic_cast<const ZPLRRechteck*>(&section)) {
        return {rectangle->barsX, rectangle->barsY, rectangle->b, rectangle->h, rectangle->edgeX, rectangle->edgeY};
    }
    return {.h = static_cast<float>(section.GetSizeY()), .ay = static_cast<float>(section.GetEdgeDistanceY())};
}

CreepNote CreepNoteOf(int creepStatus) {
    switch (creepStatus) {
        case slenderlib::kCreepAboveEulerLoad: return CreepNote::EulerLoadExceeded;
        case slenderlib::kCreepCapped: return CreepNote::LimitedToE2;
        case slenderlib::kCreepWithoutCompression: return CreepNote::NoCompression;
        case slenderlib::kCreepNotConsidered: return CreepNote::Negligible;
        default: return CreepNote::None;
    }
}

// The eccentricities come in metres, like the depth, and go out in mm. The flag smallE0 needs a
// second-order part as well: at a depth of 0.3 m, e0 = 20 mm sets it if e2 is above 0.001 mm in
// size, while e0 = 40 mm does not.
DesignMoment DesignMomentOf(float moment, const DirectionEccentricities& e, int creepStatus, double depth) {
    return {.Msd = moment,
            .e0 = Millimetres(e.e0),
            .ea = Millimetres(e.ea),
            .e2 = Millimetres(e.e2),
            .ec = Millimetres(e.ec),
            .creepNote = CreepNoteOf(creepStatus),
            .smallE0 = std::abs(e.e0) < 0.1 * depth && std::abs(Millimetres(e.e2)) > 0.001};
}

CriticalSlenderness CriticalSlendernessOf(double lambdaCrit) {
    if (lambdaCrit >= 0) return {.value = static_cast<float>(lambdaCrit)};
    // A negative value carries a status instead of a slenderness: -2 becomes the status numbered
    // 2.
    return {.status = static_cast<SlendernessStatus>(static_cast<int>(-lambdaCrit))};
}

// The slenderness from which a point counts as slender (EC2 4.3.5.3.5); fcd in N/mm².
float SlendernessLimit(double N, double Ac, double fcd) {
    // Compression is negative. Zero force or tension has no limit, and would lead to a division by
    // zero or the root of a negative number below.
    if (N > -1e-10) return kSlendernessNotExamined;
    // The factor 1000 turns N/mm² into kN/m². For Ac = 0.09 m² and fcd = 20 N/mm² the product is
    // 1800 kN: N = -300 gives 15 / sqrt(0.167) = 36.7, while N = -1000 gives 20.1 and is raised to
    // 25.
    return static_cast<float>(std::max(25.0, 15 / std::sqrt(-N / (Ac * fcd * 1000))));
}

// Of equal areas the later design stays, and with it the accidental situation.
bool UpdateGoverningRecord(ZPLR_ModelBewehrungII& governing, const ZPLR_ModelBewehrungII& candidate) {
    if (governing.As > candidate.As) return false;
    governing = candidate;
    return true;
}

}  // namespace

// Copies the long-term forces and sizes skipNone_ by the present case counts, so both must be
// final by now. The zeros in skipNone_ reach as far as the longer list and so serve either of
// them. The long-term forces are split by component because the library takes each as an array of
// its own.
SecondOrderPass::SecondOrderPass(const ModelColumn& column, ModelCaseLists& lists)
    : column_(column),
      lists_(lists),
      designers_{SectionDesigner(column, lists[0].factors), SectionDesigner(column, lists[1].factors)},
      sectionRecord_(SectionRecordOf(column.Section())),
      setBars_{std::vector<BarRecord>(column.Section().GetDesignBarCount()),
               std::vector<BarRecord>(column.Section().GetDesignBarCount())},
      skipNone_(static_cast<std::size_t>(std::max(lists[0].CaseCount(), lists[1].CaseCount()))) {
    for (const ModelPointForces& forces : column.longTermForces) {
        longTermN_.push_back(forces.N);
        longTermMy_.push_back(forces.My);
        longTermMx_.push_back(forces.Mx);
    }
}

RunStop SecondOrderPass::IterationStep(double AsPrev, int pass) {
    // Without the reset a larger area from an earlier pass would stay, and the iteration could
    // never see the steel decrease.
    for (ZPLR_ModelBewehrungII& record : records_) record.As = kNotDesigned;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        ModelCaseList& list = lists_[i];
        if (list.CaseCount() == 0) continue;
        // Both directions have to be finished before a point is designed, since they write to the
        // same designForces and one design may take both moments together.
        if (auto stop = AddSecondOrderMoments(list, kDirection1, AsPrev, pass)) return stop;
        if (auto stop = AddSecondOrderMoments(list, kDirection2, AsPrev, pass)) return stop;

        const SectionDesigner& designer = designers_[i];
        for (int caseIndex = 0; caseIndex < list.CaseCount(); ++caseIndex) {
            for (int point = 0; point < list.pointCount; ++point) {
                if (auto stop = DesignPoint(designer, {list, caseIndex, point})) return stop;
            }
        }
    }
    return std::nullopt;
}

// Handles all cases and points of a list in one library call for one direction. The material
// values are divided by the factors of this list, and the slenderness of the ends must already
// have been set by the run.
RunStop SecondOrderPass::AddSecondOrderMoments(ModelCaseList& list, const BendingDirection& direction, double AsPrev,
                                               int pass) {
    const ZPLR_ModelGeometrie& geometry = column_.geometry;
    const ZPLR_BerechnungsOption& options = column_.options;
    const auto [ends, otherEnds, depth, edgeDistance, width, I, canDeflect] = ValuesOf(column_, direction);
    const auto [gammaC, gammaS] = list.factors;
    ModelCaseList::DirectionArrays& arrays = list.*direction.arrays;

    const int climate = options.humidClimate ? slenderlib::kHumidClimate : slenderlib::kDryClimate;

    DesignStatusRecord status;
    double creepCoefficient = 0;
    MomentenII_Ordnung(list.CaseCount(), list.pointCount, list.forces.data(), direction.number,
                       // the system
                       geometry.columnLength, ends.beta, static_cast<int>(ends.GetTyp()), ends.GetBeamStiffnessA(),
                       ends.GetBeamStiffnessB(), ends.effectiveLength, otherEnds.effectiveLength, ends.nonSway ? 1 : 0,
                       skipNone_.data(), ends.slenderness, options.curvatureRule == CurvatureRule::Equation472 ? 1 : 0,
                       arrays.lambdaCrit.data(), arrays.laterallyLoaded.data(),
                       // the section and its materials
                       column_.Section().GetArea(), depth, edgeDistance, width,
                       static_cast<int>(column_.Section().GetTyp()), AsPrev, I, options.fck / gammaC,
                       options.Ecm / gammaC, options.fyk / gammaS, options.Es, column_.Alpha(), pass, &status,
                       // imperfection and creep
                       nullptr, geometry.structureHeight, geometry.verticalMembers, gammaC, longTermN_.data(),
                       LongTermMoments(direction).data(), climate, options.creepMode == CreepMode::ByUser ? 1 : 0,
                       options.creepValue, canDeflect ? 1 : 0,
                       // the results
                       arrays.creepStatus.data(), &creepCoefficient, list.eccentricities.data(),
                       arrays.minMomentFirst.data(), arrays.minMomentLast.data(), list.designForces.data());
    // The library reports its errors through the status, so this comes before the results are
    // looked at.
    if (status.errorNumber != 0) return RunOutcome::Failure(DesignStatusMessage(status));
    if (!AreFinite(list.designForces) || !AreFinite(list.eccentricities)) {
        return NotFiniteFailure(text::NotFiniteSecondOrder);
    }
    return std::nullopt;
}

// Once for both moments together, or once for each.
RunStop SecondOrderPass::DesignPoint(const SectionDesigner& designer, const Place& place) {
    const ZPLRQuerschnitt& section = column_.Section();
    // The bars of both sets lie in the shared buffers, which are used again for the next point, so
    // the pair must not be kept.
    DesignInputPair pair{{{.bars = setBars_[0].data()}, {.bars = setBars_[1].data()}}};

    const ModelCaseList& list = place.list;
    const int index = list.Index(place.caseIndex, place.point);
    // Gives the index of the last set to design: 0 for one design with both moments, 1 for one
    // design per moment. The moment flags are looked up by case, the forces by point.
    const int lastSet = inputs_for_dimensioning(list.momentFlagsA[place.caseIndex], list.momentFlagsB[place.caseIndex],
                                                static_cast<int>(section.GetTyp()), section.GetSizeX(),
                                                section.GetSizeY(), &list.forces[index], &list.designForces[index],
                                                &list.eccentricities[index], &sectionRecord_, &pair);

    // When there are two sets, set 0 stands for Mx and set 1 for My; a single set carries both.
    for (int k = 0; k <= lastSet; ++k) {
        const SectionDesign design = designer.Design(pair.sets[k]);
        if (design.stop) return design.stop;
        ZPLR_ModelBewehrungII record = RecordOf(place, pair.sets[k], design);
        // A uniaxial set says nothing about the creep or the minimum moment of the direction that it leaves out.
        const Carried carried{.aboutX = lastSet != 1 || k == 0, .aboutY = lastSet != 1 || k == 1};
        if (!carried.aboutY) record.aboutY.creepNote = CreepNote::None;
        if (!carried.aboutX) record.aboutX.creepNote = CreepNote::None;
        UpdateGoverningRecords(place, record, carried);
    }
    return std::nullopt;
}

const std::vector<double>& SecondOrderPass::LongTermMoments(const BendingDirection& direction) const {
    return direction.number == 1 ? longTermMy_ : longTermMx_;
}

// Takes the forces and eccentricities from the set that was designed, but the creep status and
// critical slenderness from the lists. Mx belongs to direction 2 and My to direction 1, so the
// values about x come from direction2 and those about y from direction1.
ZPLR_ModelBewehrungII SecondOrderPass::RecordOf(const Place& place, const DesignInputSet& set,
                                                const SectionDesign& design) const {
    const ModelCaseList& list = place.list;
    const ZPLRQuerschnitt& section = column_.Section();
    const int index = list.Index(place.caseIndex, place.point);

    ZPLR_ModelBewehrungII record;
    record.z = static_cast<float>(column_.heights[place.point]);
    record.combination = static_cast<std::int16_t>(list.runs[place.caseIndex].combination);
    record.variant = static_cast<std::int16_t>(list.runs[place.caseIndex].variant);
    record.Nsd = set.N;
    record.aboutX =
        DesignMomentOf(set.Mx, set.eccentricities.direction2, list.direction2.creepStatus[index], section.GetSizeY());
    record.aboutY =
        DesignMomentOf(set.My, set.eccentricities.direction1, list.direction1.creepStatus[index], section.GetSizeX());
    record.As = design.As;
    record.note = design.note;
    record.b = column_.IsCircle() ? kNoDimension : static_cast<float>(set.sizeX);
    record.h = column_.IsCircle() ? kNoDimension : static_cast<float>(set.sizeY);
    record.lambdaMax = SlendernessLimit(set.N, section.GetArea(), column_.options.fck / list.factors.gammaC);
    record.lambdaCritX = CriticalSlendernessOf(list.direction2.lambdaCrit[place.caseIndex]);
    record.lambdaCritY = CriticalSlendernessOf(list.direction1.lambdaCrit[place.caseIndex]);
    return record;
}

// Only the records of the two ends say whether the minimum moment was used, and only for a moment that the design took.
void SecondOrderPass::UpdateGoverningRecords(const Place& place, const ZPLR_ModelBewehrungII& record, Carried carried) {
    // The member pointer lets one lambda serve both ends, as head and foot differ in the array
    // that holds their flags.
    const auto updateEnd = [&](ZPLR_ModelBewehrungII& end, std::vector<int> ModelCaseList::DirectionArrays::*applied) {
        // The flags belong to the design that now holds the record, so they stay untouched when
        // the candidate loses.
        if (!UpdateGoverningRecord(end, record)) return;
        end.aboutX.minimumMoment = carried.aboutX && (place.list.direction2.*applied)[place.caseIndex] != 0;
        end.aboutY.minimumMoment = carried.aboutY && (place.list.direction1.*applied)[place.caseIndex] != 0;
    };
    UpdateGoverningRecord(records_[ZPLR_ModelErgebnisse::kExtreme], record);
    if (place.point == 0) {
        updateEnd(records_[ZPLR_ModelErgebnisse::kHead], &ModelCaseList::DirectionArrays::minMomentFirst);
    }
    if (place.point == place.list.pointCount - 1) {
        updateEnd(records_[ZPLR_ModelErgebnisse::kFoot], &ModelCaseList::DirectionArrays::minMomentLast);
    }
}

}  // namespace colapp
