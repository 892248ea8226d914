/*
 * Computes the properties of the sections that a few dimensions describe and translates them for
 * their users: outline and bars for the design, an entry for the kernel, a summary line, and
 * fields in an archive. Coordinates have their origin at the centre of the section, and lengths
 * are in metres until a summary scales them. Each pair of WriteFields and ReadFields must keep the
 * same order and widths, since the fields carry no names. Reading fills the members first and
 * checks them afterwards.
 */
#include "colapp/model/sections/SimpleSections.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "appframe/core/Format.h"
#include "colapp/model/sections/SectionLimits.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

namespace colapp {

using namespace appframe;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kCm = 100;  // to the metre
constexpr double kCm2 = 1e4;
constexpr double kCm4 = 1e8;
// A fraction, unlike the ratios in ReinforcementLimits, which are percentages.
constexpr float kWallMinRatio = 0.004f;  // EC2 5.4.7.2

// Twice the area over the perimeter, in mm. A square of 0.4 m gives 1000 * 2 * 0.16 / 1.6 = 200.
// The perimeter must not be 0.
double NotionalSize(double area, double perimeter) { return 1000 * 2 * area / perimeter; }

BoundingBox CentredBox(double width, double height) { return {-width / 2, -height / 2, width / 2, height / 2}; }

// The outline only points into values, so the vector has to outlive it and must not be changed
// meanwhile. For the same reason callers fill the vector first.
DesignOutline OutlineOf(OutlineKind kind, const std::vector<float>& values) {
    return {.kind = kind, .valueCount = static_cast<std::int32_t>(values.size()), .values = values.data()};
}

// Percentages become fractions here: 1 % is passed as 0.01. A wall takes its minimum from the
// constant and ignores limits.minRatio, but keeps the user's maximum. For a beam or a compression
// member only the mode is set, and both stored ratios are left out.
DesignLimits DesignLimitsOf(const ReinforcementLimits& limits) {
    switch (limits.rule) {
        case MinReinfRule::Beam: return {MinReinforcementMode::Beam};
        case MinReinfRule::CompressionMember: return {MinReinforcementMode::CompressionMember};
        case MinReinfRule::Wall: return {MinReinforcementMode::GivenRatios, kWallMinRatio, limits.maxRatio / 100};
        case MinReinfRule::UserRatio: break;
    }
    return {MinReinforcementMode::GivenRatios, limits.minRatio / 100, limits.maxRatio / 100};
}

// Float arguments select this overload over the one for doubles in SectionLimits.h. It is wider:
// an edge distance of 0 passes, and so does exactly half the size, such as 0.2 in 0.4.
bool HoldsBars(float size, float edgeDistance) { return size > 0 && 2 * edgeDistance <= size; }

// The edge distances and the hole are smaller than the outer dimensions, which keeps them in range too.
void RequireLengths(ArchiveReader& archive, const ZPLRQuerschnitt& section, std::initializer_list<float> lengths) {
    archive.Require(std::ranges::all_of(lengths, IsSectionLength),
                    Format(text::SectionDimensionOutOfRange, section.GetName(), LimitText(kMaxSectionLength)));
}

}  // namespace

double ZPLRRechteck::GetNotionalSize() const { return NotionalSize(GetArea(), 2 * (GetSizeY() + GetSizeX())); }
// The side across the axis enters cubed. A section 0.3 wide and 0.5 high has Ix = 0.3 * 0.125 / 12
// = 0.003125, but Iy = 0.001125.
double ZPLRRechteck::GetIx() const { return GetSizeX() * std::pow(GetSizeY(), 3) / 12; }
double ZPLRRechteck::GetIy() const { return GetSizeY() * std::pow(GetSizeX(), 3) / 12; }
double ZPLRRechteck::GetArea() const { return GetSizeY() * GetSizeX(); }

std::string ZPLRRechteck::GetSummary() const {
    return Format("b:%.1f x h:%.1f, db:%g, %dx, dh:%g, %dx", b * kCm, h * kCm, edgeX * kCm, barsX, edgeY * kCm, barsY);
}

void ZPLRRechteck::FillDesignOutline(DesignOutline& outline, std::vector<float>& values) const {
    values = {b, h};
    outline = OutlineOf(OutlineKind::Rectangle, values);
}

// Writes exactly GetDesignBarCount() records without checking the span, which must have room for
// them. Both bar counts must be at least 2, or the spacing would divide by 0.
void ZPLRRechteck::FillDesignBars(std::span<BarRecord> bars) const {
    const double right = GetSizeX() / 2 - edgeX;
    const double top = GetSizeY() / 2 - edgeY;
    auto next = bars.begin();
    const auto place = [&next](double x, double y) {
        *next++ = {BarKind::Single, static_cast<float>(x), static_cast<float>(y)};
    };
    for (int j = 0; j < barsX; ++j) {
        // Spreads the bars evenly from corner to corner: b = 0.4, edgeX = 0.05 and three bars give
        // x = -0.15, 0 and 0.15.
        const double x = -right + j * 2 * right / (barsX - 1);
        place(x, -top);
        place(x, top);
    }
    // Leaves out the first and last position, because the corner bars were placed by the loop
    // above and would otherwise count twice.
    for (int j = 1; j < barsY - 1; ++j) {
        const double y = -top + j * 2 * top / (barsY - 1);
        place(-right, y);
        place(right, y);
    }
}

std::optional<DesignLimits> ZPLRRechteck::GetMinReinforcementRule() const { return DesignLimitsOf(limits); }

BoundingBox ZPLRRechteck::MeasureBoundingBox() const { return CentredBox(b, h); }

ZPLRQuerschnitt::KernelEntry ZPLRRechteck::GetKernelEntry() const {
    // The kernel gets the distance between opposite rows of bars, not the edge distance: 0.4 - 2 *
    // 0.05 = 0.3.
    return {'R', b, h, b - 2 * edgeX, h - 2 * edgeY, barsX, barsY, limits};
}

void ZPLRRechteck::WriteFields(ArchiveWriter& archive) const {
    // Height comes before width here, the reverse of the outline and the kernel entry.
    archive.WriteFloat(h);
    archive.WriteFloat(b);
    archive.WriteFloat(edgeY);
    archive.WriteUInt16(static_cast<std::uint16_t>(barsY));
    archive.WriteFloat(edgeX);
    archive.WriteUInt16(static_cast<std::uint16_t>(barsX));
    limits.Serialize(archive);
}

void ZPLRRechteck::ReadFields(ArchiveReader& archive, ClassVersion /*version*/) {
    h = archive.ReadNonNegativeFloat();
    b = archive.ReadNonNegativeFloat();
    edgeY = archive.ReadNonNegativeFloat();
    barsY = archive.ReadUInt16();
    edgeX = archive.ReadNonNegativeFloat();
    barsX = archive.ReadUInt16();
    limits.Serialize(archive);
    archive.Require(HoldsBars(h, edgeY) && HoldsBars(b, edgeX), "Die Abmessungen eines Rechtecks sind ungültig.");
    RequireLengths(archive, *this, {h, b});
    // The lower bound protects the divisions in FillDesignBars; the upper one limits the total,
    // corner bars counted once.
    archive.Require(barsX >= kMinBarsPerFace && barsY >= kMinBarsPerFace && GetDesignBarCount() <= colsolver::kMaxBars,
                    "Die Anzahl der Stäbe eines Rechtecks ist ungültig.");
}

double ZPLRKreis::GetNotionalSize() const { return NotionalSize(GetArea(), kPi * d); }
// π r⁴ / 4 with the radius d / 2; one value serves both axes.
double ZPLRKreis::GetIx() const { return kPi * std::pow(d / 2.0, 4) / 4; }
double ZPLRKreis::GetArea() const { return kPi * d * d / 4; }

std::string ZPLRKreis::GetSummary() const { return Format("d:%.1f, dd:%g", d * kCm, dd * kCm); }

void ZPLRKreis::FillDesignOutline(DesignOutline& outline, std::vector<float>& values) const {
    values = {d};
    outline = OutlineOf(OutlineKind::Circle, values);
}

// One record stands for the whole ring and carries its radius in the place of x: d = 0.4 and dd =
// 0.05 give 0.15. The span must not be empty.
void ZPLRKreis::FillDesignBars(std::span<BarRecord> bars) const { bars.front() = {BarKind::Ring, (d - 2 * dd) / 2, 0}; }

std::optional<DesignLimits> ZPLRKreis::GetMinReinforcementRule() const {
    // The wall rule has no meaning for a circle here, and ReadFields rejects it as well.
    if (limits.rule == MinReinfRule::Wall) return std::nullopt;
    return DesignLimitsOf(limits);
}

BoundingBox ZPLRKreis::MeasureBoundingBox() const { return CentredBox(d, d); }

ZPLRQuerschnitt::KernelEntry ZPLRKreis::GetKernelEntry() const {
    // Radii, not diameters. The annulus uses the same letter and adds its inner radius as dim2,
    // which is left out here.
    return {.kind = 'K', .dim1 = d / 2, .dim3 = (d - 2 * dd) / 2, .limits = limits};
}

void ZPLRKreis::WriteFields(ArchiveWriter& archive) const {
    archive.WriteFloat(d);
    archive.WriteFloat(dd);
    limits.Serialize(archive);
}

void ZPLRKreis::ReadFields(ArchiveReader& archive, ClassVersion /*version*/) {
    d = archive.ReadNonNegativeFloat();
    dd = archive.ReadNonNegativeFloat();
    limits.Serialize(archive);
    archive.Require(HoldsBars(d, dd) && limits.rule != MinReinfRule::Wall, "Die Werte eines Kreises sind ungültig.");
    RequireLengths(archive, *this, {d});
}

// The hole does not dry out, so only the outer face counts as perimeter.
double ZPLRKreisring::GetNotionalSize() const {
    // With the default diameters 0.40 and 0.15 this gives 500 * (0.16 - 0.0225) / 0.4, about 172
    // mm.
    return NotionalSize(kPi * (std::pow(da, 2) - std::pow(di, 2)) / 4, kPi * da);
}

std::string ZPLRKreisring::GetSummary() const {
    return Format("da:%.1f, di:%.1f, dd:%g", da * kCm, di * kCm, dd * kCm);
}

BoundingBox ZPLRKreisring::MeasureBoundingBox() const { return CentredBox(da, da); }

ZPLRQuerschnitt::KernelEntry ZPLRKreisring::GetKernelEntry() const {
    // All three are radii from the centre; the defaults give 0.2, 0.075 and 0.15.
    return {.kind = 'K', .dim1 = da / 2, .dim2 = di / 2, .dim3 = (da - 2 * dd) / 2, .limits = limits};
}

void ZPLRKreisring::WriteFields(ArchiveWriter& archive) const {
    for (float value : {da, di, dd}) archive.WriteFloat(value);
    limits.Serialize(archive);
}

void ZPLRKreisring::ReadFields(ArchiveReader& archive, ClassVersion /*version*/) {
    for (float* value : {&da, &di, &dd}) *value = archive.ReadNonNegativeFloat();
    limits.Serialize(archive);
    // The hole must be strictly smaller than the outer circle, so the area stays above 0; di
    // itself may be 0.
    archive.Require(da > di && HoldsBars(da, dd) && limits.rule != MinReinfRule::Wall,
                    "Die Werte eines Kreisrings sind ungültig.");
    RequireLengths(archive, *this, {da});
}

// The true outline is unknown, so the perimeter is that of the enclosing rectangle b by h. The
// defaults of 1 give 2000 / 4 = 500 mm.
double ZPLRAllgemein::GetNotionalSize() const { return NotionalSize(A, 2.0 * h + 2.0 * b); }

std::string ZPLRAllgemein::GetSummary() const {
    return Format("A:%.1f, Ix:%g, Iy:%g, b:%.1f, h:%.1f", A * kCm2, Ix * kCm4, Iy * kCm4, b * kCm, h * kCm);
}

BoundingBox ZPLRAllgemein::MeasureBoundingBox() const { return CentredBox(b, h); }

// The kernel takes the two thicknesses from the places of the ratios.
ZPLRQuerschnitt::KernelEntry ZPLRAllgemein::GetKernelEntry() const {
    return {.kind = '0', .dim1 = A, .dim3 = Ix, .dim4 = Iy, .limits = {rule, b, h}};
}

void ZPLRAllgemein::WriteFields(ArchiveWriter& archive) const {
    for (float value : {A, Ix, Iy, h, b}) archive.WriteFloat(value);
    archive.WriteUInt16(static_cast<std::uint16_t>(rule));
}

void ZPLRAllgemein::ReadFields(ArchiveReader& archive, ClassVersion /*version*/) {
    for (float* value : {&A, &Ix, &Iy, &h, &b}) *value = archive.ReadNonNegativeFloat();
    // The stored number may match no enumerator, so the check below bounds it by Wall before the
    // rule is used.
    rule = static_cast<MinReinfRule>(archive.ReadUInt16());
    archive.Require(h > 0 && b > 0 && rule <= MinReinfRule::Wall,
                    "Die Werte eines allgemeinen Querschnitts sind ungültig.");
    RequireLengths(archive, *this, {h, b});
    // Area and second moments are only capped and may be 0, whereas h and b must be positive
    // because GetNotionalSize divides by their sum.
    archive.Require(
        A <= kMaxSectionArea && Ix <= kMaxSectionInertia && Iy <= kMaxSectionInertia,
        Format(text::GeneralSectionOutOfRange, GetName(), LimitText(kMaxSectionArea), LimitText(kMaxSectionInertia)));
}

}  // namespace colapp
