/*
 * Keeps a column's results point by point over one or more kernel runs: the smallest and largest
 * value of each quantity and the largest reinforcement, each with the combination and variant that
 * gave it. InitFromKernel overwrites everything with one run and so comes first; UpdateMaxima and
 * UpdateMinima then widen the extremes by further runs, and ClearSmallValues removes rounding
 * noise after the last of them. KernelRun translates the kernel's tables into the kept form. One
 * table of quantities drives filling, clearing, storing and checking, so these steps cover the
 * same quantities in the same order.
 */
#include "colapp/model/results/ZPLR_Ergebnisse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "appframe/core/Format.h"
#include "colapp/model/StoredVersion.h"
#include "colapp/model/results/SmallValues.h"
#include "colapp/model/results/StoredResults.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

using namespace appframe;

namespace colapp {
namespace {

using Results = ZPLR_Ergebnisse;
using Block = ColumnKernelBlock;

// The kernel's point tables hold the first order in their first half and the second order in their second.
enum Half { kFirstHalf = 0, kSecondHalf = 1 };

// The small value is compared after the conversion and is therefore in the kept unit, not in the
// kernel's.
struct Unit {
    float perKernelUnit;
    float smallValue;
};
constexpr Unit kForce{1, kSmallForce};
// The kernel gives deflections in m and they are kept in mm: 0.0123 becomes 12.3.
constexpr Unit kDeflection{1000, kSmallLength};

// A row ties a pair of result arrays to the kernel table, and the half of it, that fills them. The
// order of the rows is part of the file format, so moving one would make existing files read into
// the wrong arrays.
struct Quantity {
    ExtremeValues Results::*minimum;
    ExtremeValues Results::*maximum;
    float (Block::*source)[colsolver::kMaxResults];
    Half half;
    Unit unit;
    const char* symbol;  // as the printout names it
    // What a run without creep gives instead: the kernel leaves the creep tables as an earlier run wrote them.
    float (Block::*withoutCreep)[colsolver::kMaxResults] = nullptr;
};

// In stored order.
constexpr Quantity kQuantities[] = {
    {&Results::minN_I, &Results::maxN_I, &Block::resN, kFirstHalf, kForce, "N_I"},
    {&Results::minMx_I, &Results::maxMx_I, &Block::resMx, kFirstHalf, kForce, "Mx_I"},
    {&Results::minMy_I, &Results::maxMy_I, &Block::resMy, kFirstHalf, kForce, "My_I"},
    {&Results::minQx_I, &Results::maxQx_I, &Block::resQx, kFirstHalf, kForce, "Qx_I"},
    {&Results::minQy_I, &Results::maxQy_I, &Block::resQy, kFirstHalf, kForce, "Qy_I"},
    {&Results::minN_II, &Results::maxN_II, &Block::resN, kSecondHalf, kForce, "N_II"},
    {&Results::minMx_II, &Results::maxMx_II, &Block::resMx, kSecondHalf, kForce, "Mx_II"},
    {&Results::minMy_II, &Results::maxMy_II, &Block::resMy, kSecondHalf, kForce, "My_II"},
    {&Results::minQx_II, &Results::maxQx_II, &Block::resQx, kSecondHalf, kForce, "Qx_II"},
    {&Results::minQy_II, &Results::maxQy_II, &Block::resQy, kSecondHalf, kForce, "Qy_II"},
    {&Results::minWx_I, &Results::maxWx_I, &Block::resWx, kFirstHalf, kDeflection, "Wx_I"},
    {&Results::minWy_I, &Results::maxWy_I, &Block::resWy, kFirstHalf, kDeflection, "Wy_I"},
    {&Results::minWx_II, &Results::maxWx_II, &Block::resWx, kSecondHalf, kDeflection, "Wx_II"},
    {&Results::minWy_II, &Results::maxWy_II, &Block::resWy, kSecondHalf, kDeflection, "Wy_II"},
    {&Results::minWvx, &Results::maxWvx, &Block::resWvx, kFirstHalf, kDeflection, "Wvx"},
    {&Results::minWvy, &Results::maxWvy, &Block::resWvy, kFirstHalf, kDeflection, "Wvy"},
    {&Results::minWkx, &Results::maxWkx, &Block::resWkx, kFirstHalf, kDeflection, "Wkx", &Block::resWvx},
    {&Results::minWky, &Results::maxWky, &Block::resWky, kFirstHalf, kDeflection, "Wky", &Block::resWvy},
};

// One run's results in the form in which they are kept.
class KernelRun {
public:
    // The block is referred to and not copied. It must outlive this object and must not be filled
    // by another run while values are taken from it.
    KernelRun(const Block& block, int pointCount, int combination, int variant)
        : block_(block),
          pointCount_(pointCount),
          combination_(static_cast<std::int16_t>(combination)),
          variant_(static_cast<std::int16_t>(variant)) {}

    // Only Wkx and Wky name a substitute: without creep they repeat Wvx and Wvy of the same run.
    // The other quantities read their own table in either case.
    ZPLR_ExtremeValue Value(const Quantity& quantity, int point) const {
        // Without creep the pre-deformation is the imperfection alone.
        const auto source =
            block_.creepConsidered == 0 && quantity.withoutCreep != nullptr ? quantity.withoutCreep : quantity.source;
        const float value = (block_.*source)[Index(point, quantity.half)];
        return {value * quantity.unit.perKernelUnit, combination_, variant_};
    }

    ZPLR_BewehrungI FirstOrderReinforcement(int point) const { return Reinforcement(point, kFirstHalf); }

    // The strains and the axis angle are read at the point itself, without the offset to the
    // second half that the area and its code need.
    ZPLR_BewehrungII SecondOrderReinforcement(int point) const {
        return {Reinforcement(point, kSecondHalf), block_.resEpsS[point], block_.resEpsC[point],
                block_.resAxisAngle[point]};
    }

private:
    // The second half starts right behind the points of the first and not at a fixed place: with
    // 20 points, point 3 of the second order stands at index 23. The point count must therefore be
    // that of the run that filled the block.
    int Index(int point, Half half) const { return half * pointCount_ + point; }

    ZPLR_BewehrungI Reinforcement(int point, Half half) const {
        // Segments and sections are numbered from 1 in the block while its tables start at 0,
        // hence the two subtractions. The point's segment must be at least 1.
        const int section = block_.segmentSection[block_.pointSegment[point] - 1];
        // A point that was not designed is marked by a huge negative ratio.
        const double ratio = std::max(block_.resReinfRatio[Index(point, half)], 0.0f);
        // A section of 0.16 m² with a ratio of 1.5 % gives 0.16 * 1.5 * 100 = 24 cm².
        const double area = block_.sectionArea[section - 1] * ratio * 100;  // m² and % to cm²
        return {static_cast<float>(area), block_.pointReinfCode[Index(point, half)], combination_, variant_};
    }

    const Block& block_;
    int pointCount_;
    std::int16_t combination_;
    std::int16_t variant_;
};

// The values of a point's second-order record beside its area, which must be finite numbers, in stored order.
struct StrainValue {
    float ZPLR_BewehrungII::*value;
    const char* symbol;  // as the printout names it
};
// The reader and IsFinite go through this table, but the writer names the three members itself. A
// change of their order or number has to be made in both places.
constexpr StrainValue kStrainValues[] = {
    {&ZPLR_BewehrungII::epsS, "EpsS"}, {&ZPLR_BewehrungII::epsC, "EpsB"}, {&ZPLR_BewehrungII::axisAngle, "Phi"}};

template <class Record>
void KeepLargerArea(Record& kept, const Record& candidate) {
    // The whole record is replaced, so the code, the strains, the combination and the variant
    // belong to the run that gave the area. Where two runs need the same area, the earlier one
    // stays.
    if (candidate.area > kept.area) kept = candidate;
}

void WriteReinforcement(ArchiveWriter& archive, const ZPLR_BewehrungI& record) {
    archive.WriteFloat(record.area);
    archive.WriteInt16(record.minimumCode);
    archive.WriteInt16(record.combination);
    archive.WriteInt16(record.variant);
    // The area and three 2-byte numbers make 10 bytes; the padding brings the record to 12.
    WritePadding(archive);
}

// The reason why a value of a point's reinforcement record is damage.
auto NotFinite(const char* symbol, int point) {
    // Returns a function, so that the text is formatted only when a value is refused. Points are
    // indexed from 0 but named from 1.
    return [symbol, point] { return Format(text::StoredResultNotFinite, symbol, point + 1); };
}

void ReadReinforcement(ArchiveReader& archive, ClassVersion version, int point, const char* symbol,
                       ZPLR_BewehrungI& record) {
    // Older files hold minus infinity for a point that was not designed, which needs no steel; any other value that is
    // no number is damage.
    const float area = archive.ReadFloat();
    // NaN is unequal to everything, minus infinity included, so it is refused here just as plus
    // infinity is.
    if (!std::isfinite(area) && area != -std::numeric_limits<float>::infinity()) {
        archive.Require(false, NotFinite(symbol, point)());
    }
    // Turns the minus infinity of a point that was not designed into 0, the same area that
    // KernelRun gives such a point. A negative area becomes 0 as well.
    record.area = std::max(area, 0.0f);
    record.minimumCode = archive.ReadInt16();
    record.combination = archive.ReadInt16();
    record.variant = archive.ReadInt16();
    SkipPadding(archive, version);
}

}  // namespace

// Gives every array one entry for each point. The loops below index all of them with the same
// point number, so their lengths must stay equal.
ZPLR_Ergebnisse::ZPLR_Ergebnisse(int pointCount)
    : pointSegment(pointCount), pointSubSegment(pointCount), reinfI(pointCount), reinfII(pointCount) {
    for (const Quantity& quantity : kQuantities) {
        (this->*quantity.minimum).resize(pointCount);
        (this->*quantity.maximum).resize(pointCount);
    }
}

// Starts over from this run, with the minimum and the maximum of each quantity equal. The object
// must have been built with the point count of the run, since the arrays are not resized here.
void ZPLR_Ergebnisse::InitFromKernel(const ColumnKernelBlock& block, int combination, int variant) {
    multiRun = false;
    const KernelRun run(block, GetPointCount(), combination, variant);
    for (int point = 0; point < GetPointCount(); ++point) {
        pointSegment[point] = block.pointSegment[point];
        // One number carries two facts: a sub-number of 3 is kept as 3, or as -3 where the point
        // is marked as lying at the bottom.
        pointSubSegment[point] =
            static_cast<std::int16_t>(block.pointSub[point] * (block.pointAtBottom[point] != 0 ? -1 : 1));
        for (const Quantity& quantity : kQuantities) {
            (this->*quantity.minimum)[point] = (this->*quantity.maximum)[point] = run.Value(quantity, point);
        }
        reinfI[point] = run.FirstOrderReinforcement(point);
        reinfII[point] = run.SecondOrderReinforcement(point);
    }
}

// The segments of the points are left as InitFromKernel set them, so the run must have the same
// points. The reinforcement is compared here and not in UpdateMinima, because only its largest
// area is kept.
void ZPLR_Ergebnisse::UpdateMaxima(const ColumnKernelBlock& block, int combination, int variant) {
    // Set even when the run changes no extreme; results without points keep false.
    multiRun = GetPointCount() > 0;
    const KernelRun run(block, GetPointCount(), combination, variant);
    for (int point = 0; point < GetPointCount(); ++point) {
        for (const Quantity& quantity : kQuantities) {
            (this->*quantity.maximum)[point].KeepLarger(run.Value(quantity, point));
        }
        KeepLargerArea(reinfI[point], run.FirstOrderReinforcement(point));
        KeepLargerArea(reinfII[point], run.SecondOrderReinforcement(point));
    }
}

// Independent of UpdateMaxima: a run that should count for both extremes has to be passed to both
// methods.
void ZPLR_Ergebnisse::UpdateMinima(const ColumnKernelBlock& block, int combination, int variant) {
    multiRun = GetPointCount() > 0;
    const KernelRun run(block, GetPointCount(), combination, variant);
    for (int point = 0; point < GetPointCount(); ++point) {
        for (const Quantity& quantity : kQuantities) {
            (this->*quantity.minimum)[point].KeepSmaller(run.Value(quantity, point));
        }
    }
}

// Must follow the last update, because a cleared extreme would enter later comparisons as 0. A
// moment of -0.005 kNm becomes 0 while one of 0.01 stays. The combination and variant of a cleared
// value are kept.
void ZPLR_Ergebnisse::ClearSmallValues() {
    for (const Quantity& quantity : kQuantities) {
        ClearIfBelow(this->*quantity.minimum, quantity.unit.smallValue);
        ClearIfBelow(this->*quantity.maximum, quantity.unit.smallValue);
    }
    for (ZPLR_BewehrungI& record : reinfI) ClearIfBelow(record.area, kSmallForce);
    for (ZPLR_BewehrungII& record : reinfII) {
        ClearIfBelow(record.area, kSmallForce);
        ClearIfBelow(record.axisAngle, kSmallForce);
        ClearIfBelow(record.epsS, kSmallStrain);
        ClearIfBelow(record.epsC, kSmallStrain);
    }
}

// Only the point count at the head tells the reader how long the arrays are. Each array is written
// whole before the next, so the values of one point do not lie together.
void ZPLR_Ergebnisse::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    archive.WriteInt16(static_cast<std::int16_t>(GetPointCount()));
    archive.WriteFlag(multiRun);
    for (std::int16_t segment : pointSegment) archive.WriteInt16(segment);
    for (std::int16_t subSegment : pointSubSegment) archive.WriteInt16(subSegment);
    for (const Quantity& quantity : kQuantities) {
        WriteExtremeValues(archive, this->*quantity.minimum);
        WriteExtremeValues(archive, this->*quantity.maximum);
    }
    for (const ZPLR_BewehrungI& record : reinfI) WriteReinforcement(archive, record);
    for (const ZPLR_BewehrungII& record : reinfII) {
        WriteReinforcement(archive, record);
        archive.WriteFloat(record.epsS);
        archive.WriteFloat(record.epsC);
        archive.WriteFloat(record.axisAngle);
    }
}

void ZPLR_Ergebnisse::Serialize(ArchiveReader& archive) {
    const ClassVersion version = archive.ReadVersion();
    *this = ZPLR_Ergebnisse(ReadPointCount(archive));
    // The assignment above replaced the whole object and gave the arrays their stored length, so
    // nothing may be read into a member before it.
    multiRun = archive.ReadFlag();
    for (std::int16_t& segment : pointSegment) {
        segment = archive.ReadInt16();
        archive.Require(segment >= 0 && segment <= colsolver::kMaxSegments,
                        "Ein Ergebnispunkt liegt außerhalb der Stütze.");
    }
    // Negative numbers are valid here, since the sign marks a point at the bottom; a check against
    // 0 would refuse good files.
    for (std::int16_t& subSegment : pointSubSegment) subSegment = archive.ReadInt16();
    for (const Quantity& quantity : kQuantities) {
        ReadExtremeValues(archive, this->*quantity.minimum, std::string("min. ") + quantity.symbol);
        ReadExtremeValues(archive, this->*quantity.maximum, std::string("max. ") + quantity.symbol);
    }
    // The first-order records of all points precede those of the second order, so this loop cannot
    // be merged with the next.
    for (int point = 0; point < GetPointCount(); ++point) {
        ReadReinforcement(archive, version, point, "As_I", reinfI[point]);
    }
    for (int point = 0; point < GetPointCount(); ++point) {
        ZPLR_BewehrungII& record = reinfII[point];
        // Fills the part that the second-order record shares with the first-order one; its own
        // three values follow directly in the file.
        ReadReinforcement(archive, version, point, "As_II", record);
        for (const StrainValue& strain : kStrainValues) {
            record.*strain.value = ReadFiniteResult(archive, NotFinite(strain.symbol, point));
        }
    }
}

// Applies the reader's demand for finite numbers to results in memory. It is stricter in one case:
// an area of minus infinity, which the reader accepts and turns into 0, fails here. Results
// without points pass, because all_of holds for an empty range.
bool IsFinite(const ZPLR_Ergebnisse& results) {
    const auto quantityFinite = [&](const Quantity& quantity) {
        return AreFinite(results.*quantity.minimum) && AreFinite(results.*quantity.maximum);
    };
    const auto areaFinite = [](const ZPLR_BewehrungI& record) { return std::isfinite(record.area); };
    const auto strainsFinite = [&](const ZPLR_BewehrungII& record) {
        const auto finite = [&](const StrainValue& strain) { return std::isfinite(record.*strain.value); };
        return areaFinite(record) && std::ranges::all_of(kStrainValues, finite);
    };
    return std::ranges::all_of(kQuantities, quantityFinite) && std::ranges::all_of(results.reinfI, areaFinite) &&
           std::ranges::all_of(results.reinfII, strainsFinite);
}

}  // namespace colapp
