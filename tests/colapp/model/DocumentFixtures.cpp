/*
 * Builds filled documents for both calculation methods, and adds a host that records what it is
 * asked and helpers for raw archive data. FillGeneralDocument and FillModelColumnDocument set the
 * system, the results, the loads and the status, in that order. The two larger variants start from
 * them and bring in more loads and fuller results, with values that differ from place to place, so
 * that a mix-up shows. BytesOf and ReadInto are the two directions of a trip through an archive.
 */
#include "tests/colapp/model/DocumentFixtures.h"

#include <gtest/gtest.h>

#include "colsolver/incl/ColumnKernelBlock.h"

namespace colapp::fixtures {

using namespace appframe;

namespace {

// Both callers set the system and the results before this. The combinations are generated only
// when both loads are in, since they are made from the load manager's content, and the status
// follows last.
void AddLoadsAndFinish(ZPLRDoc& document) {
    AddLoad(document.GetLoadManager(), ActionKind::Permanent, LoadKind::VertikalLast, "Dach", 1, 1).Values()[0] = 900;
    AddLoad(document.GetLoadManager(), ActionKind::Variable, LoadKind::LinienLast_X, "Wind", 1, 2).Values()[1] = 4;
    EXPECT_EQ(document.GetCombination().Generate(document.GetLoadManager(), CombinationRule::Exact),
              BuildOutcome::Built);
    document.GetCombination().SetSelected(2, false);
    for (int step = 0; step < kInputStepCount; ++step) document.SetStepDone(static_cast<InputStep>(step));
    document.SetPositionName("Stütze S1");
    document.SetCalculated(true);
    document.SetResultStale(false);
    document.SetResultValid(true);
}

// The kinds that the load dialog offers the method, with values that are all different.
void AddLoadsOfEveryKind(ZPLRDoc& document, int footNode) {
    ZLoadManager& manager = document.GetLoadManager();
    ZActionBase& traffic = manager.AddAction(ActionKind::Variable, "Nutzlast");
    traffic.SetCategory(kOwnPsiCategory);
    traffic.SetPrivPsi({0.6, 0.4, 0.1});
    ZLoadCaseEntry& field = manager.AddLoadCase(traffic, "Feld 1");
    ZLoadCaseEntry& otherField = manager.AddAlternative(field, "Feld 2");
    ZActionBase& impact = manager.AddAction(ActionKind::Accidental, "Anprall");
    impact.SetFactor(1.1);
    ZActionBase& prestress = manager.AddAction(ActionKind::Transfer, "Zwang");
    ZLoadGroup* const groups[] = {&field.GetLoadGroup(), &otherField.GetLoadGroup(),
                                  &manager.AddLoadCase(impact, "Stoß").GetLoadGroup(),
                                  &manager.AddLoadCase(prestress, "Setzung").GetLoadGroup()};
    ZLoadGroup& permanent = manager.GetActions()[0]->GetLoadCases()[0]->GetLoadGroup();

    float value = 1;
    for (int number = 1; number <= kLoadKindCount; ++number) {
        const auto kind = static_cast<LoadKind>(number);
        // Compares by the order of the enumerators: a kind inserted between Temperature and
        // Vorverformung would count as one for the general method only.
        const bool generalOnly = kind >= LoadKind::Temperature && kind <= LoadKind::Vorverformung;
        const bool modelColumnOnly = kind == LoadKind::EndeMomente;
        if (document.IsModelColumn() ? generalOnly : modelColumnOnly) continue;
        auto load = CreateLoad(kind);
        load->SetNameText("Last " + std::to_string(number));
        load->SetVonKnoten(1);
        load->SetBisKnoten(load->ActsAtOneNode() ? 1 : footNode);
        load->SetKriechFaktor(0.5f + 0.01f * static_cast<float>(number));
        // Counts on from load to load, so no two values are equal; a skipped kind uses up none.
        for (float& each : load->Values()) each = value++;
        // The remainder spreads the kinds over the four groups: number 5 goes to "Feld 2" and
        // number 6 to "Stoß".
        ZLoadGroup& group = kind == LoadKind::Eigengewicht ? permanent : *groups[number % std::size(groups)];
        group.AddLoad(std::move(load));
    }
    EXPECT_EQ(document.GetCombination().Generate(manager, CombinationRule::Exact), BuildOutcome::Built);
    document.GetCombination().SetSelected(3, false);
}

// An envelope of two runs, with another value at every place.
std::unique_ptr<ZPLR_Ergebnisse> GeneralResultsOf(const ZPLR_Geometrie& geometry) {
    auto results = std::make_unique<ZPLR_Ergebnisse>(geometry.GetPointCount());
    ColumnKernelBlock block{};
    const int points = geometry.GetPointCount();
    block.resultCount = static_cast<std::int16_t>(2 * points);
    for (int k = 0; k < geometry.GetCount(); ++k) block.segmentSection[k] = static_cast<std::int16_t>(k + 1);
    for (float& area : block.sectionArea) area = 0.16f;
    for (int run = 1; run <= 2; ++run) {
        int point = 0;
        for (int segment = 1; segment <= geometry.GetCount(); ++segment) {
            const int divisions = geometry.segments[segment - 1].divisions;
            // Both ends of a segment are points, so it has divisions + 1 of them. With two
            // divisions the places 0, 1 and 2 get the subs 1, 1 and 2 and the bottom flags 0, 1
            // and 1. Over all segments this has to add up to the geometry's point count, for which
            // the results were sized.
            for (int place = 0; place <= divisions; ++place, ++point) {
                block.pointSegment[point] = static_cast<std::int16_t>(segment);
                block.pointSub[point] = static_cast<std::int16_t>(std::max(place, 1));
                block.pointAtBottom[point] = static_cast<std::int16_t>(place > 0);
            }
        }
        // In the tables below run 1 is positive and run 2 negative throughout, so the smallest and
        // largest values of a place come from different runs.
        const float sign = run == 1 ? 1.0f : -1.5f;
        float* const tables[] = {block.resN,   block.resMx,   block.resMy,   block.resQx,       block.resQy,
                                 block.resWx,  block.resWy,   block.resWvx,  block.resWvy,      block.resWkx,
                                 block.resWky, block.resEpsS, block.resEpsC, block.resAxisAngle};
        for (int table = 0; table < std::ssize(tables); ++table) {
            // Table 3 holds 306 at i = 5 in run 1 and -459 in run 2. The values of one run stay
            // distinct as long as 2 * points is at most 100.
            for (int i = 0; i < 2 * points; ++i) tables[table][i] = sign * static_cast<float>(100 * table + i + 1);
        }
        for (int i = 0; i < 2 * points; ++i) {
            block.resReinfRatio[i] = static_cast<float>(run * i) / 10;
            block.pointReinfCode[i] = static_cast<std::int16_t>(i % 2);
        }
        if (run == 1) {
            results->InitFromKernel(block, 1, 0);
        } else {
            results->UpdateMaxima(block, 2, 1);
            results->UpdateMinima(block, 2, 1);
        }
    }
    return results;
}

std::unique_ptr<ZPLR_ModelErgebnisse> ModelColumnResults() {
    // Three places at 0, 3.5 and 7 m, which fit the column of 7 m in FillModelColumnDocument.
    auto results = std::make_unique<ZPLR_ModelErgebnisse>(3);
    ZPLR_ModelErgebnisse& r = *results;
    r.pointZ = {0, 3.5, 7};
    r.multiRun = true;
    r.ecWarningY = true;
    float value = 1;
    // The number counts on across the arrays in this order, so an array inserted in between shifts
    // the values of all that follow.
    for (ExtremeValues* array : {&r.minN_I,  &r.maxN_I,   &r.minMx_I,  &r.maxMx_I,  &r.minMy_I,  &r.maxMy_I, &r.minN_II,
                                 &r.maxN_II, &r.minMx_II, &r.maxMx_II, &r.minMy_II, &r.maxMy_II, &r.minEoX,  &r.maxEoX,
                                 &r.minE2X,  &r.maxE2X,   &r.minEoY,   &r.maxEoY,   &r.minE2Y,   &r.maxE2Y}) {
        for (ZPLR_ExtremeValue& entry : *array) entry = {value++, 2, 1};
    }
    r.eoXMinimumMoment.maxAtFoot = true;
    r.eoYMinimumMoment.minAtHead = true;
    for (int location = 0; location < ZPLR_ModelErgebnisse::kLocationCount; ++location) {
        const float z = 3.5f * static_cast<float>(location);
        r.regularDesign[location] = {z, 2, 1, -900, 40, 25, 0.002f, ReinforcementNote::MinimumUsed};
        ZPLR_ModelBewehrungII& design = r.bucklingDesign[location];
        design.z = z;
        design.combination = 2;
        design.variant = 1;
        design.Nsd = -900;
        // The two axes differ in every field, so an exchange of X and Y would show.
        design.aboutX = {45, true, 10, 11, 12, 13, CreepNote::LimitedToE2, false};
        design.aboutY = {30, false, 20, 21, 22, 23, CreepNote::Negligible, true};
        design.As = 0.0025f;
        design.note = ReinforcementNote::MaximumExceeded;
        design.b = 0.4f;
        design.h = 0.4f;
        design.lambdaMax = 25;
        design.lambdaCritX = {30, SlendernessStatus::Sway};
        design.lambdaCritY = {40, SlendernessStatus::Computed};
    }
    return results;
}

}  // namespace

void FillFullGeneralDocument(ZPLRDoc& document) {
    FillGeneralDocument(document);
    // Replaces the simple results of the base document by an envelope sized for its own geometry.
    // The foot node passed below is one more than the number of segments, here 4.
    document.SetResults(GeneralResultsOf(*document.GetGeometrie()));
    AddLoadsOfEveryKind(document, document.GetGeometrie()->GetCount() + 1);
}

void FillFullModelColumnDocument(ZPLRDoc& document) {
    FillModelColumnDocument(document);
    auto elastic = std::make_unique<ZPLR_ModelLagerungEC2>();
    elastic->members[ZPLR_ModelLagerungEC2::kColumnBelow] = {true, 3e7, 0.0054, 3, AdjoiningMember::kFarEndFixed};
    elastic->members[ZPLR_ModelLagerungEC2::kFootBeam2] = {true, 3e7, 0.0027, 5, AdjoiningMember::kFarEndPinned};
    elastic->nonSway = false;
    elastic->restraintInKernel = true;
    ZPLR_ModelGeometrie& column = *document.GetModelGeometrie();
    // The base document already has elastic ends in the YZ plane, so from here on both planes have
    // them.
    column.endsXZ = std::move(elastic);
    // The options go into the block before the column does. The block is dropped afterwards, but
    // the fill has to succeed with the ends just set.
    ColumnKernelBlock block{};
    document.GetBerechnungsOption().FillKernelBlock(block, 50);
    EXPECT_EQ(column.FillKernelBlock(block, 20), FillOutcome::Filled);
    document.SetResults(ModelColumnResults());
    // Between two runs every load acts from the head to the second node.
    AddLoadsOfEveryKind(document, 2);
}

CalculationMethod RecordingHost::AskMethod() {
    calls.emplace_back("method?");
    return answer;
}

void RecordingHost::SerializeView(ArchiveReader& archive) {
    archive.Require(archive.ReadUInt16() == kViewMarker, "Ansicht");
}

void RecordingHost::SerializeAssistent(ArchiveReader& archive) {
    archive.Require(archive.ReadUInt16() == kAssistantMarker, "Assistent");
}

void RecordingHost::ReadOldSectionSettings(int major, ArchiveReader& archive) {
    // The marker is read first, and only then is the rest counted: nothing may follow it in the
    // archive.
    archive.Require(archive.ReadUInt16() == kOldSettingsMarker && archive.BytesLeft() == 0, "Abschnitte");
    calls.push_back("old settings " + std::to_string(major));
}

// The list owns the section, and the returned reference points into it. The box is computed here
// from the dimensions the new section starts with, so whoever changes them later has to update it
// again.
ZPLRQuerschnitt& AddSection(SCrossSections& sections, SectionType type, const std::string& name, bool inUse) {
    ZPLRQuerschnitt& section = sections.Add(CreateSection(type));
    section.SetName(name);
    section.SetInUse(inUse);
    section.UpdateBoundingBox();
    return section;
}

Stab SegmentOf(const ZPLRQuerschnitt& section, float length, int divisions) {
    Stab segment;
    segment.SetSection(section);
    segment.length = length;
    segment.divisions = divisions;
    return segment;
}

// Each call makes an action of its own with a single load case, both under the given name.
ZPLR_Last& AddLoad(ZLoadManager& manager, ActionKind actionKind, LoadKind kind, const std::string& name, int first,
                   int last) {
    auto load = CreateLoad(kind);
    load->SetNameText(name);
    load->SetVonKnoten(first);
    load->SetBisKnoten(last);
    ZLoadGroup& group = manager.AddLoadCase(manager.AddAction(actionKind, name), name).GetLoadGroup();
    return static_cast<ZPLR_Last&>(group.AddLoad(std::move(load)));
}

void FillGeneralDocument(ZPLRDoc& document) {
    document.InitNewDocument(CalculationMethod::General);
    SCrossSections sections;
    ZPLR_Geometrie geometry;
    geometry.segments.push_back(SegmentOf(AddSection(sections, SectionType::Rechteck, "Kopfstück")));
    // "Rohr" here and "Sockel" below are in the list without being used by a segment.
    AddSection(sections, SectionType::Kreisring, "Rohr");
    geometry.segments.push_back(SegmentOf(AddSection(sections, SectionType::Polygon, "Konsole"), 1.5f, 1));
    geometry.segments.push_back(SegmentOf(AddSection(sections, SectionType::Kreis, "Fuß")));
    AddSection(sections, SectionType::Allgemein, "Sockel");
    geometry.segments[1].startX = 0.1f;
    geometry.segments[2].stepped = true;
    document.SetSystem(sections, geometry);
    // The supports are reached through the document, so the spring at the second node is set after
    // SetSystem.
    document.GetAuflagers()->nodes[1].restraints[Auflager::kY] = {RestraintKind::Spring, 5000};

    auto results = std::make_unique<ZPLR_Ergebnisse>(geometry.GetPointCount());
    // One recognisable value among the defaults; index 7 needs a geometry of at least eight
    // points.
    results->maxMy_II[7].value = 123.5f;
    document.SetResults(std::move(results));
    AddLoadsAndFinish(document);
}

void FillModelColumnDocument(ZPLRDoc& document) {
    document.InitNewDocument(CalculationMethod::ModelColumn);
    SCrossSections sections;
    AddSection(sections, SectionType::Kreis, "rund");
    ZPLR_ModelGeometrie column;
    // Points into the same list that is passed to SetSystem along with the column.
    column.section = &AddSection(sections, SectionType::Rechteck, "eckig");
    column.columnLength = 7;
    column.lateralYZ = false;
    auto elastic = std::make_unique<ZPLR_ModelLagerungEC2>();
    elastic->members[ZPLR_ModelLagerungEC2::kHeadBeam1] = {true, 3e7, 0.0054, 6, AdjoiningMember::kFarEndPinned};
    column.endsYZ = std::move(elastic);
    document.SetSystem(sections, column);

    auto results = std::make_unique<ZPLR_ModelErgebnisse>(3);
    results->pointZ = {0, 3.5, 7};
    document.SetResults(std::move(results));
    AddLoadsAndFinish(document);
}

Bytes BytesOf(const Body& body) {
    ArchiveWriter archive;
    body(archive);
    return archive.Data();
}

Bytes BytesOf(const Storable& object) {
    return BytesOf([&](ArchiveWriter& archive) { object.Serialize(archive); });
}

// The registry has to be filled before the reader takes it over. The object must read exactly what
// the bytes hold, as any left over fail the test.
void ReadInto(Storable& object, const Bytes& bytes) {
    ClassRegistry classes;
    HostedDocument().RegisterClasses(classes);
    ArchiveReader archive(bytes, std::move(classes));
    object.Serialize(archive);
    EXPECT_EQ(archive.BytesLeft(), 0u);
}

void PutWords(ArchiveWriter& archive, std::initializer_list<int> words) {
    // Cuts each word to 16 bits, so -1 is written as 65535.
    for (int word : words) archive.WriteUInt16(static_cast<std::uint16_t>(word));
}

void PutFloats(ArchiveWriter& archive, std::initializer_list<float> values) {
    for (float value : values) archive.WriteFloat(value);
}

void PutDoubles(ArchiveWriter& archive, std::initializer_list<double> values) {
    for (double value : values) archive.WriteDouble(value);
}

}  // namespace colapp::fixtures
