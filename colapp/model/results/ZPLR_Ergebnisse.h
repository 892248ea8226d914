#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "appframe/core/Archive.h"
#include "colapp/model/results/ZPLR_ExtremeValue.h"

struct ColumnKernelBlock;

namespace colapp {

// The largest reinforcement that a point needs in the first order.
struct ZPLR_BewehrungI {
    float area = 0;                // [cm²]; 0 for a point that was not designed
    std::int16_t minimumCode = 0;  // the kernel's point code
    std::int16_t combination = 0;
    std::int16_t variant = 0;

    bool MinimumGoverns() const { return minimumCode == 1; }
    bool operator==(const ZPLR_BewehrungI&) const = default;
};

// The same in the second order, with the strain state of that run.
struct ZPLR_BewehrungII : ZPLR_BewehrungI {
    float epsS = 0;       // [‰]
    float epsC = 0;       // [‰]
    float axisAngle = 0;  // [°]

    bool operator==(const ZPLR_BewehrungII&) const = default;
};

// The results of the general method: envelopes over all runs, _I of the first order and _II of the second. Every array
// has one entry for each point; a segment of d sub-segments has d + 1 points.
class ZPLR_Ergebnisse : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "ZPLR_Ergebnisse";

    std::vector<std::int16_t> pointSegment;     // from 1; a file may name one that the column lacks
    std::vector<std::int16_t> pointSubSegment;  // from 1; negated for the lower end of the sub-segment
    bool multiRun = false;                      // more than one run has been entered

    // Forces [kN], compression negative, and moments [kNm].
    ExtremeValues minN_I, maxN_I, minMx_I, maxMx_I, minMy_I, maxMy_I, minQx_I, maxQx_I, minQy_I, maxQy_I;
    ExtremeValues minN_II, maxN_II, minMx_II, maxMx_II, minMy_II, maxMy_II, minQx_II, maxQx_II, minQy_II, maxQy_II;
    // Deflections [mm]: W under load, Wv from the imperfection, Wk from the imperfection and creep.
    ExtremeValues minWx_I, maxWx_I, minWy_I, maxWy_I, minWx_II, maxWx_II, minWy_II, maxWy_II;
    ExtremeValues minWvx, maxWvx, minWvy, maxWvy, minWkx, maxWkx, minWky, maxWky;

    std::vector<ZPLR_BewehrungI> reinfI;
    std::vector<ZPLR_BewehrungII> reinfII;

    ZPLR_Ergebnisse() = default;
    explicit ZPLR_Ergebnisse(int pointCount);

    int GetPointCount() const { return static_cast<int>(pointSegment.size()); }

    // The first run, and both updates for every later one. The numbers are those of ZPLR_ExtremeValue.
    void InitFromKernel(const ColumnKernelBlock& block, int combination, int variant);
    void UpdateMaxima(const ColumnKernelBlock& block, int combination, int variant);
    void UpdateMinima(const ColumnKernelBlock& block, int combination, int variant);

    // Sets to 0 what is too small to be printed, so that rounding noise is not drawn as a diagram.
    void ClearSmallValues();

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
};

// Whether every value that the results hold is a finite number, as the reader requires of stored ones.
bool IsFinite(const ZPLR_Ergebnisse& results);

}  // namespace colapp
