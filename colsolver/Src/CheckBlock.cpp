/*
 * Checks an input block before anything is calculated from it and returns the first error met. The
 * counts come first because the later loops and indices rely on them, then the materials, then
 * each segment together with its section, and last the positions of the loads. Materials and
 * sections are tested twice: a value that is not usable at all is reported as invalid, a usable
 * one beyond its limits as out of range. With several errors in a block, this order decides which
 * one the caller sees.
 */
#include <algorithm>
#include <initializer_list>

#include "colsolver/incl/Loads.h"

namespace colsolver {
namespace {

// NaN already fails the comparison with zero; the test for finite values is there for infinity,
// which would pass it.
bool ArePositive(std::initializer_list<float> values) {
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value) && value > 0; });
}

bool IsWithin(int value, int least, int most) { return value >= least && value <= most; }

// A column needs a section and a segment, but may stand without loads.
bool HasValidCounts(const ColumnKernelBlock& block) {
    return IsWithin(block.sectionCount, 1, kMaxSections) && IsWithin(block.segmentCount, 1, kMaxSegments) &&
           IsWithin(block.loadCount, 0, kMaxLoads);
}

bool HasValidMaterials(const ColumnKernelBlock& block) {
    return ArePositive({block.fck, block.fyk, block.Ecm, block.Es, block.gammaC, block.gammaCStiff, block.gammaS});
}

// Absurd values that pass as positive numbers would keep the iterations going for long before they fail.
bool AreMaterialsInRange(const ColumnKernelBlock& block) {
    return kConcreteStrengthRange.Holds(block.fck) && kYieldStrengthRange.Holds(block.fyk) &&
           kConcreteModulusRange.Holds(block.Ecm) && kSteelModulusRange.Holds(block.Es) &&
           kPartialFactorRange.Holds(block.gammaC) && kPartialFactorRange.Holds(block.gammaCStiff) &&
           kPartialFactorRange.Holds(block.gammaS);
}

// What only the design and the stiffness of reinforced sections read.
bool HasValidLaws(const ColumnKernelBlock& block) {
    // The tensile strength only has to be finite here; its range follows in AreLawsInRange. The
    // sign of epsSteelSecondOrder is a switch for the second-order iteration, where a value that
    // is not positive allows a lower steel limit in later steps, so only its size is tested.
    return std::isfinite(block.fctm) &&
           ArePositive({block.epsCu, block.epsC1, block.epsSteelFirstOrder, std::abs(block.epsSteelSecondOrder)});
}

bool AreLawsInRange(const ColumnKernelBlock& block) {
    return kTensileStrengthRange.Holds(block.fctm) && kUltimateStrainRange.Holds(block.epsCu) &&
           kPeakStrainRange.Holds(block.epsC1) && kSteelStrainRange.Holds(block.epsSteelFirstOrder) &&
           kSteelStrainRange.Holds(std::abs(block.epsSteelSecondOrder));
}

// Section numbers count from 1. This check has to pass before CheckSection uses the number, less
// one, as an index.
bool IsValidSegment(const ColumnKernelBlock& block, int index) {
    const float length = block.segmentLength[index];
    return ArePositive({length}) && length <= kMaxSegmentLength &&
           IsWithin(block.segmentDivisions[index], 1, kMaxDivisions) &&
           IsWithin(block.segmentSection[index], 1, block.sectionCount);
}

bool IsValidSection(const ColumnKernelBlock& block, int index) {
    const float dim1 = block.sectionDim1[index];
    const float dim2 = block.sectionDim2[index];
    const float dim3 = block.sectionDim3[index];
    const float dim4 = block.sectionDim4[index];
    // Asked of all kinds, and for a polygon it is the only test here.
    if (!std::isfinite(block.minReinfRatio[index]) || !std::isfinite(block.maxReinfRatio[index])) return false;
    switch (KindOfSection(block, index)) {
        case SectionKind::Rectangle:
            // dim3 and dim4 may equal the sides but not exceed them, and each direction needs two
            // bars or more.
            return ArePositive({dim1, dim2, dim3, dim4}) && dim3 <= dim1 && dim4 <= dim2 && block.barsX[index] >= 2 &&
                   block.barsY[index] >= 2;
        // dim2 may be zero, unlike the other lengths, but has to stay below dim1.
        case SectionKind::Circle: return ArePositive({dim1, dim3}) && dim2 >= 0 && dim2 < dim1 && dim3 <= dim1;
        case SectionKind::GivenValues:
            return ArePositive({dim1, dim3, dim4, block.minReinfRatio[index], block.maxReinfRatio[index]});
        case SectionKind::Polygon: break;
    }
    return true;
}

bool IsLength(float value) { return value <= kMaxSectionLength; }

// The lengths of a section given in the block; a polygon's come from the catalogue.
bool IsInRange(const ColumnKernelBlock& block, int index) {
    const float dim1 = block.sectionDim1[index];
    switch (KindOfSection(block, index)) {
        case SectionKind::Rectangle: return IsLength(dim1) && IsLength(block.sectionDim2[index]);
        case SectionKind::Circle: return IsLength(dim1);
        case SectionKind::GivenValues:
            // With given values these two fields hold lengths instead of ratios, so they get the
            // limit for lengths.
            return IsLength(block.minReinfRatio[index]) && IsLength(block.maxReinfRatio[index]);
        case SectionKind::Polygon: break;
    }
    return true;
}

// Runs once per segment, so a section shared by segments is checked again each time, and one that
// no segment uses is not checked.
KernelError CheckSection(const ColumnKernelBlock& block, int index) {
    if (!IsValidSection(block, index)) return KernelError::InvalidSection;
    if (!IsInRange(block, index)) return KernelError::SectionOutOfRange;
    const SectionKind kind = KindOfSection(block, index);
    // The material laws and the number of bars matter only for a section that gets designed;
    // method 1 and given values end here.
    const bool isDesigned = block.methodFlag != 1 && kind != SectionKind::GivenValues;
    if (!isDesigned) return KernelError::None;
    if (!HasValidLaws(block)) return KernelError::InvalidMaterial;
    if (!AreLawsInRange(block)) return KernelError::MaterialOutOfRange;
    const BarGrid grid{.countX = block.barsX[index], .countY = block.barsY[index]};
    return kind == SectionKind::Rectangle && grid.Count() > kMaxBars ? KernelError::TooManyBars : KernelError::None;
}

bool MayActAtFoot(LoadKind kind) {
    return kind == LoadKind::Vertical || kind == LoadKind::Horizontal || kind == LoadKind::Moment ||
           kind == LoadKind::ImposedX || kind == LoadKind::ImposedY;
}

// A load that does not act passes wherever it lies. With 3 segments the indices 0 to 2 suit every
// kind, and 3, the foot, only those that MayActAtFoot names.
bool LiesOnColumn(const Load& load, int segmentCount) {
    return !load.Acts() || (load.first >= 0 && load.last < segmentCount + (MayActAtFoot(load.kind) ? 1 : 0));
}

}  // namespace

KernelError CheckBlock(const ColumnKernelBlock& block) {
    if (!HasValidCounts(block)) return KernelError::InvalidCounts;
    if (!HasValidMaterials(block)) return KernelError::InvalidMaterial;
    if (!AreMaterialsInRange(block)) return KernelError::MaterialOutOfRange;
    for (int i = 0; i < block.segmentCount; ++i) {
        if (!IsValidSegment(block, i)) return KernelError::InvalidSegment;
        // The segment has just passed, so its section number lies between 1 and the section count.
        const KernelError error = CheckSection(block, block.segmentSection[i] - 1);
        if (error != KernelError::None) return error;
    }
    for (int i = 0; i < block.loadCount; ++i) {
        if (!LiesOnColumn(LoadAt(block, i, Stage::FirstOrder), block.segmentCount)) {
            return KernelError::InvalidLoadPosition;
        }
    }
    return KernelError::None;
}

}  // namespace colsolver
