/*
 * Describes the numbers of concrete and reinforcing steel in one table per class and lets listing,
 * setting, writing and reading run over that table. The members hold stored units; the factor of a
 * row is applied on the way to the user and back, while the archive takes the members as they are.
 * Because no keys are written, the order of the rows is both the order of display and the layout
 * in the archive. Reading ends with the CheckValues that also serves the dialog, so a material
 * outside the limits is refused with a message.
 */
#include "appframe/materials/Materials.h"

#include <stdexcept>

#include "appframe/core/Format.h"

namespace appframe {
namespace {

// A row ties a member to its texts and limits. The stored number is the shown number times
// storedPerUnit: a modulus shown as 32 kN/mm² is stored as 32 * 1e6 = 32e6 kN/m².
template <class Material>
struct Property {
    double Material::*member = nullptr;
    std::string_view key;
    std::string_view label;
    std::string_view unit;
    double storedPerUnit = 1;
    // Both limits are inclusive and in the shown unit, so the row of fck with 1 and 200 accepts
    // stored values from 1e3 to 200e3.
    double minimum = 0;
    double maximum = 0;
};

using Concrete = ZMatConcrete;
using Steel = ZMatConcreteSteel;

// In stored order. The limits are wide. They catch a slip of the unit or the decimal point, not an unusual material.
constexpr Property<Concrete> kConcreteProperties[] = {
    {&Concrete::effectOfAction, "effectOfAction", "Elastizitätsmodul Ecm", "kN/mm²", 1e6, 1, 100},
    {&Concrete::massDensity, "massDensity", "Wichte", "kN/m³", 1, 1, 100},
    {&Concrete::poissonsRatio, "poissonsRatio", "Querdehnzahl ν", "", 1, 0, 0.5},
    {&Concrete::alphaT, "alphaT", "Wärmedehnzahl αT", "1/K", 1, 0, 1e-3},
    {&Concrete::fck, "fck", "Druckfestigkeit fck", "N/mm²", 1e3, 1, 200},
    {&Concrete::fctm, "fctm", "Zugfestigkeit fctm", "N/mm²", 1e3, 0, 20},
    {&Concrete::fctk005, "fctk005", "Zugfestigkeit fctk;0,05", "N/mm²", 1e3, 0, 20},
    {&Concrete::fctk095, "fctk095", "Zugfestigkeit fctk;0,95", "N/mm²", 1e3, 0, 20},
    {&Concrete::tauRd, "tauRd", "Schubfestigkeit τRd", "N/mm²", 1e3, 0, 10},
    {&Concrete::epsC1, "epsC1", "Stauchung bei Höchstspannung εc1", "‰", 1, 0.5, 10},
    {&Concrete::epsCu, "epsCu", "Bruchstauchung εcu", "‰", 1, 2, 10},
    {&Concrete::gammaFundamental, "gammaFundamental", "Teilsicherheitsbeiwert γc, Grundkombination", "", 1, 1, 5},
    {&Concrete::gammaAccidental, "gammaAccidental", "Teilsicherheitsbeiwert γc, außergewöhnlich", "", 1, 1, 5},
};

// The ductility is not a double and so has no row here. GetValues and SetValue do not cover it,
// and Serialize handles it separately after these values.
constexpr Property<Steel> kSteelProperties[] = {
    {&Steel::effectOfAction, "effectOfAction", "Elastizitätsmodul Es", "kN/mm²", 1e6, 10, 1000},
    {&Steel::massDensity, "massDensity", "Wichte", "kN/m³", 1, 1, 200},
    {&Steel::poissonsRatio, "poissonsRatio", "Querdehnzahl ν", "", 1, 0, 0.5},
    {&Steel::alphaT, "alphaT", "Wärmedehnzahl αT", "1/K", 1, 0, 1e-3},
    {&Steel::fyk, "fyk", "Streckgrenze fyk", "N/mm²", 1e3, 100, 2000},
    {&Steel::epsMax, "epsMax", "Größte Dehnung εmax", "‰", 1, 1, 500},
    {&Steel::epsUk, "epsUk", "Grenzdehnung der Bemessung εuk", "‰", 1, 1, 500},
    {&Steel::yieldRatio, "yieldRatio", "Streckgrenzenverhältnis fyk/ftk", "", 1, 0.1, 1},
    {&Steel::gammaFundamental, "gammaFundamental", "Teilsicherheitsbeiwert γs, Grundkombination", "", 1, 1, 5},
    {&Steel::gammaAccidental, "gammaAccidental", "Teilsicherheitsbeiwert γs, außergewöhnlich", "", 1, 1, 5},
};

// Divides by the factor of the row, so fck = 30e3 comes out as 30 N/mm². The texts are views of
// literals in the table and stay valid after the material is gone.
std::vector<MaterialValue> ValuesOf(const auto& material, const auto& properties) {
    std::vector<MaterialValue> values;
    for (const auto& property : properties) {
        values.push_back({property.key, property.label, property.unit,
                          material.*property.member / property.storedPerUnit, property.minimum, property.maximum});
    }
    return values;
}

// Stores without checking the limits, so several values can be changed one after the other even if
// they do not fit together in between; CheckValues judges the result. An unknown key throws and
// leaves the material as it was.
void SetValueOf(auto& material, const auto& properties, std::string_view key, double value) {
    for (const auto& property : properties) {
        if (property.key != key) continue;
        material.*property.member = value * property.storedPerUnit;
        return;
    }
    throw std::invalid_argument("a material has no value " + std::string(key));
}

// One version for both classes, since WriteHead writes it for either. ReadHead accepts no other,
// so a change to a table or to the head needs a new number here.
constexpr ClassVersion kVersion{1, 0};

// Writes the stored numbers without converting them, so that no rounding creeps in between saving
// and reading.
void WriteValuesOf(const auto& material, const auto& properties, ArchiveWriter& archive) {
    for (const auto& property : properties) archive.WriteDouble(material.*property.member);
}

// Has to run over the same table as WriteValuesOf. It overwrites the members one by one, before
// the check of the limits.
void ReadValuesOf(auto& material, const auto& properties, ArchiveReader& archive) {
    for (const auto& property : properties) material.*property.member = archive.ReadFiniteDouble();
}

// Gives "30 N/mm²" for a value with a unit and just "0.2" for a ratio, without a trailing space.
std::string WithUnit(double value, std::string_view unit) {
    return unit.empty() ? Format("%g", value) : Format("%g %s", value, unit);
}

// Values that the dialog of an own material refuses are damage; the reason names the value that was read.
void RequireSoundValues(const ZMatBase& material, const ArchiveReader& archive) {
    const std::string fault = material.CheckValues();
    if (fault.empty()) return;
    // Stays empty when each value is within its limits and only a relation is broken, such as εc1
    // > εcu; that message already names both.
    std::string read;
    // Same order and same test as ZMatBase::CheckValues, so the value found is the one that the
    // fault names. A stored fck of 30 instead of 30e3 is reported as 0.03 N/mm², below the minimum
    // of 1.
    for (const MaterialValue& entry : material.GetValues()) {
        if (entry.value >= entry.minimum && entry.value <= entry.maximum) continue;
        read = Format(" Gelesen: %s = %s.", entry.label, WithUnit(entry.value, entry.unit));
        break;
    }
    archive.Require(false, Format("Das Material \"%s\" ist unbrauchbar. %s%s", material.getName(), fault, read));
}

}  // namespace

// Reports the first value outside its limits, in table order. GetValues is virtual, so this one
// loop serves both classes.
std::string ZMatBase::CheckValues() const {
    for (const MaterialValue& entry : GetValues()) {
        // Asks whether the value is inside, not whether it is outside: comparisons with NaN are
        // false, so a NaN reaches the message.
        if (entry.value >= entry.minimum && entry.value <= entry.maximum) continue;
        const std::string unit = entry.unit.empty() ? "" : " " + std::string(entry.unit);
        return Format("%s: Der Wert muss zwischen %g und %g%s liegen.", entry.label, entry.minimum, entry.maximum,
                      unit);
    }
    return {};
}

// Sets the members inherited from ZMatBase, whose own defaults are neutral. The strengths and
// strains get theirs in the class, and alphaT keeps 1e-5.
ZMatConcrete::ZMatConcrete() {
    effectOfAction = 32e6;
    massDensity = 25;
    poissonsRatio = 0.2;
    gammaFundamental = 1.5;
    gammaAccidental = 1.3;
}

std::unique_ptr<ZMatBase> ZMatConcrete::Clone() const { return std::make_unique<ZMatConcrete>(*this); }

std::vector<MaterialValue> ZMatConcrete::GetValues() const { return ValuesOf(*this, kConcreteProperties); }

void ZMatConcrete::SetValue(std::string_view key, double value) { SetValueOf(*this, kConcreteProperties, key, value); }

// Single values come first, then the relation between the two strains. Equal strains are accepted.
std::string ZMatConcrete::CheckValues() const {
    if (std::string message = ZMatBase::CheckValues(); !message.empty()) return message;
    if (epsC1 > epsCu) return "Die Stauchung εc1 darf nicht größer sein als die Bruchstauchung εcu.";
    return {};
}

ZMatConcreteSteel::ZMatConcreteSteel() {
    effectOfAction = 200e6;
    massDensity = 78.5;
    poissonsRatio = 0.3;
    gammaFundamental = 1.15;
    gammaAccidental = 1.0;
}

std::unique_ptr<ZMatBase> ZMatConcreteSteel::Clone() const { return std::make_unique<ZMatConcreteSteel>(*this); }

std::vector<MaterialValue> ZMatConcreteSteel::GetValues() const { return ValuesOf(*this, kSteelProperties); }

void ZMatConcreteSteel::SetValue(std::string_view key, double value) {
    SetValueOf(*this, kSteelProperties, key, value);
}

std::string ZMatConcreteSteel::CheckValues() const {
    if (std::string message = ZMatBase::CheckValues(); !message.empty()) return message;
    if (epsUk > epsMax) return "Die Grenzdehnung εuk darf nicht größer sein als die größte Dehnung εmax.";
    // Stress over modulus is the strain at yield, and 1000 turns it into ‰: 1000 * 500e3 / 200e6 =
    // 2.5, so the default εuk of 20 passes. The base check has already refused a modulus below 10
    // kN/mm², so the divisor is not zero.
    if (epsUk < 1000 * fyk / effectOfAction) {
        return "Die Grenzdehnung εuk darf nicht kleiner sein als die Dehnung an der Streckgrenze.";
    }
    return {};
}

// Writes the part common to both classes, in the order in which ReadHead takes it.
void ZMatBase::WriteHead(ArchiveWriter& archive) const {
    archive.WriteVersion(kVersion);
    archive.WriteString(name_);
    archive.WriteFlag(userDefined_);
}

void ZMatBase::ReadHead(ArchiveReader& archive) {
    // Compared before anything else is read, because the layout of what follows depends on it.
    archive.Require(archive.ReadVersion() == kVersion, "Die Version eines Materials ist unbekannt.");
    name_ = archive.ReadString();
    userDefined_ = archive.ReadFlag();
}

void ZMatConcrete::Serialize(ArchiveWriter& archive) const {
    WriteHead(archive);
    WriteValuesOf(*this, kConcreteProperties, archive);
}

void ZMatConcrete::Serialize(ArchiveReader& archive) {
    ReadHead(archive);
    ReadValuesOf(*this, kConcreteProperties, archive);
    // Comes last, since the relations between values can be judged only when the whole table has
    // been read.
    RequireSoundValues(*this, archive);
}

void ZMatConcreteSteel::Serialize(ArchiveWriter& archive) const {
    WriteHead(archive);
    WriteValuesOf(*this, kSteelProperties, archive);
    // Follows the table values; the reader expects the flag in just this place.
    archive.WriteFlag(ductility == Ductility::High);
}

void ZMatConcreteSteel::Serialize(ArchiveReader& archive) {
    ReadHead(archive);
    ReadValuesOf(*this, kSteelProperties, archive);
    ductility = archive.ReadFlag() ? Ductility::High : Ductility::Normal;
    RequireSoundValues(*this, archive);
}

void RegisterMaterialClasses(ClassRegistry& registry) { registry.Add<ZMatConcrete, ZMatConcreteSteel>(); }

}  // namespace appframe
