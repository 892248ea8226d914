/*
 * Keeps the calculation options with copies of the two chosen materials and carries them to the
 * kernel block and the archive. Choosing a material stores a copy and derives the public value
 * members from it in the kernel's units. The kernel block is filled from those members and not
 * from the copies, so a changed member takes effect without touching the material. Two tables of
 * members drive both the writing and the reading of the material values, which keeps the two
 * directions in one order. Reading refuses values outside the permitted ranges and supplies a
 * value for items that the stored version does not hold.
 */
#include "colapp/model/options/ZPLR_BerechnungsOption.h"

#include <cmath>

#include "appframe/core/Format.h"
#include "appframe/materials/ZMaterialDataBase.h"
#include "codeparam/codeparam.h"
#include "colapp/model/StoredVersion.h"
#include "colapp/model/options/OptionLimits.h"
#include "colapp/model/sections/SectionLimits.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

using namespace appframe;

namespace colapp {
namespace {

constexpr int kAgeAtLoading = 28;  // [days]

// Drops the sign, because the kernel's values are magnitudes and the reader of the stored form
// takes no negative ones.
float Magnitude(double value) { return static_cast<float>(std::abs(value)); }

// From kN/m² to N/mm².
float Stress(double value) { return Magnitude(value / 1000); }

// Skew leaves the switch and shares the last return, so a number outside the enumeration would
// give 'S' as well.
char PlaneLetter(BendingPlane plane) {
    switch (plane) {
        case BendingPlane::XZ: return 'X';
        case BendingPlane::YZ: return 'Y';
        case BendingPlane::Skew: break;
    }
    return 'S';
}

using Options = ZPLR_BerechnungsOption;

// One material value, reached through a pointer to its member so that a loop can write, read and
// check it. The symbol and the unit serve only the message for a refused value.
struct CopiedValue {
    float Options::*member;
    const char* symbol;
    const char* unit;
    colsolver::MaterialRange range;
};

// In stored order, with the ranges of the kernel.
constexpr CopiedValue kConcreteValues[] = {
    {&Options::Ecm, "Ecm", "N/mm²", colsolver::kConcreteModulusRange},
    {&Options::fck, "fck", "N/mm²", colsolver::kConcreteStrengthRange},
    {&Options::fctm, "fctm", "N/mm²", colsolver::kTensileStrengthRange},
    {&Options::epsCu, "εcu", "‰", colsolver::kUltimateStrainRange},
    {&Options::epsC1, "εc1", "‰", colsolver::kPeakStrainRange},
    {&Options::gammaCFundamental, "γc", "", colsolver::kPartialFactorRange},
    {&Options::gammaCAccidental, "γc", "", colsolver::kPartialFactorRange},
};
// The order of the rows is the stored order: to move, add or remove one shifts the values behind
// it in the archive. Rows with the same symbol are named alike when they are refused.
constexpr CopiedValue kSteelValues[] = {
    {&Options::Es, "Es", "N/mm²", colsolver::kSteelModulusRange},
    {&Options::fyk, "fyk", "N/mm²", colsolver::kYieldStrengthRange},
    {&Options::gammaSFundamental, "γs", "", colsolver::kPartialFactorRange},
    {&Options::gammaSAccidental, "γs", "", colsolver::kPartialFactorRange},
    {&Options::epsSteelFirstOrder, "εuk", "‰", colsolver::kSteelStrainRange},
    {&Options::epsSteelSecondOrder, "εuk", "‰", colsolver::kSteelStrainRange},
};

// Trimming removes the blank that the format leaves before an empty unit: 1.5 without a unit gives
// "1.5" and not "1.5 ".
std::string WithUnit(double value, const char* unit) { return std::string(Trimmed(Format("%g %s", value, unit))); }

// A value that the material dialog refuses is damage: the kernel would refuse it too, or compute with it for long.
float ReadMaterialValue(ArchiveReader& archive, const CopiedValue& value) {
    const float read = archive.ReadNonNegativeFloat();
    archive.Require(value.range.Holds(read),
                    Format(text::MaterialValueOutOfRange, value.symbol, WithUnit(read, value.unit),
                           WithUnit(value.range.least, ""), WithUnit(value.range.most, value.unit)));
    return read;
}

// An option of two choices: any word but 0 is the second.
template <class Choice>
Choice ReadChoice(ArchiveReader& archive) {
    // Fits only enumerations with the values 0 and 1. The bending plane has three values and is
    // therefore read as a number with a check of its own.
    return static_cast<Choice>(archive.ReadFlag());
}

template <class Choice>
void WriteChoice(ArchiveWriter& archive, Choice choice) {
    // Stores the enumerator's own number, so renumbering an enumeration would change the meaning
    // of existing files.
    archive.WriteUInt16(static_cast<std::uint16_t>(choice));
}

}  // namespace

// Both materials are default constructed at this point. Taking their values at once keeps the
// members in step with them; otherwise the names would stay empty and the values 0.
ZPLR_BerechnungsOption::ZPLR_BerechnungsOption() {
    TakeConcreteValues();
    TakeSteelValues();
}

// The copy has to come first, because the values are taken from it. Values that were changed in
// the members are overwritten; the concrete law is an option and stays as it is.
void ZPLR_BerechnungsOption::SetConcrete(const ZMatConcrete& concrete) {
    concrete_ = concrete;
    TakeConcreteValues();
}

void ZPLR_BerechnungsOption::SetConcreteSteel(const ZMatConcreteSteel& steel) {
    steel_ = steel;
    TakeSteelValues();
}

void ZPLR_BerechnungsOption::SetDefaultMaterials() {
    // The defaults are standard grades, so the user's file need not be read.
    const ZMaterialDataBase dataBase;
    // The setters copy the material, so nothing refers to the local database once it is gone. The
    // cast to a reference throws std::bad_cast if the group's default is of another class.
    SetConcrete(dynamic_cast<const ZMatConcrete&>(*dataBase.getDefaultMaterial(kConcreteGroup)));
    SetConcreteSteel(dynamic_cast<const ZMatConcreteSteel&>(*dataBase.getDefaultMaterial(kConcreteSteelGroup)));
}

void ZPLR_BerechnungsOption::TakeConcreteValues() {
    concreteName = concrete_.getName();
    // The material holds its modulus in effectOfAction, in kN/m² like the strengths: 31000000
    // becomes 31000 N/mm².
    Ecm = Stress(concrete_.effectOfAction);
    fck = Stress(concrete_.fck);
    fctm = Stress(concrete_.fctm);
    epsCu = Magnitude(concrete_.epsCu);
    epsC1 = Magnitude(concrete_.epsC1);
    gammaCFundamental = Magnitude(concrete_.gammaFundamental);
    gammaCAccidental = Magnitude(concrete_.gammaAccidental);
}

void ZPLR_BerechnungsOption::TakeSteelValues() {
    steelName = steel_.getName();
    Es = Stress(steel_.effectOfAction);
    fyk = Stress(steel_.fyk);
    gammaSFundamental = Magnitude(steel_.gammaFundamental);
    gammaSAccidental = Magnitude(steel_.gammaAccidental);
    // The material has one strain for both members. They are stored and handed to the kernel
    // separately, so they may be set apart afterwards, until the next steel is chosen.
    epsSteelFirstOrder = epsSteelSecondOrder = Magnitude(steel_.epsUk);
}

double ZPLR_BerechnungsOption::GetCreepCoefficient(double h0) const {
    // With a value from the user h0 has no influence. The last argument codes the climate the
    // other way round from the flag: 0 is humid, 1 is not.
    return creepMode == CreepMode::ByUser ? creepValue : GetEndkriechzahl(h0, kAgeAtLoading, humidClimate ? 0 : 1);
}

// Sets only the fields that depend on the options and leaves the rest of the block alone. Since it
// ends with the fundamental factors, an accidental combination needs FillSafetyFactors with false
// after this call, not before it.
void ZPLR_BerechnungsOption::FillKernelBlock(ColumnKernelBlock& block, float h0) const {
    block.fck = fck;
    block.fctm = fctm;
    block.Ecm = Ecm;
    block.epsCu = epsCu;
    block.epsC1 = epsC1;
    block.concreteLaw = static_cast<std::int16_t>(concreteLaw);
    block.fyk = fyk;
    block.Es = Es;
    block.epsSteelFirstOrder = epsSteelFirstOrder;
    block.epsSteelSecondOrder = epsSteelSecondOrder;
    block.creepCoefficient = static_cast<float>(GetCreepCoefficient(h0));
    block.bendingPlane = PlaneLetter(plane);
    block.imperfection = imperfection;
    FillSafetyFactors(block, true);
}

void ZPLR_BerechnungsOption::FillSafetyFactors(ColumnKernelBlock& block, bool fundamental) const {
    // Both concrete factors get the same value, so a switch between fundamental and accidental
    // combinations changes them together.
    block.gammaC = block.gammaCStiff = fundamental ? gammaCFundamental : gammaCAccidental;
    block.gammaS = fundamental ? gammaSFundamental : gammaSAccidental;
}

// The sequence is the file format, and the reader must take the same items in the same order. The
// last two items depend on the minor version; a further one belongs behind them, where the reader
// can tell from the version whether it is there.
void ZPLR_BerechnungsOption::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    archive.WriteObject(&concrete_);
    archive.WriteObject(&steel_);

    archive.WriteString(concreteName);
    for (const CopiedValue& value : kConcreteValues) archive.WriteFloat(this->*value.member);
    WriteChoice(archive, concreteLaw);
    archive.WriteString(steelName);
    for (const CopiedValue& value : kSteelValues) archive.WriteFloat(this->*value.member);

    WriteChoice(archive, creepMode);
    archive.WriteFlag(humidClimate);
    archive.WriteFloat(creepValue);
    archive.WriteFloat(imperfection);
    WriteChoice(archive, plane);
    WriteChoice(archive, combinationMode);
    archive.WriteUInt16(static_cast<std::uint16_t>(divisionCount));
    WriteChoice(archive, curvatureRule);
}

void ZPLR_BerechnungsOption::Serialize(ArchiveReader& archive) {
    const ClassVersion version = archive.ReadVersion();
    concrete_ = *archive.ReadRequiredObject<ZMatConcrete>();
    steel_ = *archive.ReadRequiredObject<ZMatConcreteSteel>();

    concreteName = archive.ReadString();
    // The stored values are taken as they are and not derived again from the material just read,
    // so a value that differs from its material survives saving and loading.
    for (const CopiedValue& value : kConcreteValues) this->*value.member = ReadMaterialValue(archive, value);
    concreteLaw = ReadChoice<ConcreteLaw>(archive);
    steelName = archive.ReadString();
    for (const CopiedValue& value : kSteelValues) this->*value.member = ReadMaterialValue(archive, value);

    // Here only 1 selects the user's value and any other word the table, unlike ReadChoice, where
    // any word but 0 is the second choice.
    creepMode = archive.ReadUInt16() == 1 ? CreepMode::ByUser : CreepMode::FromTable;
    humidClimate = archive.ReadFlag();
    creepValue = archive.ReadNonNegativeFloat();
    // Checked in both creep modes, so the value is also valid when the user switches from the
    // table to it later.
    archive.Require(IsCreepCoefficient(creepValue),
                    Format(text::CreepValueOutOfRange, Format("%g", creepValue), LimitText(kCreepPole)));
    imperfection = archive.ReadNonNegativeFloat();
    archive.Require(IsImperfection(imperfection),
                    Format(text::ImperfectionOutOfRange, Format("%g", imperfection), LimitText(kMaxImperfection)));
    plane = static_cast<BendingPlane>(archive.ReadUInt16());
    // The enumeration is unsigned, so this one bound refuses every number but 0, 1 and 2. Without
    // it PlaneLetter would pass an unknown plane to the kernel as skew bending.
    archive.Require(plane <= BendingPlane::Skew, "Die Beanspruchungsrichtung ist unbekannt.");
    combinationMode = ReadChoice<CombinationRule>(archive);

    divisionCount = HoldsItemOfMinor(version, 1) ? archive.ReadUInt16() : kDefaultDivisionCount;
    archive.Require(divisionCount >= kMinDivisionCount && divisionCount <= kMaxDivisionCount,
                    "Die Anzahl der Stützenteilungen ist unzulässig.");
    // A file without this item gets StateI, although a new object starts with Equation472; the
    // member's initialiser must not be relied on here.
    curvatureRule = HoldsItemOfMinor(version, 2) ? ReadChoice<CurvatureRule>(archive) : CurvatureRule::StateI;
}

void RegisterOptionClasses(ClassRegistry& registry) {
    // The options store their materials as objects of their own, so the registry needs those
    // classes too before it can read the options.
    RegisterMaterialClasses(registry);
    registry.Add<ZPLR_BerechnungsOption>();
}

}  // namespace colapp
