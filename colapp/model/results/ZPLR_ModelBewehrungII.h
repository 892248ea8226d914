// The design of the model column at one location.
//
// Everything here is named after the axis that the moment turns about: X is Mx, bending in the YZ plane, the model
// column's direction 2; Y is My, the XZ plane, direction 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "appframe/core/Archive.h"

namespace colapp {

enum class ReinforcementNote : std::int16_t {
    None = 0,
    MinimumUsed = 1,       // "d)"
    MinimumBelowCode = 2,  // "d1)": the chosen minimum is below that of EC2 5.4.1.2.1
    MaximumExceeded = 3    // "d2)"
};

enum class CreepNote : std::int16_t {
    None = 0,
    Negligible = 1,         // "m)": |Nsd·ec| < 0.1·|Msd| in every section
    EulerLoadExceeded = 2,  // "h)": ec cannot be determined and is taken as e2
    LimitedToE2 = 3,        // "g)"
    NoCompression = 4       // "k)": ec cannot be determined
};

// Why the critical slenderness was not examined.
enum class SlendernessStatus : std::int16_t {
    Computed = 0,
    Sway = 1,
    LaterallyLoaded = 2,
    NoCompressionAtEnd = 3,
    TooLittleCompression = 4
};

// The design for the first-order forces.
struct ZPLR_RegularDesignValue {
    float z = 0;  // from the head [m]
    std::int16_t combination = 0;
    std::int16_t variant = 0;
    float Nsd = 0;    // [kN]
    float Msd_x = 0;  // [kNm]
    float Msd_y = 0;
    float As = -1;  // [m²]; -1 when not designed
    ReinforcementNote note = ReinforcementNote::None;

    bool operator==(const ZPLR_RegularDesignValue&) const = default;
};

// A second-order design moment and the eccentricities [mm] that make it up.
struct DesignMoment {
    float Msd = 0;               // [kNm]
    bool minimumMoment = false;  // "e)": Nsd·h/20 was used
    float e0 = 0;                // first order, or the equivalent ee; above 9e9 when there is none
    float ea = 0;                // imperfection
    float e2 = 0;                // second order
    float ec = 0;                // creep
    CreepNote creepNote = CreepNote::None;
    bool smallE0 = false;  // "f)": e0 < 0.1 h, so the options' curvature rule applied

    bool operator==(const DesignMoment&) const = default;
};

struct CriticalSlenderness {
    float value = 0;
    SlendernessStatus status = SlendernessStatus::Computed;

    bool operator==(const CriticalSlenderness&) const = default;
};

// The design from the slenderness check.
class ZPLR_ModelBewehrungII : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "ZPLR_ModelBewehrungII";

    float z = 0;  // from the head [m]
    std::int16_t combination = 0;
    std::int16_t variant = 0;
    float Nsd = 0;        // [kN]
    DesignMoment aboutX;  // printed under Msd_x
    DesignMoment aboutY;  // printed under Msd_y
    float As = 0;         // [m²]
    ReinforcementNote note = ReinforcementNote::None;
    float b = 0;  // the section as designed, along x and y [m]; 0 or less when not given
    float h = 0;
    float lambdaMax = 0;  // 0 or less when not examined
    CriticalSlenderness lambdaCritX;
    CriticalSlenderness lambdaCritY;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
    // The bare fields, as old results of the minor versions up to 3 hold them; those they lack keep their values.
    void ReadPacked(appframe::ArchiveReader& archive, int minor);
};

// The symbol of the first of the design's values that is no finite number, as the printout names it; null when all are.
const char* FirstNotFinite(const ZPLR_ModelBewehrungII& design);
const char* FirstNotFinite(const ZPLR_RegularDesignValue& design);

}  // namespace colapp
