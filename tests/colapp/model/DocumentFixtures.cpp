#include "tests/colapp/model/DocumentFixtures.h"

#include <gtest/gtest.h>

namespace colapp::fixtures {

using namespace appframe;

namespace {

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

}  // namespace

CalculationMethod RecordingHost::AskMethod() {
    calls.push_back("method?");
    return answer;
}

void RecordingHost::SerializeView(ArchiveReader& archive) {
    archive.Require(archive.ReadUInt16() == kViewMarker, "Ansicht");
}

void RecordingHost::SerializeAssistent(ArchiveReader& archive) {
    archive.Require(archive.ReadUInt16() == kAssistantMarker, "Assistent");
}

void RecordingHost::ReadOldSectionSettings(int major, ArchiveReader& archive) {
    archive.Require(archive.ReadUInt16() == kOldSettingsMarker && archive.BytesLeft() == 0, "Abschnitte");
    calls.push_back("old settings " + std::to_string(major));
}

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
    AddSection(sections, SectionType::Kreisring, "Rohr");
    geometry.segments.push_back(SegmentOf(AddSection(sections, SectionType::Polygon, "Konsole"), 1.5f, 1));
    geometry.segments.push_back(SegmentOf(AddSection(sections, SectionType::Kreis, "Fuß")));
    AddSection(sections, SectionType::Allgemein, "Sockel");
    geometry.segments[1].startX = 0.1f;
    geometry.segments[2].stepped = true;
    document.SetSystem(sections, geometry);
    document.GetAuflagers()->nodes[1].restraints[Auflager::kY] = {RestraintKind::Spring, 5000};

    auto results = std::make_unique<ZPLR_Ergebnisse>(geometry.GetPointCount());
    results->maxMy_II[7].value = 123.5f;
    document.SetResults(std::move(results));
    AddLoadsAndFinish(document);
}

void FillModelColumnDocument(ZPLRDoc& document) {
    document.InitNewDocument(CalculationMethod::ModelColumn);
    SCrossSections sections;
    AddSection(sections, SectionType::Kreis, "rund");
    ZPLR_ModelGeometrie column;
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

void ReadInto(Storable& object, const Bytes& bytes) {
    ClassRegistry classes;
    HostedDocument().RegisterClasses(classes);
    ArchiveReader archive(bytes, std::move(classes));
    object.Serialize(archive);
    EXPECT_EQ(archive.BytesLeft(), 0u);
}

void PutWords(ArchiveWriter& archive, std::initializer_list<int> words) {
    for (int word : words) archive.WriteUInt16(static_cast<std::uint16_t>(word));
}

void PutFloats(ArchiveWriter& archive, std::initializer_list<float> values) {
    for (float value : values) archive.WriteFloat(value);
}

void PutDoubles(ArchiveWriter& archive, std::initializer_list<double> values) {
    for (double value : values) archive.WriteDouble(value);
}

}  // namespace colapp::fixtures
