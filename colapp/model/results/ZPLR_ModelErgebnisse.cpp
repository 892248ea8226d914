/*
 * Saves, loads, checks and tidies the results of the model-column method. The table kPointArrays
 * drives the sizing, clearing, checking, writing and reading of the envelopes, so its order is
 * part of the stored format. Loading starts from a fresh object of the stored point count and
 * reads the run flags before or after the point data, depending on the format.
 * ZPLR_ModelBewehrungII reads and writes its own fields, but the finite check on loaded designs is
 * made here.
 */
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "appframe/core/Format.h"
#include "colapp/model/StoredVersion.h"
#include "colapp/model/results/SmallValues.h"
#include "colapp/model/results/StoredResults.h"
#include "colapp/model/results/ZPLR_Ergebnisse.h"
#include "resources/colinput/Model.h"

using namespace appframe;

namespace colapp {
namespace {

using Results = ZPLR_ModelErgebnisse;

// The minor versions of the old format with which its items were added.
constexpr int kSinceBucklingCheck = 1;
constexpr int kSinceCreepWarnings = 3;
// From this minor on, a buckling design is an object with its own version; below it, the bare
// fields stand in the results and go through ReadPacked.
constexpr int kSinceDesignObjects = 4;  // and the minimum-moment flags

struct PointArray {
    ExtremeValues Results::*values;
    float smallValue;
    const char* label;  // as the printout names it
};

// In stored order.
constexpr PointArray kPointArrays[] = {
    {&Results::minN_I, kSmallForce, "min. N_I"},     {&Results::maxN_I, kSmallForce, "max. N_I"},
    {&Results::minMx_I, kSmallForce, "min. Mx_I"},   {&Results::maxMx_I, kSmallForce, "max. Mx_I"},
    {&Results::minMy_I, kSmallForce, "min. My_I"},   {&Results::maxMy_I, kSmallForce, "max. My_I"},
    {&Results::minN_II, kSmallForce, "min. N_II"},   {&Results::maxN_II, kSmallForce, "max. N_II"},
    {&Results::minMx_II, kSmallForce, "min. Mx_II"}, {&Results::maxMx_II, kSmallForce, "max. Mx_II"},
    {&Results::minMy_II, kSmallForce, "min. My_II"}, {&Results::maxMy_II, kSmallForce, "max. My_II"},
    {&Results::minEoX, kSmallLength, "min. eo_x"},   {&Results::maxEoX, kSmallLength, "max. eo_x"},
    {&Results::minE2X, kSmallLength, "min. e2_x"},   {&Results::maxE2X, kSmallLength, "max. e2_x"},
    {&Results::minEoY, kSmallLength, "min. eo_y"},   {&Results::maxEoY, kSmallLength, "max. eo_y"},
    {&Results::minE2Y, kSmallLength, "min. e2_y"},   {&Results::maxE2Y, kSmallLength, "max. e2_y"},
};

// The values of a regular design, which must be finite numbers, in stored order: z before the design's combination and
// variant, the others after them.
struct RegularDesignValue {
    float ZPLR_RegularDesignValue::*value;
    const char* symbol;  // as the printout names it
};
constexpr RegularDesignValue kRegularDesignValues[] = {
    {&ZPLR_RegularDesignValue::z, "z"},         {&ZPLR_RegularDesignValue::Nsd, "Nsd"},
    {&ZPLR_RegularDesignValue::Msd_x, "Msd_x"}, {&ZPLR_RegularDesignValue::Msd_y, "Msd_y"},
    {&ZPLR_RegularDesignValue::As, "As"},
};

// The places of the three designs, in the order of Location.
constexpr TextId kPlaces[] = {text::AtColumnHead, text::AtExtremePoint, text::AtColumnFoot};

// The area is held in m² but judged in cm²: 0.0002 m² is compared as 2 cm². The -1 of a location
// that was not designed has a size of 10000 cm² here and so is kept.
void ClearSmallArea(float& squareMetres) {
    if (std::abs(squareMetres * 10000) < kSmallForce) squareMetres = 0;
}

void ClearSmallParts(DesignMoment& moment) {
    ClearIfBelow(moment.Msd, kSmallForce);
    for (float* value : {&moment.e0, &moment.ea, &moment.e2, &moment.ec}) ClearIfBelow(*value, kSmallLength);
}

void WriteFlags(ArchiveWriter& archive, const MinimumMomentFlags& flags) {
    for (bool flag : {flags.minAtHead, flags.minAtFoot, flags.maxAtHead, flags.maxAtFoot}) archive.WriteFlag(flag);
}

void ReadFlags(ArchiveReader& archive, MinimumMomentFlags& flags) {
    for (bool* flag : {&flags.minAtHead, &flags.minAtFoot, &flags.maxAtHead, &flags.maxAtFoot}) {
        *flag = archive.ReadFlag();
    }
}

void WriteRegularDesign(ArchiveWriter& archive, const ZPLR_RegularDesignValue& design) {
    archive.WriteFloat(design.z);
    archive.WriteInt16(design.combination);
    archive.WriteInt16(design.variant);
    // Nsd to As must keep the order of kRegularDesignValues after its first entry, because
    // ReadRegularDesign walks that table. That entry has to stay z, which is read on its own
    // before the combination and variant.
    for (float value : {design.Nsd, design.Msd_x, design.Msd_y, design.As}) archive.WriteFloat(value);
    WriteCode(archive, design.note);
    WritePadding(archive);
}

void ReadRegularDesign(ArchiveReader& archive, ClassVersion version, TextId place, ZPLR_RegularDesignValue& design) {
    const auto read = [&](const RegularDesignValue& value) {
        design.*value.value = ReadFiniteResult(
            archive, [&] { return Format(text::RegularDesignNotFinite, value.symbol, LoadText(place)); });
    };
    const std::span values(kRegularDesignValues);
    read(values.front());
    design.combination = archive.ReadInt16();
    design.variant = archive.ReadInt16();
    for (const RegularDesignValue& value : values.subspan(1)) read(value);
    design.note = ReadCode(archive, ReinforcementNote::MaximumExceeded);
    SkipPadding(archive, version);
}

// The current format holds every item; before major 1 the minor had no meaning.
int EffectiveMinor(ClassVersion version) {
    // Major 1 with minor 3 gives 3, so creep warnings are read but designs are still bare fields;
    // major 0 with minor 3 gives 0, and no optional item is read.
    if (!IsOldFormat(version)) return kSinceDesignObjects;
    return version.major > 0 ? version.minor : 0;
}

// Flags that the stored minor lacks keep the defaults of the fresh object: bucklingCheck stays
// true, and neither creep warning is set.
void ReadRunFlags(ArchiveReader& archive, int minor, Results& results) {
    if (minor >= kSinceBucklingCheck) results.bucklingCheck = archive.ReadFlag();
    if (minor >= kSinceCreepWarnings) {
        results.ecWarningX = archive.ReadFlag();
        results.ecWarningY = archive.ReadFlag();
    }
}

void ReadPointsAndDesigns(ArchiveReader& archive, ClassVersion version, Results& results) {
    const int minor = EffectiveMinor(version);
    for (std::size_t point = 0; point < results.pointZ.size(); ++point) {
        results.pointZ[point] = archive.ReadDouble();
        // Tested first so that the message is formatted only for a bad value. It counts points
        // from 1: the entry at index 0 is named as point 1.
        if (!std::isfinite(results.pointZ[point])) {
            archive.Require(false, Format(text::StoredResultNotFinite, "z", static_cast<int>(point) + 1));
        }
    }
    for (const PointArray& array : kPointArrays) ReadExtremeValues(archive, results.*array.values, array.label);
    if (minor >= kSinceDesignObjects) {
        ReadFlags(archive, results.eoXMinimumMoment);
        ReadFlags(archive, results.eoYMinimumMoment);
    }
    for (int at = 0; at < Results::kLocationCount; ++at) {
        ReadRegularDesign(archive, version, kPlaces[at], results.regularDesign[at]);
    }
    for (int at = 0; at < Results::kLocationCount; ++at) {
        ZPLR_ModelBewehrungII& design = results.bucklingDesign[at];
        if (minor >= kSinceDesignObjects) {
            design = *archive.ReadRequiredObject<ZPLR_ModelBewehrungII>();
        } else {
            design.ReadPacked(archive, minor);
        }
        // Both ways of reading a design take plain floats, so the check follows here, where the
        // location is known for the message.
        if (const char* symbol = FirstNotFinite(design)) {
            archive.Require(false, Format(text::BucklingCheckNotFinite, symbol, LoadText(kPlaces[at])));
        }
    }
}

}  // namespace

// Shares its table with ReadRegularDesign, so both look at the same values under the same symbols.
// An As of -1, not designed, is finite and passes.
const char* FirstNotFinite(const ZPLR_RegularDesignValue& design) {
    for (const RegularDesignValue& value : kRegularDesignValues) {
        if (!std::isfinite(design.*value.value)) return value.symbol;
    }
    return nullptr;
}

// The designs are tested even when there are no points, while empty arrays pass. The generic
// lambda lets each design type pick its own FirstNotFinite.
bool IsFinite(const ZPLR_ModelErgebnisse& results) {
    const auto designed = [](const auto& design) { return FirstNotFinite(design) == nullptr; };
    return std::ranges::all_of(results.pointZ, [](double z) { return std::isfinite(z); }) &&
           std::ranges::all_of(kPointArrays,
                               [&](const PointArray& array) { return AreFinite(results.*array.values); }) &&
           std::ranges::all_of(results.regularDesign, designed) &&
           std::ranges::all_of(results.bucklingDesign, designed);
}

// Gives the envelopes the length of pointZ, each entry with combination 0, the mark for never
// computed. The designs do not depend on the count and keep their defaults.
ZPLR_ModelErgebnisse::ZPLR_ModelErgebnisse(int pointCount) : pointZ(pointCount) {
    for (const PointArray& array : kPointArrays) (this->*array.values).resize(pointCount);
}

// Positions, section sizes and slendernesses are left alone. Where both areas at a location become
// 0, ShowsBucklingCheck finds a difference of 0 and stays with the regular design.
void ZPLR_ModelErgebnisse::ClearSmallValues() {
    for (const PointArray& array : kPointArrays) ClearIfBelow(this->*array.values, array.smallValue);
    for (ZPLR_RegularDesignValue& design : regularDesign) {
        for (float* value : {&design.Nsd, &design.Msd_x, &design.Msd_y}) ClearIfBelow(*value, kSmallForce);
        ClearSmallArea(design.As);
    }
    for (ZPLR_ModelBewehrungII& design : bucklingDesign) {
        ClearIfBelow(design.Nsd, kSmallForce);
        ClearSmallParts(design.aboutX);
        ClearSmallParts(design.aboutY);
        ClearSmallArea(design.As);
    }
}

void ZPLR_ModelErgebnisse::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    archive.WriteInt16(static_cast<std::int16_t>(GetPointCount()));
    for (bool flag : {multiRun, bucklingCheck, ecWarningX, ecWarningY}) archive.WriteFlag(flag);
    // Without points, the designs and minimum-moment flags are left out as well; the reader makes
    // the same test and leaves them at their defaults.
    if (pointZ.empty()) return;

    for (double z : pointZ) archive.WriteDouble(z);
    for (const PointArray& array : kPointArrays) WriteExtremeValues(archive, this->*array.values);
    WriteFlags(archive, eoXMinimumMoment);
    WriteFlags(archive, eoYMinimumMoment);
    for (const ZPLR_RegularDesignValue& design : regularDesign) WriteRegularDesign(archive, design);
    for (const ZPLR_ModelBewehrungII& design : bucklingDesign) archive.WriteObject(&design);
}

void ZPLR_ModelErgebnisse::Serialize(ArchiveReader& archive) {
    const ClassVersion version = archive.ReadVersion();
    *this = ZPLR_ModelErgebnisse(ReadPointCount(archive));
    multiRun = archive.ReadFlag();
    // The current format has the run flags directly after multiRun, the old one after everything
    // else, so just one of the two calls runs. For an old file of major 1, minor 1, the later call
    // takes bucklingCheck alone.
    if (!IsOldFormat(version)) ReadRunFlags(archive, EffectiveMinor(version), *this);
    if (!pointZ.empty()) ReadPointsAndDesigns(archive, version, *this);
    if (IsOldFormat(version)) ReadRunFlags(archive, EffectiveMinor(version), *this);
}

// ZPLR_ModelBewehrungII is listed too because the buckling designs are stored as objects of their
// own.
void RegisterResultClasses(ClassRegistry& registry) {
    registry.Add<ZPLR_Ergebnisse, ZPLR_ModelErgebnisse, ZPLR_ModelBewehrungII>();
}

}  // namespace colapp
