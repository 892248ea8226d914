// The column of the general method: a chain of segments. Node 1 is the head, segment k runs from node k down to node
// k + 1, and the last node is the foot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "colapp/model/FillOutcome.h"
#include "colapp/model/sections/SCrossSections.h"

namespace colapp {

class Stab : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "Stab";
    static constexpr int kMaxDivisions = 8;

    float startX = 0;  // the axis in plan [m]
    float startY = 0;
    float length = 6.2f;       // [m]
    int divisions = 5;         // sub-segments of equal length
    bool stepped = false;      // every sub-segment has a reinforcement of its own
    bool sameAsAbove = false;  // continues the last reinforcement of the segment above
    SectionType sectionType = SectionType::None;
    std::string sectionName;

    void SetSection(const ZPLRQuerschnitt& section);
    // Null when the store has no section of that kind and name.
    const ZPLRQuerschnitt* FindSection(const SCrossSections& sections) const;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
};

class ZPLR_Geometrie : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "ZPLR_Geometrie";
    static constexpr int kMaxSegments = 15;

    std::vector<Stab> segments;  // from the head down

    int GetCount() const { return static_cast<int>(segments.size()); }
    // The result points of one order: each segment has one more than it has divisions.
    int GetPointCount() const;

    // All three are 0 without segments.
    double GetTotalLength() const;
    double GetShortestLength() const;
    // The notional size h0 [mm], weighted by length over the segments whose section is found.
    double GetMeanNotionalSize(const SCrossSections& sections) const;

    // Marks the sections that a segment names as in use, and all others as not.
    void MarkSectionsInUse(SCrossSections& sections) const;

    // The segment table. The sections must be marked and numbered.
    [[nodiscard]] FillOutcome FillKernelBlock(ColumnKernelBlock& block, const SCrossSections& sections) const;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
};

}  // namespace colapp
