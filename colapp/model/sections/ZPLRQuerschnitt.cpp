/*
 * Carries what the kinds of cross-section share: their way to and from an archive, copying, and
 * the entry in the kernel's section table. Serialize and FillKernelBlock deal with the common part
 * and leave the rest to the virtual functions of the kind. In an archive the common fields stand
 * before the kind's own, and reader and writer have to keep to one order.
 */
#include "colapp/model/sections/ZPLRQuerschnitt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "appframe/core/Characters.h"
#include "appframe/core/Format.h"
#include "colapp/model/StoredVersion.h"
#include "colapp/model/sections/SectionLimits.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

namespace colapp {

using namespace appframe;

namespace {

// The name ends at the first zero byte, or fills all 80 bytes when there is none. The whole field
// is consumed either way, so the next read starts behind it.
std::string ReadOldName(ArchiveReader& archive) {
    constexpr std::size_t kFieldSize = 80;
    const auto field = archive.ReadBytes(kFieldSize);
    return FromWindows1252(std::string(field.begin(), std::ranges::find(field, 0)));
}

}  // namespace

// A section of 0.40 m by 0.30 m gives 0.40 / 0.05 = 8.
double BoundingBox::DrawingExtent() const {
    constexpr double kDrawnExtent = 0.05;  // [m on paper]
    return std::max(Width(), Height()) / kDrawnExtent;
}

void ReinforcementLimits::Serialize(ArchiveWriter& archive) const {
    archive.WriteUInt16(static_cast<std::uint16_t>(rule));
    archive.WriteFloat(minRatio);
    archive.WriteFloat(maxRatio);
}

void ReinforcementLimits::Serialize(ArchiveReader& archive, const std::string& owner) {
    // The cast takes any stored number. The comparison with Wall below turns away those past the
    // last rule, so Wall has to stay the highest value.
    rule = static_cast<MinReinfRule>(archive.ReadUInt16());
    minRatio = archive.ReadFiniteFloat();
    maxRatio = archive.ReadFiniteFloat();
    archive.Require(rule <= MinReinfRule::Wall, "Die Bewehrungsgrenzen eines Querschnitts sind ungültig.");
    archive.Require(IsReinforcementRatio(minRatio) && IsReinforcementRatio(maxRatio),
                    Format(text::RatioOutOfRange, owner, LimitText(kMaxReinforcementRatio)));
    archive.Require(AreRatiosInOrder(minRatio, maxRatio), Format(text::RatiosReversed, owner));
    archive.Require(IsMaximumRatio(maxRatio), Format(text::MaxRatioZero, owner));
}

// Leaves out number_ alone. A member added to the class has to be added here and in operator= as
// well, or copies lose it silently.
ZPLRQuerschnitt::ZPLRQuerschnitt(const ZPLRQuerschnitt& other)
    : Storable(other), name_(other.name_), boundingBox_(other.boundingBox_), inUse_(other.inUse_) {}

ZPLRQuerschnitt& ZPLRQuerschnitt::operator=(const ZPLRQuerschnitt& other) {
    name_ = other.name_;
    boundingBox_ = other.boundingBox_;
    inUse_ = other.inUse_;
    return *this;
}

void ZPLRQuerschnitt::FillKernelBlock(ColumnKernelBlock& block) const {
    if (number_ < 1 || number_ > colsolver::kMaxSections) throw std::logic_error("section without a valid number");
    const int k = number_ - 1;
    const KernelEntry entry = GetKernelEntry();
    // A key of 7 becomes "0007". copy adds no terminating zero and stops at the size of the field.
    // A polygon's key is its number, which WriteCatalogRecord also puts at the head of its record.
    Format("%04d", entry.catalogKey).copy(block.sectionKey[k], sizeof block.sectionKey[k]);
    block.sectionKind[k] = entry.kind;
    block.sectionDim1[k] = entry.dim1;
    block.sectionDim2[k] = entry.dim2;
    block.sectionDim3[k] = entry.dim3;
    block.sectionDim4[k] = entry.dim4;
    block.barsX[k] = static_cast<std::int16_t>(entry.barsX);
    block.barsY[k] = static_cast<std::int16_t>(entry.barsY);
    block.minReinfRatio[k] = entry.limits.minRatio;
    block.maxReinfRatio[k] = entry.limits.maxRatio;
    block.minReinfRule[k] = static_cast<std::int16_t>(entry.limits.rule);
}

void ZPLRQuerschnitt::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);  // the kind's
    archive.WriteVersion(kStoredVersion);  // that of the common fields
    for (double side : {boundingBox_.xmin, boundingBox_.ymin, boundingBox_.xmax, boundingBox_.ymax}) {
        archive.WriteDouble(side);
    }
    archive.WriteUInt16(number_);
    archive.WriteString(name_);
    archive.WriteFlag(inUse_);
    WriteFields(archive);
}

void ZPLRQuerschnitt::Serialize(ArchiveReader& archive) {
    // The kind's version is read first but used last, by ReadFields; the common version alone
    // decides how name and flag are read.
    const ClassVersion kindVersion = archive.ReadVersion();
    const ClassVersion commonVersion = archive.ReadVersion();
    for (double* side : {&boundingBox_.xmin, &boundingBox_.ymin, &boundingBox_.xmax, &boundingBox_.ymax}) {
        *side = archive.ReadFiniteDouble();
    }
    number_ = archive.ReadUInt16();
    if (IsOldFormat(commonVersion)) {
        name_ = ReadOldName(archive);
        inUse_ = true;
    } else {
        name_ = archive.ReadString();
        inUse_ = archive.ReadFlag();
    }
    // A polygon's box is measured from its centroid, which lies within the range of its coordinates.
    constexpr double kFarthest = 2.0 * kMaxSectionLength;
    const std::initializer_list<double> sides = {boundingBox_.xmin, boundingBox_.ymin, boundingBox_.xmax,
                                                 boundingBox_.ymax};
    const bool boxInRange = std::ranges::all_of(sides, [](double side) { return std::abs(side) <= kFarthest; });
    archive.Require(boxInRange, Format(text::SectionBoxOutOfRange, name_, LimitText(kFarthest)));
    // Has to follow the reading of the name, which a polygon's checks quote in their messages.
    ReadFields(archive, kindVersion);
}

}  // namespace colapp
