// The readers of formats 8 to 19 of the document, its system and its sections, on bytes built by hand.
#include <gmock/gmock.h>

#include "appframe/core/Files.h"
#include "appframe/core/Texts.h"
#include "colapp/model/sections/SimpleSections.h"
#include "colapp/model/sections/ZPLRPolygon.h"
#include "colapp/model/sections/ZPLRQuerschnittDataBasa.h"
#include "resources/colinput/Model.h"
#include "tests/colapp/model/DocumentFixtures.h"
#include "tests/support/Folders.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace fixtures;
using testing::ElementsAre;

constexpr double kTolerance = 1e-9;
// The newest of the old formats; documents are now saved with version 20.
constexpr ClassVersion kOld{19, 0};

// Writes what precedes the fields of every old section: two versions, the box, the number and an
// 80-byte name field. The name may have at most 79 bytes, since the terminator is written behind
// it without a check. The number 77 fits no place in these short lists, so a test that expects 2
// shows that loading numbers the sections afresh.
void PutOldSectionHead(ArchiveWriter& out, std::string_view name) {
    out.WriteVersion(kOld);
    out.WriteVersion(kOld);
    PutDoubles(out, {-0.1, -0.2, 0.1, 0.2});
    PutWords(out, {77});
    Bytes field(80, 0xcd);  // what follows the terminator is never cleared
    std::ranges::copy(name, field.begin());
    field[name.size()] = 0;
    out.WriteBytes(field);
}

// After the head come the diameter, the edge distance of the bars, the rule for minimum steel (2
// is CompressionMember) and the lowest and highest steel ratio in percent.
void PutOldCircle(ArchiveWriter& out, std::string_view name, float diameter) {
    PutOldSectionHead(out, name);
    PutFloats(out, {diameter, 0.04f});
    PutWords(out, {2});
    PutFloats(out, {0, 9});
}

// One rectangle "R" and one circle "K" of 0.5 m.
void PutOldStore(ArchiveWriter& out) {
    out.WriteVersion(kOld);
    PutWords(out, {1});
    PutOldSectionHead(out, "R");
    PutFloats(out, {0.4f, 0.2f, 0.05f});
    PutWords(out, {2});
    PutFloats(out, {0.05f});
    // Two bars along x, then rule 0.
    PutWords(out, {2, 0});
    PutFloats(out, {0, 8});
    PutWords(out, {1});
    PutOldCircle(out, "K", 0.5f);
    // No annulus, polygon or general section: an old store still writes a count for each of its
    // five lists.
    PutWords(out, {0, 0, 0});
}

// Two segments of the circle, one with each width of the type code.
void PutOldGeometry(ArchiveWriter& out) {
    out.WriteVersion(kOld);
    PutWords(out, {2});
    // The lengths are 3.0 + minor, so 3 m and 4 m, which gives the total of 7 that the document
    // test expects.
    for (std::uint8_t minor : {0, 1}) {
        out.WriteVersion({19, minor});
        PutFloats(out, {0.1f, 0.2f, 3.0f + minor});
        PutWords(out, {1, 0, 1, 2});
        // Here the type code is a word wider, and the extra word is filler. A reader that took it
        // as part of the code would not find the circle.
        if (minor == 1) PutWords(out, {0xcdcd});
        out.WriteString("K");
    }
}

// The four words switch the supports on in x and off in y, choose the scheme and announce three
// nodes. Each node has four pairs of a kind and a value, and the value tells its place: 103 is the
// fourth condition of a node.
void PutOldSupports(ArchiveWriter& out) {
    out.WriteVersion(kOld);
    PutWords(out, {1, 0, 4, 3});
    for (int kind : {0, 1, 2}) {
        out.WriteVersion(kOld);
        for (int condition = 0; condition < 4; ++condition) {
            PutWords(out, {kind});
            PutFloats(out, {100.0f + condition});
        }
    }
}

// Each minor version appends fields to those of the one before. Version 0 has the effective length
// of 12.5, version 1 adds β = 0.9, version 2 the mark for a β set by the user and a block of
// doubles, version 3 the slenderness of 55. Both version stamps carry the same minor number.
void PutOldEnds(ArchiveWriter& out, std::uint8_t minor) {
    out.WriteVersion({19, minor});
    out.WriteVersion({19, minor});
    PutDoubles(out, {12.5});
    PutWords(out, {1});
    if (minor >= 1) {
        PutDoubles(out, {0.9});
        PutWords(out, {1});
    }
    if (minor >= 2) {
        PutWords(out, {1});
        PutDoubles(out, {0.4, 0, 0, 0});
    }
    if (minor >= 3) PutDoubles(out, {55});
}

// One beam at each end, as stiff as a circular column of 0.6 m and 5 m length with E = 32,000 N/mm².
void PutOldElasticEnds(ArchiveWriter& out, std::uint8_t minor) {
    PutOldEnds(out, minor);
    for (int member = 0; member < 6; ++member) {
        // Six members are stored, but only 2 and 4 have a length. With E = 3.2e7 kN/m² and I = π ·
        // 0.6⁴ / 64 = 0.00636 m⁴ over 5 m they match the column, so the stiffness ratio at each
        // end is 1.
        PutDoubles(out, {3.2e7, 0.00636173, member == 2 || member == 4 ? 5.0 : 0.0, 1});
    }
    // These become kA and kB; before minor version 1 they are absent and kB is read as 0.
    if (minor >= 1) PutDoubles(out, {1.5, 2.5});
    // One word per member, set for the two that have a length. In older files the word is missing
    // and the reader takes it as set, also for member 0.
    if (minor >= 2) PutWords(out, {0, 0, 1, 0, 1, 0});
}

// A circle "K" of 0.6 m, and end conditions from before β was stored.
void PutOldColumnObjects(ArchiveWriter& out) {
    // Each object is written under its own class name, so the reader has to create the section and
    // both end conditions from these names.
    const HandMade objects[] = {{"ZPLRKreis", [](ArchiveWriter& to) { PutOldCircle(to, "K", 0.6f); }},
                                {"ZPLR_ModelLagerungKonAuf", [](ArchiveWriter& to) { PutOldEnds(to, 0); }},
                                {"ZPLR_ModelLagerungEC2", [](ArchiveWriter& to) { PutOldElasticEnds(to, 0); }}};
    for (const HandMade& object : objects) {
        out.WriteFlag(true);
        out.WriteObject(&object);
    }
    // The height of the structure and the number of its vertical members.
    PutDoubles(out, {30, 4});
}

// Writes a model column of format 19. The minor version decides how many trailing fields follow,
// and the order of the steps is the order in the file: column length from 2 on, kernel segments
// from 3 on, the two lateral marks from 4 on.
void PutOldColumn(ArchiveWriter& out, std::uint8_t minor) {
    out.WriteVersion({19, minor});
    PutOldColumnObjects(out);
    PutDoubles(out, {0.01, 0.02, 0.03, 0.04});
    if (minor >= 2) PutDoubles(out, {8});
    if (minor >= 3) {
        PutDoubles(out, {0.005});
        PutWords(out, {16});
        for (int k = 0; k < 16; ++k) PutWords(out, {k});
        // Entry k holds k · 0.5, so the test can tell from the value 1.5 that index 3 was read
        // from the right place.
        for (int k = 0; k < 16; ++k) out.WriteFloat(k * 0.5f);
    }
    if (minor >= 4) PutWords(out, {0, 1});
}

// Describes an old document file and builds its bytes. A model column needs format 10 or later,
// because earlier formats write neither presence flags nor the word for the method.
struct OldFile {
    std::uint8_t major{};
    bool modelColumn = false;
    bool withStore = true;

    Bytes Build() const {
        // Supplies the parts that the test does not write by hand: base data, options, loads,
        // combination and the results of a model column. They are stored in their current layout
        // inside the old frame.
        ZPLRDoc parts;
        FillModelColumnDocument(parts);
        const HandMade geometry("ZPLR_Geometrie", PutOldGeometry);
        const HandMade supports("ZPLR_Auflagers", PutOldSupports);
        const HandMade store("ZPLRQuerschnittDataBasa", PutOldStore);
        const HandMade column("ZPLR_ModelGeometrie", [](ArchiveWriter& out) { PutOldColumn(out, 1); });
        const ZPLR_Ergebnisse generalResults(4);

        ArchiveWriter out;
        // Up to format 9 a part that is absent leaves no trace in the file; from format 10 on a
        // flag tells whether it follows.
        const auto putIf = [&](bool present, const Storable& object) {
            if (major >= 10) out.WriteFlag(present);
            if (present) out.WriteObject(&object);
        };
        out.WriteVersion({major, 0});
        parts.ZDocument::Serialize(out);
        PutWords(out, {RecordingHost::kAssistantMarker});
        out.WriteObject(&parts.GetBerechnungsOption());
        putIf(!modelColumn, geometry);
        putIf(!modelColumn, supports);
        putIf(withStore, store);
        putIf(modelColumn, column);
        out.WriteObject(&parts.GetLoadManager());
        out.WriteObject(&parts.GetCombination());
        // The cast gives both branches a common pointer type, as the two result classes are
        // different types.
        out.WriteObject(modelColumn ? static_cast<const Storable*>(parts.GetModelErgebnisse()) : &generalResults);
        PutWords(out, {0, 1});
        out.WriteString("alt");
        PutWords(out, {1, 1, 1, 1, 0, 1});
        if (major >= 9) PutWords(out, {0});
        if (major >= 10) PutWords(out, {modelColumn ? 1 : 0});
        PutWords(out, {RecordingHost::kOldSettingsMarker});
        return out.Data();
    }
};

TEST(OldDocument, GeneralMethodIsReadInEveryFormatAndSavedInTheCurrentOne) {
    for (std::uint8_t major = 8; major <= 19; ++major) {
        SCOPED_TRACE(static_cast<int>(major));
        HostedDocument document;
        document.FromBytes(OldFile{major}.Build());

        // The host is called once only, for settings that stand in the old file, and it is told
        // the format.
        EXPECT_THAT(document.host.calls, ElementsAre("old settings " + std::to_string(major)));
        // The trailing words are alike in all formats up to the additions of 9 and 10, yet the
        // state after loading depends on the format: only 8 counts as calculated, generated
        // combinations are kept from 10 on and results from 12 on.
        EXPECT_EQ(document.IsCalculated(), major == 8);
        EXPECT_EQ(document.GetCombination().IsGenerated(), major >= 10);
        EXPECT_EQ(document.GetCombination().GetCaseCount(), 4);
        EXPECT_EQ(document.HasCurrentResults(), major >= 12);
        EXPECT_FALSE(document.IsStepDone(InputStep::Loads));
        EXPECT_EQ(document.GetCalcMessage(), "alt");

        EXPECT_THAT(document.GetCrossSections().GetNames(), ElementsAre("R", "K"));
        EXPECT_EQ(document.GetGeometrie()->GetTotalLength(), 7);
        for (const Stab& segment : document.GetGeometrie()->segments) {
            // K is second in the list, so its number is 2 and not the stored 77.
            EXPECT_EQ(segment.FindSection(document.GetCrossSections())->GetNummer(), 2);
            EXPECT_TRUE(segment.sameAsAbove && !segment.stepped);
        }
        const ZPLR_Auflagers& supports = *document.GetAuflagers();
        EXPECT_TRUE(supports.applyX && !supports.applyY && supports.scheme == SupportScheme::PinnedFixed);
        EXPECT_EQ(supports.nodes[1].GetKernelValue(Auflager::kRotY), 103);

        const Bytes saved = document.ToBytes();
        EXPECT_THAT(Bytes(saved.begin(), saved.begin() + 2), ElementsAre(20, 0));
        EXPECT_NO_THROW(HostedDocument().FromBytes(saved));
    }
}

TEST(OldDocument, ModelColumnIsBoundToTheListAndGetsItsBetas) {
    for (const OldFile& file : {OldFile{12, true, false}, OldFile{13, true, true}}) {
        HostedDocument document;
        document.FromBytes(file.Build());
        const ZPLR_ModelGeometrie& column = *document.GetModelGeometrie();
        const SectionList& sections = document.GetCrossSections().GetArray();

        // The store brings R and a K of 0.5 m, the column a K of 0.6 m. The result is two sections
        // and not three: the column's circle takes the place of its namesake. Without a store it
        // is the only section.
        ASSERT_EQ(sections.size(), file.withStore ? 2u : 1u);
        ASSERT_EQ(column.section, sections.back().get());
        EXPECT_EQ(column.section->GetSizeX(), 0.6f);
        EXPECT_EQ(column.section->GetNummer(), std::ssize(sections));
        EXPECT_TRUE(column.section->GetInUse());
        // The end conditions were stored without β, so loading has to calculate it.
        EXPECT_NEAR(column.endsXZ->beta, 0.802, kTolerance);
        EXPECT_NEAR(column.endsYZ->beta, 0.776, kTolerance);  // kA = kB = 1

        // The results of a model column in format 12 are dropped, which leaves no points; those of
        // 13 are kept.
        EXPECT_EQ(document.HasCurrentResults(), file.major >= 13);
        EXPECT_EQ(document.GetModelErgebnisse()->GetPointCount(), file.major >= 13 ? 3 : 0);
        EXPECT_NO_THROW(HostedDocument().FromBytes(document.ToBytes()));
    }
}

TEST(OldDocument, EveryTruncationIsRefusedAndALaterSaveIsOfTheCurrentFormat) {
    for (const OldFile& old : {OldFile{8}, OldFile{19, true}}) {
        const Bytes file = old.Build();
        HostedDocument document;
        FillGeneralDocument(document);
        const Bytes before = document.ToBytes();
        for (std::size_t size = 0; size < file.size(); ++size) {
            // Cuts the file after every possible number of bytes. Loading must throw each time and
            // may not touch the open document, which is compared below with its state before the
            // first attempt.
            ASSERT_THROW(document.FromBytes(std::span(file).first(size)), DamagedFile) << size;
        }
        EXPECT_EQ(document.ToBytes(), before);
    }
}

TEST(OldDocument, OneThatIsTooOldGivesANewDocumentThatCannotOverwriteIt) {
    const testsupport::TemporaryFolder folder;
    // The first byte is the major version; 7 lies just below the oldest readable format.
    SaveFileSafely(folder / "alt.stu", Bytes{7, 0, 1, 2, 3});
    HostedDocument document;
    document.host.answer = CalculationMethod::ModelColumn;
    document.Load(folder / "alt.stu");

    EXPECT_THAT(document.host.calls, ElementsAre(LoadText(text::DocumentTooOld), "method?", "set up"));
    EXPECT_TRUE(document.IsModelColumn());
    // With an empty path a later save cannot go to the old file.
    EXPECT_TRUE(document.GetPathName().empty());
}

TEST(OldSystem, ModelColumnGainsItsFieldsWithTheMinorVersion) {
    for (std::uint8_t minor = 1; minor <= 4; ++minor) {
        ZPLR_ModelGeometrie column;
        ReadInto(column, BytesOf([&](ArchiveWriter& out) { PutOldColumn(out, minor); }));
        EXPECT_EQ(std::tuple(column.structureHeight, column.verticalMembers, column.eaXZ), std::tuple(30, 4, 0.04));
        // Version 1 has no length of its own, and the column keeps 5.
        EXPECT_EQ(column.columnLength, minor >= 2 ? 8 : 5);
        EXPECT_EQ(column.kernelSegmentLength[3], minor >= 3 ? 1.5f : 0);
        EXPECT_EQ(column.lateralXZ, minor < 4);
    }
}

TEST(OldSystem, OldestModelColumnIsAsLongAsItsSegments) {
    for (const ClassVersion version : {ClassVersion{0, 1}, {1, 0}, {1, 1}}) {
        const bool withEccentricities = version == ClassVersion{1, 1};
        ZPLR_ModelGeometrie column;
        ReadInto(column, BytesOf([&](ArchiveWriter& out) {
                     out.WriteVersion(version);
                     PutWords(out, {3});
                     // All 15 places of the array are filled, but the word before says that three
                     // are in use. Only 1 + 2 + 3 may count towards the length.
                     for (int k = 1; k <= 15; ++k) out.WriteFloat(static_cast<float>(k));
                     out.WriteBytes(Bytes(30, 0xcd));
                     PutOldColumnObjects(out);
                     if (withEccentricities) PutDoubles(out, {0.01, 0.02, 0.03, 0.04});
                 }));
        EXPECT_EQ(column.columnLength, 1 + 2 + 3);
        EXPECT_EQ(column.eaXZ, withEccentricities ? 0.04 : 0);
    }
}

TEST(OldSystem, EndConditionsGainTheirFieldsWithTheMinorVersion) {
    for (std::uint8_t minor = 0; minor <= 3; ++minor) {
        ZPLR_ModelLagerungKonKon fixed;
        ReadInto(fixed, BytesOf([&](ArchiveWriter& out) { PutOldEnds(out, minor); }));
        EXPECT_EQ(fixed.effectiveLength, 12.5);
        // Minor version 0 has no β, so 0.661 comes from the reader and not from the file.
        EXPECT_NEAR(fixed.beta, minor >= 1 ? 0.9 : 0.661, kTolerance);
        EXPECT_EQ(fixed.betaByUser, minor >= 2);
        EXPECT_EQ(fixed.slenderness, minor >= 3 ? 55 : 0);

        ZPLR_ModelLagerungEC2 elastic;
        ReadInto(elastic, BytesOf([&](ArchiveWriter& out) { PutOldElasticEnds(out, minor); }));
        EXPECT_EQ(elastic.restraintInKernel, minor >= 1);
        EXPECT_EQ(elastic.kB, minor >= 1 ? 2.5 : 0);
        EXPECT_EQ(elastic.members[0].memberWord, minor < 2);
    }
}

TEST(OldSections, LibraryHoldsPolygonsColumnByColumn) {
    ZPLRQuerschnittDataBasa library;
    ReadInto(library, BytesOf([](ArchiveWriter& out) {
                 out.WriteVersion(kOld);
                 PutWords(out, {0, 0, 1});
                 // The name is stored in a single-byte code page, where 0xf6 is ö, and is compared
                 // below as UTF-8.
                 PutOldSectionHead(out, "R\xf6hre");
                 PutFloats(out, {0.8f, 0.5f, 0.06f});
                 PutWords(out, {1});
                 PutFloats(out, {0, 8});

                 PutWords(out, {1});
                 PutOldSectionHead(out, "P");
                 PutWords(out, {4, 1});
                 // Each value is its own index, so a point shows where it was read. The x column
                 // starts at 0 and the y column at 51, each with 51 places; the three bar columns
                 // of 100 places start at 102, 202 and 302. Point 1 is therefore (1, 52).
                 for (int i = 0; i < 2 * 51 + 3 * 100; ++i) out.WriteFloat(static_cast<float>(i));
                 PutWords(out, {2});
                 PutFloats(out, {0.5f, 7});

                 PutWords(out, {1});
                 PutOldSectionHead(out, "A");
                 // The order is A, Ix, Iy, h, b. The summary converts to cm, so the last value 5
                 // appears as b:500.0.
                 PutFloats(out, {1, 2, 3, 4, 5});
                 PutWords(out, {0});
             }));
    EXPECT_EQ(library.FindInArray(SectionType::Kreisring, "Röhre")->GetSummary(), "da:80.0, di:50.0, dd:6");
    EXPECT_EQ(library.FindInArray(SectionType::Allgemein, "A")->GetSummary(),
              "A:10000.0, Ix:2e+08, Iy:3e+08, b:500.0, h:400.0");
    const auto& polygon = *static_cast<ZPLRPolygon*>(library.FindInArray(SectionType::Polygon, "P"));
    EXPECT_THAT(polygon.points,
                ElementsAre(OutlinePoint{0, 51}, OutlinePoint{1, 52}, OutlinePoint{2, 53}, OutlinePoint{3, 54}));
    EXPECT_THAT(polygon.bars, ElementsAre(PolygonBar{102, 202, 302}));
    EXPECT_EQ(polygon.limits, (ReinforcementLimits{MinReinfRule::CompressionMember, 0.5f, 7}));
    EXPECT_TRUE(polygon.GetInUse());
}

}  // namespace
}  // namespace colapp
