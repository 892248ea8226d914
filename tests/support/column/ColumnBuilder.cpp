/*
 * Fills a document with a column, its loads and their combinations through chained calls. The
 * column comes first, since a load needs to know where the foot is, then actions with load cases,
 * then loads, and Finish last. The builder itself keeps only a reference to the document and
 * pointers to the current action and load case, so the document must outlive it. The functions at
 * the end supply ready-made sections and two complete columns.
 */
#include "tests/support/column/ColumnBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "appframe/core/Format.h"

using namespace appframe;
using namespace colapp;

namespace testsupport {

ColumnBuilder::ColumnBuilder(ZPLRDoc& document, CalculationMethod method) : document_(document) {
    document.InitNewDocument(method);
}

ColumnBuilder ColumnBuilder::ModelColumn(ZPLRDoc& document, double length, EndConditionType ends,
                                         const ZPLRQuerschnitt& section) {
    ColumnBuilder builder(document, CalculationMethod::ModelColumn);
    SCrossSections sections;
    ZPLR_ModelGeometrie column;
    // The column points to the copy held in sections, so the section must be added before
    // SetSystem receives both.
    column.section = &sections.Add(section.Clone());
    column.columnLength = length;
    column.endsXZ = CreateEndCondition(ends);
    column.endsYZ = CreateEndCondition(ends);
    column.RecomputeBetas(document.GetBerechnungsOption().Ecm);
    document.SetSystem(sections, column);
    return builder;
}

ColumnBuilder ColumnBuilder::General(ZPLRDoc& document, SupportScheme supports) {
    ColumnBuilder builder(document, CalculationMethod::General);
    document.GetAuflagers()->scheme = supports;
    return builder;
}

ColumnBuilder& ColumnBuilder::Segment(float length, int divisions, const ZPLRQuerschnitt& section) {
    // Sections and geometry are changed as copies and handed back together, so that the new
    // segment and its section arrive in one step.
    SCrossSections sections = document_.GetCrossSections();
    if (sections.Find(section.GetTyp(), section.GetName()) == nullptr) sections.Add(section.Clone());
    ZPLR_Geometrie geometry = *document_.GetGeometrie();
    Stab& segment = geometry.segments.emplace_back();
    segment.length = length;
    segment.divisions = divisions;
    segment.SetSection(section);
    document_.SetSystem(sections, geometry);
    // The new segment adds a node and moves the foot, so the scheme chosen in General is applied
    // again after each segment.
    document_.GetAuflagers()->ApplyScheme(document_.GetAuflagers()->scheme);
    return *this;
}

ColumnBuilder& ColumnBuilder::Permanent(const std::string& name) { return Action(ActionKind::Permanent, name); }

ColumnBuilder& ColumnBuilder::Variable(const std::string& name, int category) {
    Action(ActionKind::Variable, name);
    // Action has just made action_ the new variable action.
    action_->SetCategory(category);
    return *this;
}

ColumnBuilder& ColumnBuilder::Accidental(const std::string& name) { return Action(ActionKind::Accidental, name); }

ColumnBuilder& ColumnBuilder::Action(ActionKind kind, const std::string& name) {
    action_ = &document_.GetLoadManager().AddAction(kind, name);
    // Moves loadCase_ on as well; otherwise the next Load would still go to the previous action.
    return LoadCase(name);
}

ColumnBuilder& ColumnBuilder::LoadCase(const std::string& name) {
    loadCase_ = &document_.GetLoadManager().AddLoadCase(*action_, name);
    return *this;
}

ColumnBuilder& ColumnBuilder::Alternative(const std::string& name) {
    // The alternative becomes the current load case, so the loads that follow belong to it.
    loadCase_ = &document_.GetLoadManager().AddAlternative(*loadCase_, name);
    return *this;
}

// Needs an action first, as loadCase_ is null until then. The values must match the kind in
// number: with too many, the copy would run past the load's own values.
ColumnBuilder& ColumnBuilder::Load(LoadKind kind, const std::vector<float>& values, int from, int to) {
    auto load = CreateLoad(kind);
    if (values.size() != load->Values().size()) throw std::logic_error("wrong number of values for the kind of load");
    std::ranges::copy(values, load->Values().begin());
    load->SetNameText(Format("Last %d", document_.GetLoadManager().GetLoadCount() + 1));

    // Nodes count from 1 at the head: a model column has 2, a general one with three segments has
    // 4.
    const int foot = document_.IsModelColumn() ? 2 : document_.GetGeometrie()->GetCount() + 1;
    load->SetVonKnoten(from);
    // A load at a single node ignores `to`; for the others 0 stands for the foot.
    load->SetBisKnoten(load->ActsAtOneNode() ? from : (to == 0 ? foot : to));
    loadCase_->GetLoadGroup().AddLoad(std::move(load));
    return *this;
}

void ColumnBuilder::Finish() {
    // The combinations come from the loads entered so far, so a load added after Finish is in none
    // of them.
    const CombinationRule rule = document_.GetBerechnungsOption().combinationMode;
    if (document_.GetCombination().Generate(document_.GetLoadManager(), rule) != BuildOutcome::Built) {
        throw std::logic_error("the column's loads give no combinations");
    }
    for (int index = 0; index < kInputStepCount; ++index) {
        const auto step = static_cast<InputStep>(index);
        // A model column has its end conditions instead of supports, so that step is not marked.
        if (step != InputStep::Supports || !document_.IsModelColumn()) document_.SetStepDone(step);
    }
}

ZPLRRechteck Rectangle(float b, float h) {
    ZPLRRechteck rectangle;
    // The name is in centimetres, 0.3 by 0.3 giving "R 30/30". It must tell sizes apart, because
    // Segment takes sections of equal kind and name for the same one.
    rectangle.SetName(Format("R %g/%g", 100 * b, 100 * h));
    rectangle.b = b;
    rectangle.h = h;
    rectangle.UpdateBoundingBox();
    return rectangle;
}

ZPLRKreis Circle(float d) {
    ZPLRKreis circle;
    circle.SetName(Format("K %g", 100 * d));
    circle.d = d;
    circle.UpdateBoundingBox();
    return circle;
}

ZPLRPolygon TeeSection() {
    ZPLRPolygon tee;
    tee.SetName("T 70/60");
    // The outline is closed: the ninth point repeats the first.
    tee.points = {{0.2f, 0}, {0.5f, 0}, {0.5f, 0.4f}, {0.7f, 0.4f}, {0.7f, 0.6f},
                  {0, 0.6f}, {0, 0.4f}, {0.2f, 0.4f}, {0.2f, 0}};
    tee.bars = {{0.25f, 0.05f}, {0.45f, 0.05f}, {0.05f, 0.55f}, {0.65f, 0.55f}};
    tee.UpdateBoundingBox();
    return tee;
}

void EnterTooSlenderColumn(ZPLRDoc& document) {
    ColumnBuilder::ModelColumn(document, 7, EndConditionType::KonFrei, Rectangle(0.3f, 0.3f))
        .Permanent()
        .Load(LoadKind::VertikalLast, {100})
        .Load(LoadKind::HorizontalLast, {2, 0})
        .Finish();
}

void EnterUnsettledColumn(ZPLRDoc& document) {
    ColumnBuilder::ModelColumn(document, 1.5, EndConditionType::KonFrei, Circle(0.2f))
        .Permanent()
        .Load(LoadKind::VertikalLast, {280})
        .Finish();
}

}  // namespace testsupport
