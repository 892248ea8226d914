// Concrete and reinforcing steel. Strengths and moduli are in kN/m², strains in ‰.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "appframe/core/Archive.h"

namespace appframe {

enum class MaterialType { Concrete = 1, ConcreteSteel = 16 };
enum class Ductility : std::uint16_t { Normal = 0, High = 1 };

// The name of a material that has not been chosen yet.
inline constexpr std::string_view kNoMaterialName = "No Name";

// One number of a material as the user reads and enters it.
struct MaterialValue {
    std::string_view key;  // the name of the member
    std::string_view label;
    std::string_view unit;
    double value;  // in that unit, as are the limits
    double minimum;
    double maximum;
};

class ZMatBase : public Storable {
public:
    double effectOfAction = 0;  // modulus of elasticity
    double massDensity = 0;     // unit weight [kN/m³]
    double poissonsRatio = 0;
    double alphaT = 1e-5;  // thermal expansion [1/K]
    double gammaFundamental = 1;
    double gammaAccidental = 1;

    virtual MaterialType GetType() const = 0;
    virtual std::unique_ptr<ZMatBase> Clone() const = 0;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // False for the standard grades, whose name says everything.
    bool getUserDefinition() const { return userDefined_; }
    void setUserDefinition(bool userDefined) { userDefined_ = userDefined; }

    // Every number of the material, in the order of the printed table.
    virtual std::vector<MaterialValue> GetValues() const = 0;
    // Takes the key and the unit of GetValues.
    virtual void SetValue(std::string_view key, double value) = 0;
    // Why one cannot design with these values, as a message to the user; empty when one can.
    virtual std::string CheckValues() const;

protected:
    void WriteHead(ArchiveWriter& archive) const;
    void ReadHead(ArchiveReader& archive);

private:
    std::string name_{kNoMaterialName};
    bool userDefined_ = false;
};

// Starts with the values of C30/37.
class ZMatConcrete : public ZMatBase {
public:
    static constexpr std::string_view kClassName = "ZMatConcrete";

    double fck = 30e3;
    double fctm = 2.9e3;
    double fctk005 = 2.0e3;
    double fctk095 = 3.8e3;
    double tauRd = 0.28e3;
    double epsC1 = 2.2;
    double epsCu = 3.5;

    ZMatConcrete();

    MaterialType GetType() const override { return MaterialType::Concrete; }
    std::unique_ptr<ZMatBase> Clone() const override;
    std::vector<MaterialValue> GetValues() const override;
    void SetValue(std::string_view key, double value) override;
    std::string CheckValues() const override;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;
};

// Starts with the values of BSt 500 S.
class ZMatConcreteSteel : public ZMatBase {
public:
    static constexpr std::string_view kClassName = "ZMatConcreteSteel";

    double fyk = 500e3;
    double epsMax = 50;
    double epsUk = 20;         // the strain limit of the design
    double yieldRatio = 0.93;  // fyk / ftk
    Ductility ductility = Ductility::High;

    ZMatConcreteSteel();

    MaterialType GetType() const override { return MaterialType::ConcreteSteel; }
    std::unique_ptr<ZMatBase> Clone() const override;
    std::vector<MaterialValue> GetValues() const override;
    void SetValue(std::string_view key, double value) override;
    std::string CheckValues() const override;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;
};

void RegisterMaterialClasses(ClassRegistry& registry);

}  // namespace appframe
