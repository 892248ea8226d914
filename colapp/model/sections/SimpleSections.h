// The cross-sections that a few dimensions describe [m]. An edge distance runs from the face to the bars' axes.
#pragma once

#include "colapp/model/sections/ZPLRQuerschnitt.h"

namespace colapp {

// A rectangle with bars along its faces.
class ZPLRRechteck final : public SectionOfKind<ZPLRRechteck, SectionType::Rechteck> {
public:
    static constexpr std::string_view kClassName = "ZPLRRechteck";
    static constexpr int kMinBarsPerFace = 2;

    float h = 0.40f;      // along y
    float b = 0.40f;      // along x
    float edgeY = 0.05f;  // from the faces normal to y
    int barsY = 2;        // on each face parallel to y, corner bars included
    float edgeX = 0.05f;
    int barsX = 2;
    ReinforcementLimits limits;

    ZPLRRechteck() { UpdateBoundingBox(); }

    double GetNotionalSize() const override;
    std::string GetSummary() const override;
    double GetIx() const override;
    double GetIy() const override;
    double GetArea() const override;
    double GetSizeX() const override { return b; }
    double GetSizeY() const override { return h; }
    double GetEdgeDistanceX() const override { return edgeX; }
    double GetEdgeDistanceY() const override { return edgeY; }
    int GetDesignBarCount() const override { return 2 * barsY + 2 * barsX - 4; }
    void FillDesignOutline(DesignOutline& outline, std::vector<float>& values) const override;
    void FillDesignBars(std::span<BarRecord> bars) const override;
    std::optional<DesignLimits> GetMinReinforcementRule() const override;

private:
    BoundingBox MeasureBoundingBox() const override;
    KernelEntry GetKernelEntry() const override;
    void WriteFields(appframe::ArchiveWriter& archive) const override;
    void ReadFields(appframe::ArchiveReader& archive, appframe::ClassVersion version) override;
};

// A circle with one ring of bars.
class ZPLRKreis final : public SectionOfKind<ZPLRKreis, SectionType::Kreis> {
public:
    static constexpr std::string_view kClassName = "ZPLRKreis";

    float d = 0.40f;   // diameter
    float dd = 0.05f;  // edge distance
    ReinforcementLimits limits;

    ZPLRKreis() { UpdateBoundingBox(); }

    double GetNotionalSize() const override;
    std::string GetSummary() const override;
    double GetIx() const override;
    double GetIy() const override { return GetIx(); }
    double GetArea() const override;
    double GetSizeX() const override { return d; }
    double GetSizeY() const override { return d; }
    double GetEdgeDistanceX() const override { return dd; }
    double GetEdgeDistanceY() const override { return dd; }
    void FillDesignOutline(DesignOutline& outline, std::vector<float>& values) const override;
    void FillDesignBars(std::span<BarRecord> bars) const override;
    std::optional<DesignLimits> GetMinReinforcementRule() const override;

private:
    BoundingBox MeasureBoundingBox() const override;
    KernelEntry GetKernelEntry() const override;
    void WriteFields(appframe::ArchiveWriter& archive) const override;
    void ReadFields(appframe::ArchiveReader& archive, appframe::ClassVersion version) override;
};

// An annulus with one ring of bars.
class ZPLRKreisring final : public SectionOfKind<ZPLRKreisring, SectionType::Kreisring> {
public:
    static constexpr std::string_view kClassName = "ZPLRKreisring";

    float da = 0.40f;  // outer diameter
    float di = 0.15f;  // inner diameter
    float dd = 0.05f;  // edge distance from the outer face
    ReinforcementLimits limits;

    ZPLRKreisring() { UpdateBoundingBox(); }

    double GetNotionalSize() const override;
    std::string GetSummary() const override;

private:
    BoundingBox MeasureBoundingBox() const override;
    KernelEntry GetKernelEntry() const override;
    void WriteFields(appframe::ArchiveWriter& archive) const override;
    void ReadFields(appframe::ArchiveReader& archive, appframe::ClassVersion version) override;
};

// A section given by its values. It takes part in the analysis but is not designed.
class ZPLRAllgemein final : public SectionOfKind<ZPLRAllgemein, SectionType::Allgemein> {
public:
    static constexpr std::string_view kClassName = "ZPLRAllgemein";

    float A = 1;   // [m²]
    float Ix = 1;  // [m⁴]
    float Iy = 1;
    float h = 1;                                  // thickness along y
    float b = 1;                                  // thickness along x
    MinReinfRule rule = MinReinfRule::UserRatio;  // not edited; stored and handed to the kernel

    ZPLRAllgemein() { UpdateBoundingBox(); }

    double GetNotionalSize() const override;
    std::string GetSummary() const override;

private:
    BoundingBox MeasureBoundingBox() const override;
    KernelEntry GetKernelEntry() const override;
    void WriteFields(appframe::ArchiveWriter& archive) const override;
    void ReadFields(appframe::ArchiveReader& archive, appframe::ClassVersion version) override;
};

}  // namespace colapp
