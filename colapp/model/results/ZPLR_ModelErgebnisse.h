#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "appframe/core/Archive.h"
#include "colapp/model/results/ZPLR_ExtremeValue.h"
#include "colapp/model/results/ZPLR_ModelBewehrungII.h"

namespace colapp {

// Which of the extremes of e0 at the column's ends are the eccentricity of the minimum moment Nsd·h/20.
struct MinimumMomentFlags {
    bool minAtHead = false;
    bool minAtFoot = false;
    bool maxAtHead = false;
    bool maxAtFoot = false;

    bool operator==(const MinimumMomentFlags&) const = default;
};

// The least extra steel that the buckling check must need over the regular design at a location before it is the
// design shown there [m²]; below it the two differ by rounding alone.
inline constexpr double kLeastAreaDifference = 1e-7;

// The results of the model-column method: envelopes over all runs, _I of the first order and _II of the second, with
// one entry for each point, and the design at three locations.
class ZPLR_ModelErgebnisse : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "ZPLR_ModelErgebnisse";
    // Indices of regularDesign and bucklingDesign.
    enum Location { kHead, kExtreme, kFoot, kLocationCount };

    std::vector<double> pointZ;  // from the head [m]
    bool multiRun = false;       // more than one run has been entered
    bool bucklingCheck = true;   // false when the run ended without the second order
    bool ecWarningX = false;     // the creep eccentricity about the axis could not be determined
    bool ecWarningY = false;

    // Forces [kN], compression negative, and moments [kNm].
    ExtremeValues minN_I, maxN_I, minMx_I, maxMx_I, minMy_I, maxMy_I;
    ExtremeValues minN_II, maxN_II, minMx_II, maxMx_II, minMy_II, maxMy_II;
    // Eccentricities [mm] of the first order (Eo) and the second (E2), named after the direction they lie in:
    // X belongs to My and direction 1, Y to Mx and direction 2.
    ExtremeValues minEoX, maxEoX, minE2X, maxE2X, minEoY, maxEoY, minE2Y, maxE2Y;
    MinimumMomentFlags eoXMinimumMoment;
    MinimumMomentFlags eoYMinimumMoment;

    std::array<ZPLR_RegularDesignValue, kLocationCount> regularDesign;
    std::array<ZPLR_ModelBewehrungII, kLocationCount> bucklingDesign;

    ZPLR_ModelErgebnisse() = default;
    explicit ZPLR_ModelErgebnisse(int pointCount);

    int GetPointCount() const { return static_cast<int>(pointZ.size()); }

    // Whether the design that the printout shows at the location, and that the findings judge, is that of the buckling
    // check: only where it needs more steel than the regular design.
    bool ShowsBucklingCheck(Location at) const {
        return bucklingCheck && double{bucklingDesign[at].As} - regularDesign[at].As >= kLeastAreaDifference;
    }

    // Sets to 0 what is too small to be printed, so that rounding noise is not drawn as a diagram.
    void ClearSmallValues();

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
};

// Whether every value that the results hold is a finite number, as the reader requires of stored ones.
bool IsFinite(const ZPLR_ModelErgebnisse& results);

// The results of both methods.
void RegisterResultClasses(appframe::ClassRegistry& registry);

}  // namespace colapp
