/*
 * Holds the single straight member of the model-column method, fills the kernel block from it and
 * derives its imperfection. FillKernelBlock leads the way: it divides the length, writes segments
 * and section, lets the end conditions compute for both planes, and takes end springs and
 * eccentricities from them. The section normally belongs to a store and is only pointed to. After
 * an old document is read, the column may own it until HandSectionTo passes it on. Three readers
 * cover the stored forms, and all end in the same check of the length.
 */
#include "colapp/model/system/ZPLR_ModelGeometrie.h"

#include <algorithm>
#include <cmath>

#include "appframe/core/Format.h"
#include "codeparam/codeparam.h"
#include "colapp/model/ObjectList.h"
#include "colapp/model/StoredVersion.h"
#include "colapp/model/sections/SectionLimits.h"
#include "colapp/model/system/SystemLimits.h"
#include "colapp/model/system/ZPLR_Auflagers.h"
#include "colapp/model/system/ZPLR_Geometrie.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

namespace colapp {

using namespace appframe;

namespace {

constexpr int kMaxDivisionCount = colsolver::kMaxSegments * colsolver::kMaxDivisions;
// At this height the formula in ComputeImperfection gives 1 / (100 * 0.01) = 1. Smaller heights
// keep that value, so there is no jump and a height of 0 is never divided by.
constexpr double kNegligibleHeight = 0.0001;

}  // namespace

// Both end conditions exist from the start, because the other methods use them without a test for
// null.
ZPLR_ModelGeometrie::ZPLR_ModelGeometrie()
    : endsXZ(std::make_unique<ZPLR_ModelLagerungKonFrei>()), endsYZ(std::make_unique<ZPLR_ModelLagerungKonFrei>()) {}

// The end conditions are null until the assignment clones them.
ZPLR_ModelGeometrie::ZPLR_ModelGeometrie(const ZPLR_ModelGeometrie& other) : Storable(other) { *this = other; }

// The target keeps its own derived values until its next FillKernelBlock. carriedSection_ stays
// with the other column, so a copy made before HandSectionTo points to a section which that column
// owns.
ZPLR_ModelGeometrie& ZPLR_ModelGeometrie::operator=(const ZPLR_ModelGeometrie& other) {
    if (this == &other) return *this;
    section = other.section;
    endsXZ = other.endsXZ->Clone();
    endsYZ = other.endsYZ->Clone();
    structureHeight = other.structureHeight;
    verticalMembers = other.verticalMembers;
    columnLength = other.columnLength;
    lateralXZ = other.lateralXZ;
    lateralYZ = other.lateralYZ;
    return *this;
}

// Kind and name are read from the present section before the pointer changes. If the other store
// has no match, the column is left without a section and FillKernelBlock reports MissingSection.
void ZPLR_ModelGeometrie::BindSection(SCrossSections& sections) {
    if (section) section = sections.Find(section->GetTyp(), section->GetName());
}

void ZPLR_ModelGeometrie::RecomputeBetas(double Ecm) {
    if (!section) return;
    // Deflection in x bends about the y axis, so XZ goes with Iy and YZ with Ix. Swapping them
    // shows only in sections whose two values differ.
    if (!endsXZ->betaByUser) endsXZ->beta = endsXZ->ComputeBeta(columnLength, Ecm, section->GetIy());
    if (!endsYZ->betaByUser) endsYZ->beta = endsYZ->ComputeBeta(columnLength, Ecm, section->GetIx());
}

FillOutcome ZPLR_ModelGeometrie::FillKernelBlock(ColumnKernelBlock& block, int divisionCount) {
    // Both tests come before the first write, so a refused column leaves the block and the derived
    // values as they were.
    if (divisionCount < 1 || divisionCount > kMaxDivisionCount) return FillOutcome::BadDivisionCount;
    if (!section || !section->FitsModelColumn()) return FillOutcome::MissingSection;

    // Sets kernelSegmentCount, which FillSegments needs for its rows and FillEndSupports to find
    // the foot.
    Subdivide(divisionCount);
    FillSegments(block);
    block.sectionCount = 1;
    // The number must match the 1 that FillSegments writes in each row. It is set in the store's
    // own section, so a number given for the general method is lost and must be assigned again
    // before that method fills its table.
    section->SetNummer(1);
    section->FillKernelBlock(block);
    // The end conditions compute before the last two steps, which read their springs and effective
    // lengths.
    endsXZ->Compute(columnLength, block.Ecm, section->GetIy());
    endsYZ->Compute(columnLength, block.Ecm, section->GetIx());
    FillEndSupports(block);
    ComputeImperfection();
    return FillOutcome::Filled;
}

// The equal sub-segments are packed into as few of the kernel's segments as hold them.
void ZPLR_ModelGeometrie::Subdivide(int divisionCount) {
    // The loop adds to what is there, so results of an earlier call must be cleared.
    kernelDivisions = {};
    kernelSegmentLength = {};
    for (int i = 0; i < divisionCount; ++i) {
        // With 10 sub-segments of a 5 m column and 8 to a segment, the first segment gets 8
        // divisions and 4 m, the second 2 divisions and 1 m.
        const int k = i / colsolver::kMaxDivisions;
        ++kernelDivisions[k];
        kernelSegmentLength[k] = static_cast<float>(kernelSegmentLength[k] + columnLength / divisionCount);
        kernelSegmentCount = k + 1;
    }
}

void ZPLR_ModelGeometrie::FillSegments(ColumnKernelBlock& block) const {
    block.segmentCount = static_cast<std::int16_t>(kernelSegmentCount);
    for (int k = 0; k < kernelSegmentCount; ++k) {
        block.segmentLength[k] = kernelSegmentLength[k];
        block.segmentDivisions[k] = kernelDivisions[k];
        block.segmentSection[k] = 1;
        // One group throughout: the reinforcement is the same over the whole height.
        block.segmentFirstGroup[k] = block.segmentLastGroup[k] = 1;
        block.segmentOffsetX[k] = block.segmentOffsetY[k] = 0;
    }
}

// The head goes to baseSpring and the foot to the entry of the last segment, as in ZPLR_Auflagers.
// Nodes between packed segments are not written here, so the block must already hold the free
// value for them.
void ZPLR_ModelGeometrie::FillEndSupports(ColumnKernelBlock& block) const {
    const EndSprings xz = endsXZ->GetKernelConditions();
    const EndSprings yz = endsYZ->GetKernelConditions();
    const int foot = kernelSegmentCount - 1;
    block.baseSpring[Auflager::kX] = xz.headTranslation;
    block.baseSpring[Auflager::kRotY] = xz.headRotation;
    block.nodeSpringX[foot] = xz.footTranslation;
    block.nodeSpringRotY[foot] = xz.footRotation;
    block.baseSpring[Auflager::kY] = yz.headTranslation;
    block.baseSpring[Auflager::kRotX] = yz.headRotation;
    block.nodeSpringY[foot] = yz.footTranslation;
    block.nodeSpringRotX[foot] = yz.footRotation;
}

// EC2 2.5.1.3: the inclination falls with the structure's height and with the number of members that act together.
void ZPLR_ModelGeometrie::ComputeImperfection() {
    // Fewer than half a member counts as one, which also keeps the division below from meeting 0.
    // The member itself is changed, so the 1 is what gets stored.
    if (verticalMembers < 0.5) verticalMembers = 1;
    // With a height of 10 m and 20 members, 0.00316 * 0.725 gives 0.00229 rad, before the lower
    // limit is applied.
    const double basic = structureHeight >= kNegligibleHeight ? 1 / (100 * std::sqrt(structureHeight)) : 1;
    inclination = std::max(basic * std::sqrt((1 + 1 / verticalMembers) / 2), Ni_min_without_2_ord());

    // Starts from the inclination already limited above, so the second-order value is never the
    // smaller one. Half the effective length turns it into an eccentricity: 0.004 rad at 10 m
    // gives 0.02 m.
    const double secondOrderInclination = std::max(inclination, Ni_min_with_2_ord());
    eaXZ = inclination * endsXZ->effectiveLength / 2;
    eaYZ = inclination * endsYZ->effectiveLength / 2;
    eaSecondOrderXZ = secondOrderInclination * endsXZ->effectiveLength / 2;
    eaSecondOrderYZ = secondOrderInclination * endsYZ->effectiveLength / 2;
}

// ReadFields takes the items in this same order, through ReadStructure and ReadEccentricities for
// the first six doubles, so a change here needs one there.
void ZPLR_ModelGeometrie::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    archive.WriteReference(section);
    archive.WriteObject(endsXZ.get());
    archive.WriteObject(endsYZ.get());
    for (double value :
         {structureHeight, verticalMembers, eaSecondOrderYZ, eaSecondOrderXZ, eaYZ, eaXZ, columnLength, inclination}) {
        archive.WriteDouble(value);
    }
    archive.WriteInt16(static_cast<std::int16_t>(kernelSegmentCount));
    // All 16 entries are written whatever kernelSegmentCount says, which gives the table a fixed
    // size.
    for (std::size_t k = 0; k < kStoredSegments; ++k) {
        archive.WriteInt16(kernelDivisions[k]);
        archive.WriteFloat(kernelSegmentLength[k]);
    }
    archive.WriteFlag(lateralXZ);
    archive.WriteFlag(lateralYZ);
}

// The derived values are not checked: a column that was never calculated may have stored anything there, and every fill
// writes them anew.
void ZPLR_ModelGeometrie::Serialize(ArchiveReader& archive) {
    const ClassVersion version = archive.ReadVersion();
    // Among the old versions, 1.1 goes to the segment table, while 1.3 and 2.0 go to
    // ReadOldFields.
    if (!IsOldFormat(version)) {
        ReadFields(archive);
    } else if (version.major >= 2 || version.minor >= 2) {
        ReadOldFields(archive, version);
    } else {
        ReadFieldsAsSegments(archive, version);
    }
    // Tested after all three readers, since the oldest form adds up its length from several
    // segments, and the sum can be too long although each part is not.
    archive.Require(IsWithinSegmentLength(columnLength),
                    Format(text::ModelColumnOutOfRange, Format("%g", columnLength), LimitText(kMaxSegmentLength)));
}

void ZPLR_ModelGeometrie::ReadFields(ArchiveReader& archive) {
    ReadSection(archive);
    endsXZ = archive.ReadRequiredObject<ZPLR_ModelLagerung>();
    endsYZ = archive.ReadRequiredObject<ZPLR_ModelLagerung>();
    ReadStructure(archive);
    ReadEccentricities(archive);
    columnLength = archive.ReadFiniteDouble();
    inclination = archive.ReadDouble();
    kernelSegmentCount = archive.ReadInt16();
    for (std::size_t k = 0; k < kStoredSegments; ++k) {
        kernelDivisions[k] = archive.ReadInt16();
        kernelSegmentLength[k] = archive.ReadFloat();
    }
    lateralXZ = archive.ReadFlag();
    lateralYZ = archive.ReadFlag();
}

void ZPLR_ModelGeometrie::ReadOldFields(ArchiveReader& archive, ClassVersion version) {
    ReadOldObjects(archive);
    ReadStructure(archive);
    ReadEccentricities(archive);
    if (HoldsItemOfMinor(version, 2)) columnLength = archive.ReadFiniteDouble();
    if (HoldsItemOfMinor(version, 3)) {
        inclination = archive.ReadDouble();
        kernelSegmentCount = archive.ReadInt16();
        // Here all divisions come first and then all lengths, whereas the present form alternates
        // them.
        for (std::int16_t& divisions : kernelDivisions) divisions = archive.ReadInt16();
        for (float& length : kernelSegmentLength) length = archive.ReadFloat();
    }
    // A version without the flags means that both planes can deflect.
    lateralXZ = HoldsItemOfMinor(version, 4) ? archive.ReadFlag() : true;
    lateralYZ = HoldsItemOfMinor(version, 4) ? archive.ReadFlag() : true;
}

// The oldest form has a table of segments, of which only the total length is of use.
void ZPLR_ModelGeometrie::ReadFieldsAsSegments(ArchiveReader& archive, ClassVersion version) {
    const int count = archive.ReadUInt16();
    // Must precede the skipping below, where a larger count would make the number of bytes
    // negative.
    archive.Require(count <= colsolver::kMaxSegments, "Die Modellstütze hat zu viele Abschnitte.");
    columnLength = 0;
    for (int k = 0; k < count; ++k) columnLength += archive.ReadFiniteFloat();
    // The table has room for 15 segments whatever the count. With 2 in use, 13 floats are skipped,
    // and then one 2-byte number for each of the 15.
    archive.ReadBytes((colsolver::kMaxSegments - count) * sizeof(float));
    archive.ReadBytes(colsolver::kMaxSegments * sizeof(std::int16_t));

    ReadOldObjects(archive);
    ReadStructure(archive);
    if (HoldsItemOfMinor(version, 1)) ReadEccentricities(archive);
}

// Each object follows a word that says whether it is there. Absent end conditions stay those of a new column.
void ZPLR_ModelGeometrie::ReadOldObjects(ArchiveReader& archive) {
    if (archive.ReadFlag()) ReadSection(archive);
    for (auto* ends : {&endsXZ, &endsYZ}) {
        if (archive.ReadFlag()) *ends = archive.ReadRequiredObject<ZPLR_ModelLagerung>();
    }
}

void ZPLR_ModelGeometrie::ReadSection(ArchiveReader& archive) {
    auto found = archive.ReadReference<ZPLRQuerschnitt>();
    // The pointer serves both cases: a reference leaves `owned` empty, and a section stored inside
    // the column stays alive through carriedSection_.
    section = found.object;
    carriedSection_ = std::move(found.owned);
}

void ZPLR_ModelGeometrie::ReadStructure(ArchiveReader& archive) {
    structureHeight = archive.ReadFiniteDouble();
    verticalMembers = archive.ReadFiniteDouble();
    // 0 members are accepted here; ComputeImperfection turns them into 1.
    archive.Require(structureHeight >= 0 && verticalMembers >= 0 && verticalMembers <= INT32_MAX,
                    "Die Angaben zum Tragwerk sind ungültig.");
}

void ZPLR_ModelGeometrie::ReadEccentricities(ArchiveReader& archive) {
    for (double* value : {&eaSecondOrderYZ, &eaSecondOrderXZ, &eaYZ, &eaXZ}) *value = archive.ReadDouble();
}

void ZPLR_ModelGeometrie::HandSectionTo(SCrossSections& sections) {
    if (!section) return;
    ZPLRQuerschnitt* listed = sections.Find(section->GetTyp(), section->GetName());
    if (listed) {
        // The stored results belong to the column's own values.
        listed->Assign(*section);
    } else {
        // The store gets a clone, as the column's own copy is released below.
        listed = &sections.Add(section->Clone());
    }
    listed->SetInUse(true);
    // The pointer must move to the listed section before the carried one is destroyed, or it would
    // dangle.
    section = listed;
    carriedSection_.reset();
}

// Unlike RecomputeBetas, this also calls the end conditions when there is no section, with 0 in
// place of its value.
void ZPLR_ModelGeometrie::SupplyMissingBetas(double Ecm) {
    endsXZ->SupplyMissingBeta(columnLength, Ecm, section ? section->GetIy() : 0);
    endsYZ->SupplyMissingBeta(columnLength, Ecm, section ? section->GetIx() : 0);
}

// The end conditions are stored through a pointer to their base, so reading has to find the
// concrete class. A further kind of end condition belongs in this list.
void RegisterSystemClasses(ClassRegistry& registry) {
    registry.Add<ObjectList, Stab, ZPLR_Geometrie, Auflager, ZPLR_Auflagers, ZPLR_ModelGeometrie>();
    registry.Add<ZPLR_ModelLagerungKonFrei, ZPLR_ModelLagerungKonKon, ZPLR_ModelLagerungKonAuf,
                 ZPLR_ModelLagerungAufAuf, ZPLR_ModelLagerungEC2>();
}

}  // namespace colapp
