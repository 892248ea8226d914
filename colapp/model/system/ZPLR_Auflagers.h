// The supports of the general method, one for each node from the head down.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "appframe/core/Archive.h"
#include "colapp/model/FillOutcome.h"

struct ColumnKernelBlock;

namespace colapp {

enum class RestraintKind : std::uint16_t { Free = 0, Spring = 1, Rigid = 2 };

struct Restraint {
    RestraintKind kind = RestraintKind::Free;
    float value = 0;  // a spring's stiffness [kN/m, kNm/rad]; kept while the kind is another

    bool operator==(const Restraint&) const = default;
};

// The four conditions of one node. Bending in the XZ plane uses kX and kRotY, in the YZ plane kY and kRotX.
class Auflager : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "Auflager";
    // Indices of `restraints`: the translations, and the rotations about the axes.
    enum Condition { kX, kY, kRotX, kRotY, kConditionCount };

    std::array<Restraint, kConditionCount> restraints;

    Auflager() = default;
    explicit Auflager(Restraint all) : restraints{all, all, all, all} {}
    Auflager(Restraint x, Restraint y, Restraint rotX, Restraint rotY) : restraints{x, y, rotX, rotY} {}

    // 0 free, -1 rigid, or the spring's stiffness.
    float GetKernelValue(Condition condition) const;
    // One of the two words, or the spring's stiffness to six digits.
    std::string FormatCondition(Condition condition, std::string_view freeText, std::string_view rigidText) const;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
};

// Named after head and foot. The inner nodes are free, except under AllPinned.
enum class SupportScheme : std::uint16_t {
    FreeFixed = 1,
    FixedFixed = 2,
    PinnedPinned = 3,
    PinnedFixed = 4,
    FixedPinned = 5,
    AllPinned = 6,
};

class ZPLR_Auflagers : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "ZPLR_Auflagers";

    bool applyX = true;  // a scheme sets the conditions of the XZ plane
    bool applyY = true;
    SupportScheme scheme = SupportScheme::FreeFixed;  // the user's last choice; an old file may hold another number
    std::vector<Auflager> nodes;

    ZPLR_Auflagers() = default;
    // A cantilever.
    explicit ZPLR_Auflagers(int nodeCount) { SetNodeCount(nodeCount); }

    int GetSize() const { return static_cast<int>(nodes.size()); }
    // A new count applies `scheme` to all nodes; the present count leaves conditions set by hand as they are.
    void SetNodeCount(int count);
    // Changes the kinds of the planes that apply, never a spring's value, and not `scheme`.
    void ApplyScheme(SupportScheme preset);

    [[nodiscard]] FillOutcome FillKernelBlock(ColumnKernelBlock& block) const;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
};

}  // namespace colapp
