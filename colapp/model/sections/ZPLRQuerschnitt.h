// What the five kinds of cross-section have in common. Lengths are in m and reinforcement ratios in % of the gross
// area; x runs to the right and y upward.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "appframe/core/Archive.h"
#include "biaxdesign/biaxdesign.h"

struct ColumnKernelBlock;

namespace colapp {

// Each is named after its class. None marks a segment whose section has not been chosen.
enum class SectionType : std::uint16_t { None = 0, Rechteck = 1, Kreis = 2, Kreisring = 3, Polygon = 4, Allgemein = 5 };

enum class MinReinfRule : std::uint16_t {
    UserRatio = 0,
    Beam = 1,               // EC2 5.4.2.1.1
    CompressionMember = 2,  // EC2 5.4.1.2.1
    Wall = 3,               // EC2 5.4.7.2; rectangles only
};

struct ReinforcementLimits {
    MinReinfRule rule = MinReinfRule::UserRatio;
    float minRatio = 0;  // applies under UserRatio
    float maxRatio = 8;

    void Serialize(appframe::ArchiveWriter& archive) const;
    // Refuses ratios outside 0 to 100 % and a maximum below the minimum, naming the section that holds them.
    void Serialize(appframe::ArchiveReader& archive, const std::string& owner);
    bool operator==(const ReinforcementLimits&) const = default;
};

// The limits as the section design takes them: the ratios are fractions, and 0 unless the mode is GivenRatios.
struct DesignLimits {
    MinReinforcementMode mode = MinReinforcementMode::GivenRatios;
    float minRatio = 0;
    float maxRatio = 0;
};

// Measured from the section's centre; a polygon's from its centroid.
struct BoundingBox {
    double xmin = 0;
    double ymin = 0;
    double xmax = 0;
    double ymax = 0;

    double Width() const { return xmax - xmin; }
    double Height() const { return ymax - ymin; }
    // The larger side in units of 0.05 m: the scale at which the drawing of the section is 5 cm long.
    double DrawingExtent() const;
};

// A copy starts with the number 0, and an assignment leaves the target's number as it is: the number belongs to the
// place in the list.
class ZPLRQuerschnitt : public appframe::Storable {
public:
    ~ZPLRQuerschnitt() override = default;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // From 1 among the sections in use: the element of the kernel's section table.
    int GetNummer() const { return number_; }
    void SetNummer(int number) { number_ = static_cast<std::uint16_t>(number); }

    // Whether a segment or the model column has this section.
    bool GetInUse() const { return inUse_; }
    void SetInUse(bool inUse) { inUse_ = inUse; }

    BoundingBox GetBoundingBox() const { return boundingBox_; }
    // To be called after a change of the dimensions.
    void UpdateBoundingBox() { boundingBox_ = MeasureBoundingBox(); }

    virtual SectionType GetTyp() const = 0;
    virtual std::unique_ptr<ZPLRQuerschnitt> Clone() const = 0;
    // Throws std::bad_cast for a source of another kind.
    virtual void Assign(const ZPLRQuerschnitt& source) = 0;

    // h0 = 2A/u [mm], on which creep depends.
    virtual double GetNotionalSize() const = 0;
    // One line for the list of sections, in cm.
    virtual std::string GetSummary() const = 0;
    // Appends a line for everything that keeps the section from being calculated; true when there is nothing.
    virtual bool Validate(std::vector<std::string>& /*messages*/) const { return true; }

    // Writes the element of the section table that has this section's number. Throws std::logic_error when the table
    // has no such element.
    void FillKernelBlock(ColumnKernelBlock& block) const;

    // The rest serves the model-column method, which admits rectangles and circles only. The answers of the other
    // kinds say nothing about their shape.
    bool FitsModelColumn() const { return GetTyp() == SectionType::Rechteck || GetTyp() == SectionType::Kreis; }
    virtual double GetIx() const { return 1; }  // about the x-axis [m⁴]
    virtual double GetIy() const { return 1; }
    virtual double GetArea() const { return 1; }
    virtual double GetSizeX() const { return 1; }
    virtual double GetSizeY() const { return 1; }
    virtual double GetEdgeDistanceX() const { return 1; }
    virtual double GetEdgeDistanceY() const { return 1; }
    virtual int GetDesignBarCount() const { return 1; }
    // The outline points into `values`, which the caller keeps for as long as it uses the outline.
    virtual void FillDesignOutline(DesignOutline& /*outline*/, std::vector<float>& /*values*/) const {}
    // `bars` has GetDesignBarCount records.
    virtual void FillDesignBars(std::span<BarRecord> /*bars*/) const {}
    virtual std::optional<DesignLimits> GetMinReinforcementRule() const { return std::nullopt; }

    void Serialize(appframe::ArchiveWriter& archive) const final;
    void Serialize(appframe::ArchiveReader& archive) final;

protected:
    // One element of the kernel's section table; ColumnKernelBlock says what the values mean for each letter.
    struct KernelEntry {
        char kind = 0;
        float dim1 = 0;
        float dim2 = 0;
        float dim3 = 0;
        float dim4 = 0;
        int barsX = 0;
        int barsY = 0;
        ReinforcementLimits limits;
        int catalogKey = 0;
    };

    ZPLRQuerschnitt() = default;
    ZPLRQuerschnitt(const ZPLRQuerschnitt& other);
    ZPLRQuerschnitt& operator=(const ZPLRQuerschnitt& other);

    virtual BoundingBox MeasureBoundingBox() const = 0;
    virtual KernelEntry GetKernelEntry() const = 0;
    virtual void WriteFields(appframe::ArchiveWriter& archive) const = 0;
    virtual void ReadFields(appframe::ArchiveReader& archive, appframe::ClassVersion version) = 0;

private:
    std::string name_ = "NO_NAME";
    BoundingBox boundingBox_;
    std::uint16_t number_ = 0;
    bool inUse_ = false;
};

// Gives the class `Kind` the operations that differ between the kinds in nothing but the type.
template <class Kind, SectionType kType>
class SectionOfKind : public ZPLRQuerschnitt {
public:
    SectionType GetTyp() const final { return kType; }
    std::string_view ClassName() const final { return Kind::kClassName; }
    std::unique_ptr<ZPLRQuerschnitt> Clone() const final {
        return std::make_unique<Kind>(static_cast<const Kind&>(*this));
    }
    void Assign(const ZPLRQuerschnitt& source) final { static_cast<Kind&>(*this) = dynamic_cast<const Kind&>(source); }
};

}  // namespace colapp
