/*
 * Describes every kind of load for the dialog in one table: texts, choice of nodes, proposed creep
 * factor, and the field and storage place of each value. LayoutOf finds a kind's row, IsOffered
 * decides whether the kind can be chosen at all, and IsEnterable whether one of its values can be
 * given under the document's conditions. SummaryOf prints a load from the same row. A new kind
 * needs a row at the place that its enum value gives.
 */
#include "colapp/dialogs/loads/LoadLayouts.h"

#include "appframe/core/Format.h"
#include "resources/colinput/InputDialogs.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace text;
using enum BendingPlane;
using enum LoadKind;

// The field and the place in ZPLR_Last::Values are independent. An imposed deformation in x shows
// its shift in field A but stores it at place 1, and the rotation in field B goes to place 0.
enum Field { kA, kB, kC, kD };

// Proposals for the creep factor: 1 for self-weight, 0 for temperature and imposed deformations,
// 0.7 for the other kinds.
constexpr float kPermanent = 1.0f;
constexpr float kMostlyLasting = 0.7f;
constexpr float kTransient = 0.0f;

// clang-format off
const LoadLayout kLayouts[kLoadKindCount] = {
    {Eigengewicht, KindSelfWeight, NodeChoice::Range, kPermanent, SignOfSelfWeight, NoUnitWeight,
     {{kA, 0, "E", LabelUnitWeight, FieldUnitKnPerM3}}},
    {VertikalLast, KindVerticalForce, NodeChoice::Single, kMostlyLasting, SignOfVerticalForce, NoVerticalForce,
     {{kB, 0, "V", LabelV, FieldUnitKn}}},
    {HorizontalLast, KindHorizontalForce, NodeChoice::Single, kMostlyLasting, SignOfLateralLoad, NoHorizontalForce,
     {{kA, 0, "Hx", LabelHx, FieldUnitKn, XZ},
      {kB, 1, "Hy", LabelHy, FieldUnitKn, YZ}}},
    {EinzelMoment, KindPointMoment, NodeChoice::Single, kMostlyLasting, SignOfMoment, NoPointMoment,
     {{kA, 0, "Mx", LabelMx, FieldUnitKnm, YZ},
      {kB, 1, "My", LabelMy, FieldUnitKnm, XZ}}},
    {LinienLast_X, KindLineLoadX, NodeChoice::Range, kMostlyLasting, SignOfLateralLoad, NoLineLoadX,
     {{kA, 0, "LX_o", LabelUpperOrdinate, FieldUnitKnPerM, XZ},
      {kB, 1, "LX_u", LabelLowerOrdinate, FieldUnitKnPerM, XZ}}},
    {LinienLast_Y, KindLineLoadY, NodeChoice::Range, kMostlyLasting, SignOfLateralLoad, NoLineLoadY,
     {{kA, 0, "LY_o", LabelUpperOrdinate, FieldUnitKnPerM, YZ},
      {kB, 1, "LY_u", LabelLowerOrdinate, FieldUnitKnPerM, YZ}}},
    {LinienLast_Z, KindLineLoadZ, NodeChoice::Range, kMostlyLasting, SignOfVerticalForce, NoLineLoadZ,
     {{kA, 0, "LZ_o", LabelUpperOrdinate, FieldUnitKnPerM},
      {kB, 1, "LZ_u", LabelLowerOrdinate, FieldUnitKnPerM}}},
    {Temperature, KindTemperature, NodeChoice::Range, kTransient, SignOfTemperature, NoTemperatureDifference,
     {{kA, 0, "DTX", LabelTemperatureX, FieldUnitCelsius, XZ},
      {kB, 1, "DTY", LabelTemperatureY, FieldUnitCelsius, YZ}}},
    {Zwangsverformung_X, KindImposedX, NodeChoice::Support, kTransient, SignOfImposedDeformation, NoImposedDeformationX,
     {{kA, 1, "ZX_v", LabelShiftX, FieldUnitM, XZ, Auflager::kX, NoImposedShiftX},
      {kB, 0, "ZX_phi", LabelRotationX, FieldUnitRad, YZ, Auflager::kRotX, NoImposedRotationX}}},
    {Zwangsverformung_Y, KindImposedY, NodeChoice::Support, kTransient, SignOfImposedDeformation, NoImposedDeformationY,
     {{kA, 1, "ZY_v", LabelShiftY, FieldUnitM, YZ, Auflager::kY, NoImposedShiftY},
      {kB, 0, "ZY_phi", LabelRotationY, FieldUnitRad, XZ, Auflager::kRotY, NoImposedRotationY}}},
    {Schiefstellung, KindInclination, NodeChoice::Range, kMostlyLasting, SignOfInclination, NoInclination,
     {{kA, 0, "Vx", LabelInX, FieldUnitMPerM, XZ},
      {kB, 1, "Vy", LabelInY, FieldUnitMPerM, YZ}}},
    {Vorverformung, KindPredeformation, NodeChoice::Range, kMostlyLasting, SignOfPredeformation, NoLoadValue,
     {{kA, 0, "Ex", LabelInX, FieldUnitM, XZ},
      {kB, 1, "Ey", LabelInY, FieldUnitM, YZ}}},
    {EndeMomente, KindEndMoments, NodeChoice::None, kMostlyLasting, SignOfEndMoments, NoLoadValue,
     {{kA, 3, "My_u", LabelFootMy, FieldUnitKnm, XZ},
      {kB, 1, "Mx_u", LabelFootMx, FieldUnitKnm, YZ},
      {kC, 2, "My_o", LabelHeadMy, FieldUnitKnm, XZ},
      {kD, 0, "Mx_o", LabelHeadMx, FieldUnitKnm, YZ}}},
};
// clang-format on

}  // namespace

std::span<const LoadLayout> LoadLayouts() { return kLayouts; }

// Kinds count from 1, so Eigengewicht takes row 0. The index is not checked, and the kind must be
// one of the table's.
const LoadLayout& LayoutOf(LoadKind kind) { return kLayouts[static_cast<int>(kind) - 1]; }

bool IsOffered(LoadKind kind, const LoadConditions& conditions, bool permanentAction) {
    switch (kind) {
        case Eigengewicht: return permanentAction;
        // A model column keeps the default plane Skew, which covers both planes, so both lateral
        // line loads are offered there.
        case LinienLast_X: return conditions.Covers(XZ);
        case LinienLast_Y: return conditions.Covers(YZ);
        case Temperature:
        case Zwangsverformung_X:
        case Zwangsverformung_Y: return !conditions.modelColumn;
        case Schiefstellung:
        case Vorverformung: return !conditions.modelColumn && !conditions.imperfectionGiven;
        // One permitted plane is enough to offer the kind; IsEnterable then rules out the moments
        // of the other plane.
        case EndeMomente: return conditions.modelColumn && (conditions.endMomentsMy || conditions.endMomentsMx);
        default: return true;
    }
}

bool IsEnterable(LoadKind kind, const LoadValue& value, const LoadConditions& conditions, int node) {
    // The ends of the model column alone decide about end moments, so this comes before the tests
    // of support and plane.
    if (kind == EndeMomente) return value.plane == XZ ? conditions.endMomentsMy : conditions.endMomentsMx;
    // An imposed deformation has to pass both this test and that of the plane: a rotation about x
    // needs a node held against it and a calculation that covers YZ.
    if (value.support && !conditions.IsRigid(node, *value.support)) return false;
    // A value without a plane, such as a vertical force, passes in every plane.
    return !value.plane || conditions.Covers(*value.plane);
}

std::string SummaryOf(const ZPLR_Last& load, const LoadConditions& conditions) {
    const LoadLayout& layout = LayoutOf(load.GetLoadKind());
    std::string summary = LoadText(layout.name);
    for (const LoadValue& value : layout.values) {
        const float number = load.Values()[value.stored];
        // Zeros are left out: a horizontal load with Hx = 5 and Hy = 0 lists just Hx = 5 and its
        // unit after the name.
        if (number != 0) summary += Format(", %s = %g %s", value.symbol, number, LoadText(value.unit));
    }
    // The model column has just a head and a foot, so nodes are not printed.
    if (conditions.modelColumn) return summary;
    return summary + (load.ActsAtOneNode() ? Format(", Knoten %d", load.GetVonKnoten())
                                           : Format(", Knoten %d bis %d", load.GetVonKnoten(), load.GetBisKnoten()));
}

}  // namespace colapp
