/*
 * Holds the support conditions of the column's nodes, sets them from named schemes and turns them
 * into the numbers that the kernel reads. A scheme is only a means of writing restraint kinds:
 * SetNodeCount and ApplyScheme copy them from a table of presets into the nodes, which may be
 * changed one by one afterwards. FillKernelBlock looks at the nodes alone, never at the scheme.
 * Both are stored, so a column whose nodes have left their scheme comes back as it was.
 */
#include "colapp/model/system/ZPLR_Auflagers.h"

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

namespace {

// A chain of segments has one node more than it has segments: 15 segments have 16 nodes.
constexpr int kMaxNodes = colsolver::kMaxSegments + 1;

// A node's support in one plane.
struct PlaneSupport {
    RestraintKind translation;
    RestraintKind rotation;
};

constexpr PlaneSupport kFree{RestraintKind::Free, RestraintKind::Free};
constexpr PlaneSupport kPinned{RestraintKind::Rigid, RestraintKind::Free};
constexpr PlaneSupport kFixed{RestraintKind::Rigid, RestraintKind::Rigid};

struct Preset {
    SupportScheme scheme;
    PlaneSupport head;
    PlaneSupport inner;
    PlaneSupport foot;
};

// The columns run head, inner, foot, so PinnedFixed reads pinned, free, fixed. ApplyScheme looks a
// row up by its scheme, so the order of the rows is free.
constexpr Preset kPresets[] = {
    {SupportScheme::FreeFixed, kFree, kFree, kFixed},       {SupportScheme::FixedFixed, kFixed, kFree, kFixed},
    {SupportScheme::PinnedPinned, kPinned, kFree, kPinned}, {SupportScheme::PinnedFixed, kPinned, kFree, kFixed},
    {SupportScheme::FixedPinned, kFixed, kFree, kPinned},   {SupportScheme::AllPinned, kPinned, kPinned, kPinned},
};

}  // namespace

// Stiffness and code share one number. A spring of stiffness 0 therefore gives the same value as a
// free condition, and a spring of -1 would read as rigid, which is why the reader refuses negative
// stiffnesses.
float Auflager::GetKernelValue(Condition condition) const {
    const Restraint& restraint = restraints[condition];
    if (restraint.kind == RestraintKind::Spring) return restraint.value;
    return restraint.kind == RestraintKind::Free ? colsolver::kFreeSupport : colsolver::kRigidSupport;
}

std::string Auflager::FormatCondition(Condition condition, std::string_view freeText,
                                      std::string_view rigidText) const {
    const Restraint& restraint = restraints[condition];
    if (restraint.kind == RestraintKind::Spring) return Format("%.6g", restraint.value);
    return std::string(restraint.kind == RestraintKind::Free ? freeText : rigidText);
}

void Auflager::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    for (const Restraint& restraint : restraints) {
        archive.WriteUInt16(static_cast<std::uint16_t>(restraint.kind));
        archive.WriteFloat(restraint.value);
    }
}

void Auflager::Serialize(ArchiveReader& archive) {
    archive.ReadVersion();
    for (Restraint& restraint : restraints) {
        restraint.kind = static_cast<RestraintKind>(archive.ReadUInt16());
        restraint.value = archive.ReadFiniteFloat();
        archive.Require(restraint.kind <= RestraintKind::Rigid, "Ein Auflager ist von unbekannter Art.");
        // Only a spring's value is tested, since the other kinds do not use theirs. A stiffness of
        // -5 stops here with a message of its own; 2e10 passes here and fails the range test
        // below. The limit 1e10 is exact in a float, so it is still accepted.
        archive.Require(restraint.kind != RestraintKind::Spring || restraint.value >= 0,
                        "Eine Federsteifigkeit ist negativ.");
        archive.Require(restraint.kind != RestraintKind::Spring || IsSpringStiffness(restraint.value),
                        Format(text::SpringOutOfRange, Format("%g", restraint.value), LimitText(kMaxSpringStiffness)));
    }
}

// Every node is set anew because the foot moves. Going from 2 to 3 nodes under FreeFixed, the
// second node turns from the fixed foot into a free inner node, and the third becomes the foot.
void ZPLR_Auflagers::SetNodeCount(int count) {
    if (count == GetSize()) return;
    nodes.resize(count);
    ApplyScheme(scheme);
}

void ZPLR_Auflagers::ApplyScheme(SupportScheme preset) {
    // A scheme read from a file may be a number without a row here. The nodes then keep their
    // kinds, and nodes just added by SetNodeCount stay free.
    const auto* const found = std::ranges::find(kPresets, preset, &Preset::scheme);
    if (found == std::end(kPresets)) return;

    for (int i = 0; i < GetSize(); ++i) {
        // The foot is tested first, so a single node counts as the foot: under FreeFixed it is
        // fixed, not free.
        const PlaneSupport support = i == GetSize() - 1 ? found->foot : i == 0 ? found->head : found->inner;
        auto& restraints = nodes[i].restraints;
        if (applyX) {
            restraints[Auflager::kX].kind = support.translation;
            restraints[Auflager::kRotY].kind = support.rotation;
        }
        if (applyY) {
            restraints[Auflager::kY].kind = support.translation;
            restraints[Auflager::kRotX].kind = support.rotation;
        }
    }
}

FillOutcome ZPLR_Auflagers::FillKernelBlock(ColumnKernelBlock& block) const {
    // SetNodeCount takes any count, so the limit is tested again before the block is written.
    if (GetSize() > kMaxNodes) return FillOutcome::TooManySegments;

    // Indexed by Condition, so the order must be that of kX, kY, kRotX, kRotY.
    float* const belowHead[] = {block.nodeSpringX, block.nodeSpringY, block.nodeSpringRotX, block.nodeSpringRotY};
    for (int i = 0; i < GetSize(); ++i) {
        for (Auflager::Condition condition : {Auflager::kX, Auflager::kY, Auflager::kRotX, Auflager::kRotY}) {
            // The head has an entry of its own; node i goes to the entry of the segment that ends
            // at it. Of three nodes, the last lands at index 1. Entries beyond the foot are not
            // touched.
            float& entry = i == 0 ? block.baseSpring[condition] : belowHead[condition][i - 1];
            entry = nodes[i].GetKernelValue(condition);
        }
    }
    return FillOutcome::Filled;
}

void ZPLR_Auflagers::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    archive.WriteFlag(applyX);
    archive.WriteFlag(applyY);
    archive.WriteUInt16(static_cast<std::uint16_t>(scheme));
    ObjectList::WriteValues(archive, nodes);
}

void ZPLR_Auflagers::Serialize(ArchiveReader& archive) {
    const ClassVersion version = archive.ReadVersion();
    applyX = archive.ReadFlag();
    applyY = archive.ReadFlag();
    // Not checked, so that an unknown number survives loading and saving; ApplyScheme ignores it.
    scheme = static_cast<SupportScheme>(archive.ReadUInt16());
    nodes = ObjectList::ReadValues<Auflager>(archive, IsOldFormat(version));
    archive.Require(GetSize() <= kMaxNodes, "Die Stütze hat zu viele Auflager.");
}

}  // namespace colapp
