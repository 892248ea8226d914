/*
 * Prints the materials and the calculation options as plain tables without rules of their own.
 * ComposeMaterials writes a table for the concrete and one for the steel, with a line on the
 * concrete law between them unless the document is a model column. ComposeOptions fills one table
 * whose first three rows depend on the kind of document and whose fourth is common to both. Values
 * are turned into text with their units here, from the base units kN and m used in the model.
 */
#include <optional>

#include "colapp/document/Tables.h"
#include "colapp/document/input/InputSections.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using enum CellFormat;

namespace {

// One printed line of a material. The value is finished text, while the unit is a Wording, which
// also takes a text id; a property without a unit leaves that cell empty.
struct Property {
    TextId label;
    std::string value;
    Wording unit = "";
};

// Converts kN/m2 to N/mm2 by dividing by 1000: 30000 becomes " 30.00".
Property Stress(TextId label, double kNPerM2) { return {label, Format(" %.2f", kNPerM2 / 1e3), text::UnitNPerMm2}; }

// Builds the list in printing order: four properties common to both materials, then those of its
// kind, then the two partial factors. The modulus is read from effectOfAction and goes from kN/m2
// to kN/mm2, so 33000000 becomes " 33.00".
std::vector<Property> Properties(const ZMatBase& material, TextId modulus, std::initializer_list<Property> ofItsKind) {
    std::vector<Property> properties{
        {modulus, Format(" %.2f", material.effectOfAction / 1e6), text::UnitKnPerMm2},
        {text::PropertyUnitWeight, Format(" %.2f", material.massDensity), text::UnitKnPerM3},
        {text::PropertyPoissonRatio, Format(" %.4f", material.poissonsRatio)},
        {text::PropertyThermalExpansion, Format(" %.2e", material.alphaT), text::UnitPerKelvin}};
    properties.insert(properties.end(), ofItsKind);
    properties.push_back({text::PropertyGammaCBasic, Format(" %.2f", material.gammaFundamental)});
    properties.push_back({text::PropertyGammaCAccidental, Format(" %.2f", material.gammaAccidental)});
    return properties;
}

std::vector<Property> Properties(const ZMatConcrete& concrete) {
    return Properties(concrete, text::PropertyEcm,
                      {Stress(text::PropertyFck, concrete.fck),
                       Stress(text::PropertyFctm, concrete.fctm),
                       Stress(text::PropertyFctk05, concrete.fctk005),
                       Stress(text::PropertyFctk95, concrete.fctk095),
                       Stress(text::PropertyTauRd, concrete.tauRd),
                       {text::PropertyEpsC1, Format(" %.4f", concrete.epsC1), text::UnitPerMille},
                       {text::PropertyEpsCu, Format(" %.4f", concrete.epsCu), text::UnitPerMille}});
}

std::vector<Property> Properties(const ZMatConcreteSteel& steel) {
    // Every ductility other than Normal is printed as high.
    const TextId ductility = steel.ductility == Ductility::Normal ? text::DuctilityNormal : text::DuctilityHigh;
    return Properties(steel, text::PropertyE,
                      {Stress(text::PropertyFyk, steel.fyk),
                       {text::PropertyEpsMax, Format(" %.2f", steel.epsMax), text::UnitPerMille},
                       {text::PropertyEpsUk, Format(" %.2f", steel.epsUk), text::UnitPerMille},
                       {text::PropertyYieldRatio, Format(" %.2f", steel.yieldRatio)},
                       {text::PropertyDuctility, "", ductility}});
}

ZTableArea& NewPlainTable(const Composition& section, std::initializer_list<ZTableArea::Column> columns) {
    ZTableArea& table = section.NewTable();
    AddColumns(table, columns);
    SetSideSpacing(table, 0.1);
    table.SetTableTyp(TableKind::Plain);
    return table;
}

// The name of a standard grade says everything; a material of the user's own is printed with all its values.
template <class Material>
void WriteMaterial(const Composition& section, TextId kind, const std::string& name, const Material& material) {
    ZTableArea& table = NewPlainTable(section, {{2.8, "000", Left},
                                                {section.Width() - 13.9, "000", Left},
                                                {4.0, "000", Left},
                                                {0.4, "", Centre},
                                                {3.0, "000", Centre},
                                                {2.5, "000", Left}});
    // The call to Properties picks the concrete or the steel list by the type of the material, so
    // a further material type needs an overload of its own.
    if (material.getUserDefinition()) {
        for (int row = 1; const Property& property : Properties(material)) {
            WriteRow(table, row++, {"", "", property.label, text::EqualsSign, property.value, property.unit});
        }
    }
    // The property rows also begin in row 1 and pass empty text for the first two columns, so kind
    // and name are written there after them.
    WriteRow(table, 1, {kind, name});
}

// Gives no value while a model column has no section or the geometry has no segments. Outside a
// model column the document must have a geometry, as it is dereferenced without a test.
std::optional<double> NotionalSize(const ZPLRDoc& document) {
    if (const ZPLR_ModelGeometrie* column = document.GetModelGeometrie()) {
        return column->section ? std::optional(column->section->GetNotionalSize()) : std::nullopt;
    }
    const ZPLR_Geometrie& geometry = *document.GetGeometrie();
    if (geometry.segments.empty()) return std::nullopt;
    return geometry.GetMeanNotionalSize(document.GetCrossSections());
}

void WriteCreepRow(ZTableArea& table, int row, const ZPLRDoc& document) {
    const ZPLR_BerechnungsOption& options = document.GetBerechnungsOption();
    if (options.creepMode == CreepMode::ByUser) {
        WriteRow(table, row, {text::CreepByUser, Format("  %.2f ", options.creepValue)});
        return;
    }
    WriteRow(table, row, {options.humidClimate ? text::CreepHumid : text::CreepDry});
    // Without a notional size there is no coefficient to work out; the row then keeps its climate
    // wording and an empty second cell.
    if (const auto h0 = NotionalSize(document)) {
        table.InputCell(row, 2, Format("%.3f ", options.GetCreepCoefficient(*h0)));
    }
}

TextId NameOf(BendingPlane plane) {
    if (plane == BendingPlane::Skew) return text::SkewBending;
    return plane == BendingPlane::XZ ? text::BendingPlaneXZ : text::BendingPlaneYZ;
}

}  // namespace

void ComposeMaterials(const Composition& section) {
    const ZPLR_BerechnungsOption& options = section.Document().GetBerechnungsOption();
    // Both materials have to be chosen: if one is still without a name, neither is printed.
    if (options.concreteName == kNoMaterialName || options.steelName == kNoMaterialName) return;

    WriteMaterial(section, text::Concrete, options.concreteName, options.GetConcrete());
    if (!section.Document().IsModelColumn()) {
        const bool nonLinear = options.concreteLaw == ConcreteLaw::NonLinear;
        // The empty first cell is 2.8 wide, as in the material tables, so the wording stands
        // beneath the name of the concrete.
        WriteRow(NewPlainTable(section, {{2.8, "000", Left}, {section.Width() - 3.3, "000", Left}}), 1,
                 {"", nonLinear ? text::ConcreteLawEC2 : text::ConcreteLawParabolaRectangle});
    }
    WriteMaterial(section, text::ReinforcingSteel, options.steelName, options.GetConcreteSteel());
}

void ComposeOptions(const Composition& section) {
    const ZPLRDoc& document = section.Document();
    const ZPLR_BerechnungsOption& options = document.GetBerechnungsOption();
    // The columns add up to the width less 0.4, which is the side spacing of 0.1 on both sides of
    // two columns.
    ZTableArea& table = NewPlainTable(section, {{section.Width() - 5.2, "000", Left}, {4.8, "000", Right}});
    if (document.IsModelColumn()) {
        const bool uncracked = options.curvatureRule == CurvatureRule::StateI;
        WriteHead(table, {{1, {1, 2}, text::ModelMethodStatement, Left}});
        WriteRow(table, 1, {text::ColumnDivisions, Format("  %d ", options.divisionCount)});
        WriteRow(table, 2,
                 {text::CurvatureAtSmallEccentricity, uncracked ? text::UncrackedState : text::CurvatureByEquation});
        WriteCreepRow(table, 3, document);
    } else {
        WriteHead(table, {{1, {1, 2}, text::GeneralMethodStatement, Left}});
        WriteCreepRow(table, 1, document);
        // The imperfection is kept in metres and printed in centimetres: 0.02 gives "2.0 "
        // followed by the unit.
        WriteRow(table, 2,
                 {text::GeometricImperfection, Format("%.1f ", options.imperfection * 100.0) + LoadText(text::UnitCm)});
        WriteRow(table, 3, {text::BendingDirection, NameOf(options.plane)});
    }
    const bool simplified = options.combinationMode == CombinationRule::Simplified;
    // Row 4 is free in both cases, since each branch above fills exactly rows 1 to 3. A row added
    // to one branch must move this one.
    WriteRow(table, 4, {text::CombinationRule, simplified ? text::SimplifiedRule : text::ExactRule});
}

}  // namespace colapp
