/*
 * Stores and loads one second-order design and finds the first of its values that is no finite
 * number. Both ways of reading end in ReadPacked: Serialize takes the version and then asks for
 * every field, while old results call ReadPacked directly with their own minor. Reading follows
 * the writing order field by field, so a change on one side needs the same change on the other.
 */
#include "colapp/model/results/ZPLR_ModelBewehrungII.h"

#include <cmath>

#include "colapp/model/StoredVersion.h"
#include "colapp/model/results/StoredResults.h"

using namespace appframe;

namespace colapp {
namespace {

// The minor versions of the old results with which the fields were added.
constexpr int kSinceCreep = 2;
constexpr int kSinceDimensions = 3;
// ZPLR_ModelErgebnisse reads bare fields only below this minor; passing it to ReadPacked means
// that every field is present.
constexpr int kSinceCreepNotes = 4;

void WriteMoment(ArchiveWriter& archive, const DesignMoment& moment) {
    archive.WriteFloat(moment.Msd);
    archive.WriteFlag(moment.minimumMoment);
    for (float eccentricity : {moment.e0, moment.ea, moment.e2, moment.ec}) archive.WriteFloat(eccentricity);
    WriteCode(archive, moment.creepNote);
    archive.WriteFlag(moment.smallE0);
}

// Fields that came with a later minor are skipped without taking anything from the archive, and
// smallE0 stands after them. With minor 2, ec is read but creepNote is not, so the note stays None
// in a fresh design.
void ReadMoment(ArchiveReader& archive, int minor, DesignMoment& moment) {
    moment.Msd = archive.ReadFloat();
    moment.minimumMoment = archive.ReadFlag();
    moment.e0 = archive.ReadFloat();
    moment.ea = archive.ReadFloat();
    moment.e2 = archive.ReadFloat();
    if (minor >= kSinceCreep) moment.ec = archive.ReadFloat();
    if (minor >= kSinceCreepNotes) moment.creepNote = ReadCode(archive, CreepNote::NoCompression);
    moment.smallE0 = archive.ReadFlag();
}

struct NamedValue {
    const char* symbol;
    float value;
};

}  // namespace

const char* FirstNotFinite(const ZPLR_ModelBewehrungII& design) {
    const DesignMoment& x = design.aboutX;
    const DesignMoment& y = design.aboutY;
    const NamedValue values[] = {
        {"z", design.z},
        {"Nsd", design.Nsd},
        {"Msd_x", x.Msd},
        {"eo_x", x.e0},
        {"ea_x", x.ea},
        {"e2_x", x.e2},
        {"ec_x", x.ec},
        {"Msd_y", y.Msd},
        {"eo_y", y.e0},
        {"ea_y", y.ea},
        {"e2_y", y.e2},
        {"ec_y", y.ec},
        {"As", design.As},
        {"b", design.b},
        {"h", design.h},
        {"Lambda_max", design.lambdaMax},
        {"Lambda_crit_x", design.lambdaCritX.value},
        {"Lambda_crit_y", design.lambdaCritY.value},
    };
    // The first hit in stored order wins: with both Nsd and h infinite, the result is "Nsd". The
    // symbols are string literals, so the pointer outlives the local table.
    for (const NamedValue& named : values) {
        if (!std::isfinite(named.value)) return named.symbol;
    }
    return nullptr;
}

void ZPLR_ModelBewehrungII::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    archive.WriteFloat(z);
    archive.WriteInt16(combination);
    archive.WriteInt16(variant);
    archive.WriteFloat(Nsd);
    WriteMoment(archive, aboutX);
    WriteMoment(archive, aboutY);
    archive.WriteFloat(As);
    WriteCode(archive, note);
    archive.WriteFloat(b);
    archive.WriteFloat(h);
    archive.WriteFloat(lambdaMax);
    for (const CriticalSlenderness& limit : {lambdaCritX, lambdaCritY}) {
        archive.WriteFloat(limit.value);
        WriteCode(archive, limit.status);
    }
}

void ZPLR_ModelBewehrungII::Serialize(ArchiveReader& archive) {
    // The version must be taken from the archive to reach z, though its value is not used.
    archive.ReadVersion();
    ReadPacked(archive, kSinceCreepNotes);
}

void ZPLR_ModelBewehrungII::ReadPacked(ArchiveReader& archive, int minor) {
    z = archive.ReadFloat();
    combination = archive.ReadInt16();
    variant = archive.ReadInt16();
    Nsd = archive.ReadFloat();
    ReadMoment(archive, minor, aboutX);
    ReadMoment(archive, minor, aboutY);
    As = archive.ReadFloat();
    note = ReadCode(archive, ReinforcementNote::MaximumExceeded);
    // Without them, b and h of a fresh design stay 0, which counts as not given.
    if (minor >= kSinceDimensions) {
        b = archive.ReadFloat();
        h = archive.ReadFloat();
    }
    lambdaMax = archive.ReadFloat();
    for (CriticalSlenderness* limit : {&lambdaCritX, &lambdaCritY}) {
        limit->value = archive.ReadFloat();
        limit->status = ReadCode(archive, SlendernessStatus::TooLittleCompression);
    }
}

}  // namespace colapp
