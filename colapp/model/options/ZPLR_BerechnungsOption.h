#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "appframe/core/Archive.h"
#include "appframe/materials/Materials.h"
#include "colapp/model/options/BendingPlane.h"

struct ColumnKernelBlock;

namespace colapp {

// The stress-strain law of the second-order analysis; NonLinear is that of EC2 4.2.1.3.3, figure 4.1.
enum class ConcreteLaw : std::uint16_t { ParabolaRectangle = 0, NonLinear = 1 };
// Where the final creep coefficient comes from: EC2 table 3.3 at 28 days, or creepValue.
enum class CreepMode : std::uint16_t { FromTable = 0, ByUser = 1 };
enum class CombinationRule : std::uint16_t { Exact = 0, Simplified = 1 };
// The model column's curvature where e0 < 0.1 h: uncracked, or after EC2 equation 4.72.
enum class CurvatureRule : std::uint16_t { StateI = 0, Equation472 = 1 };

// The options of the calculation, the two materials, and the magnitudes of the material values in the kernel's units:
// strengths and moduli in N/mm², strains in ‰.
class ZPLR_BerechnungsOption : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "ZPLR_BerechnungsOption";
    static constexpr int kMinDivisionCount = 2;
    static constexpr int kMaxDivisionCount = 120;
    static constexpr int kDefaultDivisionCount = 12;

    std::string concreteName;
    float Ecm = 0;
    float fck = 0;
    float fctm = 0;
    float epsCu = 0;
    float epsC1 = 0;
    float gammaCFundamental = 0;
    float gammaCAccidental = 0;
    ConcreteLaw concreteLaw = ConcreteLaw::ParabolaRectangle;

    std::string steelName;
    float Es = 0;
    float fyk = 0;
    float gammaSFundamental = 0;
    float gammaSAccidental = 0;
    float epsSteelFirstOrder = 0;
    float epsSteelSecondOrder = 0;

    CreepMode creepMode = CreepMode::ByUser;
    bool humidClimate = false;
    float creepValue = 0;
    float imperfection = 0;  // amplitude [m]
    BendingPlane plane = BendingPlane::Skew;
    CombinationRule combinationMode = CombinationRule::Exact;
    int divisionCount = kDefaultDivisionCount;  // of the model column
    CurvatureRule curvatureRule = CurvatureRule::Equation472;

    // Neither material is chosen yet: both are "No Name".
    ZPLR_BerechnungsOption();

    const appframe::ZMatConcrete& GetConcrete() const { return concrete_; }
    const appframe::ZMatConcreteSteel& GetConcreteSteel() const { return steel_; }
    // Each keeps a copy of the material and takes its name and values.
    void SetConcrete(const appframe::ZMatConcrete& concrete);
    void SetConcreteSteel(const appframe::ZMatConcreteSteel& steel);
    void SetDefaultMaterials();

    // The final creep coefficient of a member of the notional size h0 [mm].
    double GetCreepCoefficient(double h0) const;

    // Materials, creep, bending plane and imperfection, with the partial factors of the fundamental combinations.
    void FillKernelBlock(ColumnKernelBlock& block, float h0) const;
    void FillSafetyFactors(ColumnKernelBlock& block, bool fundamental) const;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;

private:
    void TakeConcreteValues();
    void TakeSteelValues();

    appframe::ZMatConcrete concrete_;
    appframe::ZMatConcreteSteel steel_;
};

// The options and the materials that they store.
void RegisterOptionClasses(appframe::ClassRegistry& registry);

}  // namespace colapp
