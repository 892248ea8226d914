// Enters a column into a document as the input steps would:
//
//     ZPLRDoc document;
//     ColumnBuilder::ModelColumn(document, 5, EndConditionType::KonFrei)
//         .Permanent().Load(LoadKind::VertikalLast, {1500}).Load(LoadKind::HorizontalLast, {10, 0})
//         .Finish();
//
// Materials and options are the defaults. Change them, and whatever else has no word here, through the document.
#pragma once

#include <string>
#include <vector>

#include "colapp/model/ZPLRDoc.h"
#include "colapp/model/sections/SimpleSections.h"
#include "colapp/model/sections/ZPLRPolygon.h"

namespace testsupport {

class ColumnBuilder {
public:
    // With the same end conditions in both planes.
    static ColumnBuilder ModelColumn(colapp::ZPLRDoc& document, double length, colapp::EndConditionType ends,
                                     const colapp::ZPLRQuerschnitt& section = colapp::ZPLRRechteck());

    // The general method; the segments follow, from the head down.
    static ColumnBuilder General(colapp::ZPLRDoc& document, colapp::SupportScheme supports);
    // Sections of the same kind and name are the same section.
    ColumnBuilder& Segment(float length, int divisions,
                           const colapp::ZPLRQuerschnitt& section = colapp::ZPLRRechteck());

    // Each begins an action with a load case of the same name.
    ColumnBuilder& Permanent(const std::string& name = "Ständige Last");
    ColumnBuilder& Variable(const std::string& name = "Nutzlast", int category = 1);
    ColumnBuilder& Accidental(const std::string& name = "Anprall");
    ColumnBuilder& Action(appframe::ActionKind kind, const std::string& name);

    // Another load case of the last action, and an alternative to the last load case.
    ColumnBuilder& LoadCase(const std::string& name);
    ColumnBuilder& Alternative(const std::string& name);

    // Adds to the last load case or alternative. The values are in the order of LoadKinds.h. Without `to`, a load that
    // acts along the column reaches to the foot.
    ColumnBuilder& Load(colapp::LoadKind kind, const std::vector<float>& values, int from = 1, int to = 0);

    // Generates the combinations, all selected, and marks every input step as done.
    void Finish();

private:
    ColumnBuilder(colapp::ZPLRDoc& document, colapp::CalculationMethod method);

    colapp::ZPLRDoc& document_;
    appframe::ZActionBase* action_ = nullptr;
    appframe::ZLoadCaseEntry* loadCase_ = nullptr;
};

// Named after their dimensions [m], with the default bars and limits.
colapp::ZPLRRechteck Rectangle(float b, float h);
colapp::ZPLRKreis Circle(float d);
// A T of 70 × 60 cm with four bars.
colapp::ZPLRPolygon TeeSection();

// Model columns whose results stand but do not prove the design. The first is a cantilever of 7 m, 30/30 cm, whose
// slenderness 2.126 · 7 m / (0.30 m / √12) = 171.8 exceeds the maximum 140 in both planes. In the second, a circular
// cantilever of 1.5 m, less steel lowers the curvature almost as fast as less curvature lowers the steel, so that the
// iteration of its buckling check does not settle in 30 passes.
void EnterTooSlenderColumn(colapp::ZPLRDoc& document);
void EnterUnsettledColumn(colapp::ZPLRDoc& document);

}  // namespace testsupport
