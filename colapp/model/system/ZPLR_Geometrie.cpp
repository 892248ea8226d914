/*
 * Holds the column as a chain of segments, gives sums and means over it, and writes the kernel's
 * segment table. A segment knows its section only by kind and name, so whatever needs the section
 * takes the store and looks it up there. Before FillKernelBlock, MarkSectionsInUse must have run
 * on the same store and the sections must have their numbers, since the table refers to them by
 * number.
 */
#include "colapp/model/system/ZPLR_Geometrie.h"

#include <algorithm>

#include "appframe/core/Format.h"
#include "colapp/model/ObjectList.h"
#include "colapp/model/StoredVersion.h"
#include "colapp/model/sections/SectionLimits.h"
#include "colapp/model/system/SystemLimits.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

namespace colapp {

using namespace appframe;

// The class states these limits as numbers of its own. The build stops if they drift from the
// kernel's, whose tables are filled up to them.
static_assert(ZPLR_Geometrie::kMaxSegments == colsolver::kMaxSegments &&
              Stab::kMaxDivisions == colsolver::kMaxDivisions);

// Kind and name are copied as a key. If the section is renamed in the store, the segment must be
// given the new name too, or FindSection returns null.
void Stab::SetSection(const ZPLRQuerschnitt& section) {
    sectionType = section.GetTyp();
    sectionName = section.GetName();
}

const ZPLRQuerschnitt* Stab::FindSection(const SCrossSections& sections) const {
    return sections.Find(sectionType, sectionName);
}

void Stab::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    for (float value : {startX, startY, length}) archive.WriteFloat(value);
    archive.WriteInt16(static_cast<std::int16_t>(divisions));
    archive.WriteFlag(stepped);
    archive.WriteFlag(sameAsAbove);
    archive.WriteUInt16(static_cast<std::uint16_t>(sectionType));
    archive.WriteString(sectionName);
}

void Stab::Serialize(ArchiveReader& archive) {
    const ClassVersion version = archive.ReadVersion();
    for (float* value : {&startX, &startY, &length}) {
        *value = archive.ReadFiniteFloat();
        archive.Require(IsWithinSegmentLength(*value),
                        Format(text::SegmentOutOfRange, Format("%g", *value), LimitText(kMaxSegmentLength)));
    }
    divisions = archive.ReadInt16();
    stepped = archive.ReadFlag();
    sameAsAbove = archive.ReadFlag();
    sectionType = static_cast<SectionType>(archive.ReadUInt16());
    // Without skipping the other two bytes, the name would be read from the wrong place.
    if (IsOldFormat(version) && HoldsItemOfMinor(version, 1)) archive.ReadUInt16();  // the type then took four bytes
    sectionName = archive.ReadString();
    // At least one division is needed: with 0, a stepped segment would end in FillKernelBlock at a
    // group before its first.
    archive.Require(divisions >= 1 && divisions <= kMaxDivisions && sectionType <= SectionType::Allgemein,
                    "Die Werte eines Stützenabschnitts sind ungültig.");
}

// The node between two segments counts for both: segments with 5 and 3 divisions give 6 + 4 = 10
// points.
int ZPLR_Geometrie::GetPointCount() const {
    int count = 0;
    for (const Stab& segment : segments) count += segment.divisions + 1;
    return count;
}

double ZPLR_Geometrie::GetTotalLength() const {
    double length = 0;
    for (const Stab& segment : segments) length += segment.length;
    return length;
}

// The minimum of an empty range is its end, which must not be dereferenced.
double ZPLR_Geometrie::GetShortestLength() const {
    return segments.empty() ? 0 : std::ranges::min_element(segments, {}, &Stab::length)->length;
}

// A segment without a section is left out of both sums, so it does not pull the mean towards 0.
// With 400 mm over 3 m and 200 mm over 1 m the result is 1400 / 4 = 350 mm.
double ZPLR_Geometrie::GetMeanNotionalSize(const SCrossSections& sections) const {
    double weightedSum = 0;
    double length = 0;
    for (const Stab& segment : segments) {
        if (const ZPLRQuerschnitt* section = segment.FindSection(sections)) {
            weightedSum += section->GetNotionalSize() * segment.length;
            length += segment.length;
        }
    }
    return length > 0 ? weightedSum / length : 0;
}

void ZPLR_Geometrie::MarkSectionsInUse(SCrossSections& sections) const {
    // All marks are cleared first, so a section that no segment names any longer loses its mark.
    for (const auto& section : sections.GetArray()) section->SetInUse(false);
    for (const Stab& segment : segments) {
        if (ZPLRQuerschnitt* section = sections.Find(segment.sectionType, segment.sectionName)) section->SetInUse(true);
    }
}

FillOutcome ZPLR_Geometrie::FillKernelBlock(ColumnKernelBlock& block, const SCrossSections& sections) const {
    if (GetCount() > kMaxSegments) return FillOutcome::TooManySegments;

    block.segmentCount = static_cast<std::int16_t>(GetCount());
    int group = 1;
    for (int k = 0; k < GetCount(); ++k) {
        const Stab& segment = segments[k];
        const ZPLRQuerschnitt* section = segment.FindSection(sections);
        // The rows above are already written when this fails, so the block is of use only after
        // Filled.
        if (!section || !section->GetInUse()) return FillOutcome::MissingSection;
        block.segmentLength[k] = segment.length;
        block.segmentDivisions[k] = static_cast<std::int16_t>(segment.divisions);
        block.segmentSection[k] = static_cast<std::int16_t>(section->GetNummer());

        // Groups number the reinforcements from the head down. A stepped first segment with 5
        // divisions takes groups 1 to 5, a plain one below it that is sameAsAbove has 5 to 5, and
        // a new one after that 6 to 6. The first segment has nothing above it, so its sameAsAbove
        // has no effect.
        if (k > 0 && !segment.sameAsAbove) ++group;
        block.segmentFirstGroup[k] = static_cast<std::int16_t>(group);
        if (segment.stepped) group += segment.divisions - 1;
        block.segmentLastGroup[k] = static_cast<std::int16_t>(group);

        // The offset belongs to the node below the segment; the foot has none.
        const Stab& below = k + 1 < GetCount() ? segments[k + 1] : segments.front();
        // Offsets are measured from the head's axis, not from the segment above. Starts at 0, 0.1
        // and 0.3 m give 0.1, 0.3 and, for the foot, 0.
        block.segmentOffsetX[k] = below.startX - segments.front().startX;
        block.segmentOffsetY[k] = below.startY - segments.front().startY;
    }
    return FillOutcome::Filled;
}

void ZPLR_Geometrie::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    ObjectList::WriteValues(archive, segments);
}

void ZPLR_Geometrie::Serialize(ArchiveReader& archive) {
    segments = ObjectList::ReadValues<Stab>(archive, IsOldFormat(archive.ReadVersion()));
    archive.Require(GetCount() <= kMaxSegments, "Die Stütze hat zu viele Abschnitte.");
}

}  // namespace colapp
