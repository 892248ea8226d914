#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "colapp/model/FillOutcome.h"
#include "colapp/model/sections/SCrossSections.h"
#include "colapp/model/system/ZPLR_ModelLagerung.h"

namespace colapp {

// The column of the model-column method: one straight member of one cross-section. Lengths are in m.
// A copy refers to the same section and has end conditions of its own; it does not take the derived values.
class ZPLR_ModelGeometrie : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "ZPLR_ModelGeometrie";
    static constexpr std::size_t kStoredSegments = 16;

    ZPLRQuerschnitt* section = nullptr;          // belongs to an SCrossSections; null until it is chosen
    std::unique_ptr<ZPLR_ModelLagerung> endsXZ;  // deflection in x: direction 1, My and GetIy; never null
    std::unique_ptr<ZPLR_ModelLagerung> endsYZ;  // deflection in y: direction 2, Mx and GetIx; never null
    double structureHeight = 10;
    double verticalMembers = 20;  // how many run through the whole structure
    double columnLength = 5;
    bool lateralXZ = true;  // the column can deflect over its height in this plane
    bool lateralYZ = true;

    // Derived by FillKernelBlock.
    double inclination = 0;      // of the imperfection [rad]
    double eaSecondOrderYZ = 0;  // its eccentricity, at no less than the least inclination of the second order
    double eaSecondOrderXZ = 0;
    double eaYZ = 0;  // its eccentricity at `inclination`
    double eaXZ = 0;
    int kernelSegmentCount = 0;
    std::array<std::int16_t, kStoredSegments> kernelDivisions{};
    std::array<float, kStoredSegments> kernelSegmentLength{};

    // A cantilever in both planes.
    ZPLR_ModelGeometrie();
    ZPLR_ModelGeometrie(const ZPLR_ModelGeometrie& other);
    ZPLR_ModelGeometrie& operator=(const ZPLR_ModelGeometrie& other);
    ~ZPLR_ModelGeometrie() override = default;

    // Turns to the section of the same kind and name in another store, or to none. The present one must still exist.
    void BindSection(SCrossSections& sections);

    // Gives each end condition whose β is not the user's the computed one, for the concrete modulus Ecm [N/mm²].
    // Does nothing without a section.
    void RecomputeBetas(double Ecm);

    // Segments, section and end supports, after the options have filled in Ecm; also the effective lengths and the
    // derived values. The section gets the number 1.
    [[nodiscard]] FillOutcome FillKernelBlock(ColumnKernelBlock& block, int divisionCount);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;

    // For the reader of an old document, in which the column carries its section itself: `sections` gets it, in place
    // of the values of a namesake if there is one, and the column refers to that.
    void HandSectionTo(SCrossSections& sections);
    // For the reader too: computes the β that an old file lacks.
    void SupplyMissingBetas(double Ecm);

private:
    void Subdivide(int divisionCount);
    void FillSegments(ColumnKernelBlock& block) const;
    void FillEndSupports(ColumnKernelBlock& block) const;
    void ComputeImperfection();

    void ReadFields(appframe::ArchiveReader& archive);
    void ReadOldFields(appframe::ArchiveReader& archive, appframe::ClassVersion version);
    void ReadFieldsAsSegments(appframe::ArchiveReader& archive, appframe::ClassVersion version);
    void ReadOldObjects(appframe::ArchiveReader& archive);
    void ReadSection(appframe::ArchiveReader& archive);
    void ReadStructure(appframe::ArchiveReader& archive);
    void ReadEccentricities(appframe::ArchiveReader& archive);

    std::unique_ptr<ZPLRQuerschnitt> carriedSection_;  // read in place of a reference, until HandSectionTo
};

// Segments, supports, the model column and its end conditions.
void RegisterSystemClasses(appframe::ClassRegistry& registry);

}  // namespace colapp
