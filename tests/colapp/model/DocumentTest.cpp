/*
 * Builds filled documents, saves them to bytes or a file, reads them back and compares the result;
 * it also covers the state words, the loads, and the input check that precedes a calculation. Most
 * tests take a filler from the fixtures, alter one thing and look at what the document or the
 * recording host then holds. FileOf turns such a change into file bytes, which the damage tests
 * feed to FromBytes expecting DamagedFile. The ExpectSame helpers compare field by field what
 * equal bytes alone cannot prove. A refused read has to leave the earlier content in place, so
 * several tests reuse one document across many bad inputs.
 */
#include <gmock/gmock.h>

#include <set>

#include "appframe/core/Files.h"
#include "appframe/core/Texts.h"
#include "colapp/model/sections/ZPLRPolygon.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"
#include "tests/colapp/model/DocumentFixtures.h"
#include "tests/support/Folders.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace fixtures;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Filler = void (*)(ZPLRDoc&);
using Change = std::function<void(ZPLRDoc&)>;

// The change runs after the filler and before saving, so the bytes can carry a state that reading
// has to refuse. The default change is an empty function, and calling that would throw
// std::bad_function_call, hence the test before the call.
Bytes FileOf(Filler fill, const Change& change = {}) {
    HostedDocument document;
    fill(document);
    if (change) change(document);
    return document.ToBytes();
}

// Saves right after InitNewDocument, with no input made, so the objects created there must already
// be complete enough to be written and read back. The checks are made on the loaded copy, not on
// the new document.
TEST(Document, NewOneHasTheObjectsOfTheChosenMethodAndCanBeSavedAtOnce) {
    for (CalculationMethod method : {CalculationMethod::General, CalculationMethod::ModelColumn}) {
        HostedDocument document;
        document.host.answer = method;
        document.InitNewDocument();
        HostedDocument loaded;
        loaded.FromBytes(document.ToBytes());

        const bool general = method == CalculationMethod::General;
        EXPECT_EQ(loaded.GetMethod(), method);
        EXPECT_EQ(loaded.GetGeometrie() && loaded.GetAuflagers() && loaded.GetErgebnisse(), general);
        EXPECT_EQ(loaded.GetModelGeometrie() && loaded.GetModelErgebnisse(), !general);
        EXPECT_EQ(loaded.GetBerechnungsOption().fck, 30);
        EXPECT_EQ(loaded.GetStateDocument(), DOC_STATE::InputIncomplete);
    }
}

// Staleness outranks validity: the first two rows have valid results and still do not count as
// calculated. Among stale documents the Combinations step decides between incomplete and ready.
// The third row is not stale but has no valid results, which gives ReadyToCalculate although
// Combinations is not done.
TEST(Document, StateFollowsTheResultWords) {
    const struct {
        bool stale, combinationsDone, valid;
        DOC_STATE state;
    } cases[] = {{true, false, true, DOC_STATE::InputIncomplete},
                 {true, true, true, DOC_STATE::ReadyToCalculate},
                 {false, false, false, DOC_STATE::ReadyToCalculate},
                 {false, false, true, DOC_STATE::Calculated}};
    ZPLRDoc document;
    for (const auto& [stale, combinationsDone, valid, state] : cases) {
        document.SetResultStale(stale);
        document.SetStepDone(InputStep::Combinations, combinationsDone);
        document.SetResultValid(valid);
        EXPECT_EQ(document.GetStateDocument(), state);
        EXPECT_EQ(document.HasCurrentResults(), state == DOC_STATE::Calculated);
    }
    // The setter works in the other direction, from a state to the words behind it. Setting
    // Calculated has to clear the stale word left by nothing but earlier rows, and
    // ReadyToCalculate has to set stale and clear valid together.
    document.SetStateDocument(DOC_STATE::Calculated);
    EXPECT_TRUE(document.HasCurrentResults());
    document.SetStateDocument(DOC_STATE::ReadyToCalculate);
    EXPECT_TRUE(document.IsResultStale() && !document.IsResultValid());
}

// The upper bound is exclusive: 31 to 33 updates 31 and 32 and returns 33. An empty range such as
// 5 to 2 returns its start and updates nothing. One refresh follows the sections when the flag is
// set, so the second call adds nothing to the host's list.
TEST(Document, UpdatesTheSectionsBelowTheUpperBound) {
    HostedDocument document;
    EXPECT_EQ(document.UpdateSections(31, 33, true), 33);
    EXPECT_EQ(document.UpdateSections(5, 2, false), 5);
    EXPECT_THAT(document.host.calls, ElementsAre("section 31", "section 32", "refresh"));
}

// Combinations refer to the actions of the load manager, so they must not count as generated once
// loads have gone. A deletion that matches nothing returns 0 and has to keep them.
TEST(Document, ChangingTheLoadsRetiresTheCombinations) {
    ZPLRDoc document;
    FillGeneralDocument(document);
    EXPECT_EQ(document.DeleteLoadsIf([](ZPLR_Last&) { return false; }), 0);
    EXPECT_TRUE(document.GetCombination().IsGenerated());
    // A load for which ReduceToPlane returns false is deleted. The general fixture has exactly one
    // for this plane, hence the count of 1.
    EXPECT_EQ(document.DeleteLoadsIf([](ZPLR_Last& load) { return !load.ReduceToPlane(BendingPlane::YZ); }), 1);
    EXPECT_FALSE(document.GetCombination().IsGenerated());

    FillGeneralDocument(document);
    // The argument is the document's own manager, so the call must cope with source and target
    // being the same object. The combinations are emptied even though the loads are the same as
    // before, and not just marked as not generated.
    document.SetLoadManager(document.GetLoadManager());
    EXPECT_EQ(document.GetCombination().GetCaseCount(), 0);
    EXPECT_TRUE(document.GetCombination().GetActions(ActionKind::Permanent).empty());
    EXPECT_FALSE(document.GetCombination().IsGenerated());
}

TEST(Document, ModelColumnCanBeGivenTheDocumentsOwnSystem) {
    ZPLRDoc document;
    FillModelColumnDocument(document);
    // Both arguments refer to the document's own parts. The column points to a section inside the
    // store, so after the call that pointer must lead to the section now in the store and not to
    // one that was replaced on the way.
    document.SetSystem(document.GetCrossSections(), *document.GetModelGeometrie());
    const ZPLRQuerschnitt* section = document.GetModelGeometrie()->section;
    ASSERT_EQ(section, document.GetCrossSections().GetArray()[1].get());
    EXPECT_EQ(section->GetNummer(), 1);
    // Results have to suit the method: those of the general method are refused by a model column
    // with std::logic_error.
    EXPECT_THROW(document.SetResults(std::make_unique<ZPLR_Ergebnisse>()), std::logic_error);
}

// A check that passes must have no side effect: results stay current and the host is not called,
// so no message appears.
TEST(InputCheck, PassesSoundDocumentsUntouched) {
    for (Filler fill : {FillGeneralDocument, FillModelColumnDocument}) {
        HostedDocument document;
        fill(document);
        EXPECT_TRUE(document.CheckInput()) << document.GetCalcMessage();
        EXPECT_TRUE(document.HasCurrentResults());
        EXPECT_TRUE(document.host.calls.empty());
    }
}

TEST(InputCheck, StopsTheCalculationAndNamesTheCulprit) {
    // Adds a load named Kran between the given nodes, in a new variable action, by way of the load
    // manager alone.
    const auto load = [](LoadKind kind, int first, int last) -> Change {
        return [=](ZPLRDoc& doc) { AddLoad(doc.GetLoadManager(), ActionKind::Variable, kind, "Kran", first, last); };
    };
    // The general fixture has three segments and so the nodes 1 to 4, counted from the head, with
    // 4 as the foot. Nodes 0 and 5 therefore lie outside, a single moment at 4 is refused because
    // it acts on the foot, and a load over a length needs a first node above its last: 2 to 2 and
    // 3 to 1 both fail.
    const struct {
        Filler fill;
        Change change;
        std::string message;
    } cases[] = {
        {FillGeneralDocument, load(LoadKind::LinienLast_Y, 2, 5), "\"Kran\" greift am Knoten 5"},
        {FillGeneralDocument, load(LoadKind::Zwangsverformung_X, 0, 0), "\"Kran\" greift am Knoten 0"},
        {FillGeneralDocument, load(LoadKind::EinzelMoment, 4, 4), "\"Kran\" greift am Stützenfuß"},
        {FillGeneralDocument, load(LoadKind::LinienLast_Y, 2, 2), "\"Kran\" kann nicht vom Knoten 2 bis zum Knoten 2"},
        {FillGeneralDocument, load(LoadKind::VertikalLast, 3, 1), "\"Kran\" kann nicht vom Knoten 3 bis zum Knoten 1"},
        {FillGeneralDocument, [](ZPLRDoc& doc) { doc.GetGeometrie()->segments[1].length = 0; },
         "Abschnitt 2: Die Länge"},
        {FillGeneralDocument, [](ZPLRDoc& doc) { doc.GetGeometrie()->segments[2].sectionName = "weg"; },
         "Abschnitt 3: Der Querschnitt \"weg\""},
        {FillGeneralDocument, [](ZPLRDoc& doc) { doc.GetGeometrie()->segments[0] = Stab(); },
         "Abschnitt 1: Es ist kein Querschnitt"},
        {FillGeneralDocument,
         [](ZPLRDoc& doc) {
             // Changes a copy and hands it back through SetSystem. Sixteen segments are one more
             // than the limit of 15.
             ZPLR_Geometrie geometry = *doc.GetGeometrie();
             geometry.segments.resize(16, geometry.segments[0]);
             doc.SetSystem(doc.GetCrossSections(), geometry);
         },
         "mehr als 15 Abschnitte"},
        {FillGeneralDocument,
         [](ZPLRDoc& doc) {
             // Thirteen more sections in use do not pass the limit by themselves; they do so
             // together with those the document already has. They share one name, so the limit
             // goes by the number of sections and not of distinct names.
             for (int i = 0; i < 13; ++i) AddSection(doc.GetCrossSections(), SectionType::Kreis, "alt", true);
         },
         "mehr als 15 Querschnitte"},
        {FillModelColumnDocument, [](ZPLRDoc& doc) { doc.GetCrossSections().Remove(doc.GetModelGeometrie()->section); },
         "kein Querschnitt"},
        {FillModelColumnDocument,
         [](ZPLRDoc& doc) {
             // The section belongs to the document's own store, so it is refused for its type and
             // not for being unknown.
             doc.GetModelGeometrie()->section = &AddSection(doc.GetCrossSections(), SectionType::Kreisring, "Rohr");
         },
         "\"Rohr\" ist weder Rechteck noch Kreis"},
    };
    for (const auto& [fill, change, message] : cases) {
        HostedDocument document;
        fill(document);
        change(document);
        // Counted after the change, because some rows add a load. The check may refuse a load but
        // must not remove it.
        const int loadCount = document.GetLoadManager().GetLoadCount();
        EXPECT_FALSE(document.CheckInput()) << message;
        // Several messages are joined by a line break, so its absence shows that the one fault
        // produced a single message and no follow-up ones.
        EXPECT_THAT(document.GetCalcMessage(), AllOf(HasSubstr(message), testing::Not(HasSubstr("\r\n"))));
        // Neither stale nor valid is the third row of the state test: the document reads as ready
        // to calculate, but without results to show.
        EXPECT_FALSE(document.IsResultStale() || document.IsResultValid());
        EXPECT_THAT(document.host.calls, ElementsAre("calculation messages"));
        EXPECT_EQ(document.GetLoadManager().GetLoadCount(), loadCount);
    }
}

// A forced displacement may act on the foot node 4, where a single moment may not, and self-weight
// may run down to it.
TEST(InputCheck, AdmitsWhatMayReachTheFootAndJoinsItsMessages) {
    ZPLRDoc document;
    FillGeneralDocument(document);
    AddLoad(document.GetLoadManager(), ActionKind::Variable, LoadKind::Zwangsverformung_Y, "Setzung", 4, 4);
    AddLoad(document.GetLoadManager(), ActionKind::Permanent, LoadKind::Eigengewicht, "g", 1, 4);
    EXPECT_TRUE(document.CheckInput());

    SCrossSections& sections = document.GetCrossSections();
    // Three polygons lose their bars, but just two are reported: Konsole, which the column uses,
    // and P2, which is added as in use. The unused one named frei is no obstacle to a calculation.
    // The messages follow the order of the store.
    static_cast<ZPLRPolygon*>(sections.Find(SectionType::Polygon, "Konsole"))->bars.clear();
    static_cast<ZPLRPolygon&>(AddSection(sections, SectionType::Polygon, "frei")).bars.clear();
    static_cast<ZPLRPolygon&>(AddSection(sections, SectionType::Polygon, "P2", true)).bars.clear();
    EXPECT_FALSE(document.CheckInput());
    const std::string noBars = LoadText(text::PolygonHasNoBars);
    EXPECT_EQ(document.GetCalcMessage(), "\"Konsole\" " + noBars + "\r\n\"P2\" " + noBars);
}

// Goes through a real file, whereas the other file tests stay in memory. Comparing the second save
// with the file on disk also covers Save and Load themselves.
TEST(DocumentFile, GeneralDocumentSurvivesSaveLoadAndSave) {
    const testsupport::TemporaryFolder folder;
    HostedDocument saved;
    FillGeneralDocument(saved);
    saved.Save(folder / "a.stu");
    HostedDocument loaded;
    loaded.Load(folder / "a.stu");

    EXPECT_EQ(loaded.ToBytes(), ReadWholeFile(folder / "a.stu"));
    EXPECT_THAT(loaded.GetCrossSections().GetNames(), ElementsAre("Kopfstück", "Rohr", "Konsole", "Fuß", "Sockel"));
    // Segments know their section by name, so the lookup needs the loaded store. The section found
    // must also have kept its number.
    EXPECT_EQ(loaded.GetGeometrie()->segments[2].FindSection(loaded.GetCrossSections())->GetNummer(), 3);
    EXPECT_EQ(loaded.GetAuflagers()->nodes[1].GetKernelValue(Auflager::kY), 5000);
    EXPECT_EQ(loaded.GetErgebnisse()->maxMy_II[7].value, 123.5f);
    EXPECT_TRUE(loaded.HasCurrentResults());

    const ZPLR_Combination& combination = loaded.GetCombination();
    EXPECT_EQ(combination.GetCaseCount(), 4);
    EXPECT_TRUE(combination.IsGenerated() && combination.IsSelected(1) && !combination.IsSelected(2));
    // Compares addresses: a combination term has to point to the action held by the loaded
    // document's own load manager, not to a second copy of it.
    EXPECT_EQ(combination.ExpandCase(0).terms[0].action, loaded.GetLoadManager().GetActions()[0].get());
}

// Identical bytes alone would not show a field that is never stored.
void ExpectSameMaterials(const ZPLRDoc& read, const ZPLRDoc& written) {
    // Brings a material down to its name and plain numbers, so that two materials can be compared
    // with one equality.
    const auto valuesOf = [](const ZMatBase& material) {
        std::vector<double> values;
        for (const MaterialValue& value : material.GetValues()) values.push_back(value.value);
        return std::pair(material.getName(), values);
    };
    const ZPLR_BerechnungsOption& options = read.GetBerechnungsOption();
    EXPECT_EQ(valuesOf(options.GetConcrete()), valuesOf(written.GetBerechnungsOption().GetConcrete()));
    EXPECT_EQ(valuesOf(options.GetConcreteSteel()), valuesOf(written.GetBerechnungsOption().GetConcreteSteel()));
    EXPECT_EQ(options.GetConcreteSteel().ductility, written.GetBerechnungsOption().GetConcreteSteel().ductility);
}

void ExpectSameLoads(const ZPLRDoc& read, const ZPLRDoc& written) {
    const auto& actions = read.GetLoadManager().GetActions();
    const auto& writtenActions = written.GetLoadManager().GetActions();
    // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves this helper
    // but not the test that called it.
    ASSERT_EQ(actions.size(), writtenActions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ZActionBase& action = *actions[i];
        const ZActionBase& original = *writtenActions[i];
        EXPECT_EQ(std::tuple(action.GetKind(), action.GetName(), action.GetCategory(), action.GetFactor()),
                  std::tuple(original.GetKind(), original.GetName(), original.GetCategory(), original.GetFactor()));
        EXPECT_EQ(action.GetPrivPsi(), original.GetPrivPsi());
        EXPECT_EQ(action.GetEntries().size(), original.GetEntries().size());
    }
    const auto loads = ColumnLoads(read.GetLoadManager());
    const auto writtenLoads = ColumnLoads(written.GetLoadManager());
    ASSERT_EQ(loads.size(), writtenLoads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const ZPLR_Last& load = *loads[i];
        const ZPLR_Last& original = *writtenLoads[i];
        EXPECT_EQ(std::tuple(load.GetLoadKind(), load.GetNameText(), load.GetVonKnoten(), load.GetBisKnoten(),
                             load.GetKriechFaktor()),
                  std::tuple(original.GetLoadKind(), original.GetNameText(), original.GetVonKnoten(),
                             original.GetBisKnoten(), original.GetKriechFaktor()));
        // Also fails when one load has more values than the other, not just when a value differs.
        EXPECT_TRUE(std::ranges::equal(load.Values(), original.Values())) << load.GetNameText();
    }
}

void ExpectSameResults(const ZPLRDoc& read, const ZPLRDoc& written) {
    // A missing general result means a model column, so both documents must be of the same method:
    // the matching result of the written one is dereferenced without a test.
    if (const ZPLR_Ergebnisse* results = read.GetErgebnisse()) {
        const ZPLR_Ergebnisse& original = *written.GetErgebnisse();
        EXPECT_EQ(results->pointSubSegment, original.pointSubSegment);
        EXPECT_EQ(results->minN_I, original.minN_I);
        EXPECT_EQ(results->maxWky, original.maxWky);
        EXPECT_EQ(results->reinfI, original.reinfI);
        EXPECT_EQ(results->reinfII, original.reinfII);
        EXPECT_TRUE(results->multiRun);
        return;
    }
    const ZPLR_ModelErgebnisse& results = *read.GetModelErgebnisse();
    const ZPLR_ModelErgebnisse& original = *written.GetModelErgebnisse();
    EXPECT_EQ(results.pointZ, original.pointZ);
    EXPECT_EQ(results.maxE2Y, original.maxE2Y);
    EXPECT_EQ(results.eoXMinimumMoment, original.eoXMinimumMoment);
    EXPECT_EQ(results.regularDesign, original.regularDesign);
    for (int location = 0; location < ZPLR_ModelErgebnisse::kLocationCount; ++location) {
        const ZPLR_ModelBewehrungII& design = results.bucklingDesign[location];
        const ZPLR_ModelBewehrungII& designed = original.bucklingDesign[location];
        EXPECT_EQ(std::tuple(design.aboutX, design.aboutY, design.lambdaCritX, design.lambdaCritY, design.b),
                  std::tuple(designed.aboutX, designed.aboutY, designed.lambdaCritX, designed.lambdaCritY, designed.b));
    }
}

void ExpectSameModelColumn(const ZPLRDoc& read, const ZPLRDoc& written) {
    const ZPLR_ModelGeometrie& column = *read.GetModelGeometrie();
    const ZPLR_ModelGeometrie& writtenColumn = *written.GetModelGeometrie();
    EXPECT_EQ(std::tuple(column.inclination, column.eaSecondOrderXZ, column.kernelSegmentLength),
              std::tuple(writtenColumn.inclination, writtenColumn.eaSecondOrderXZ, writtenColumn.kernelSegmentLength));
    // Treats the two planes alike through plain pointers; the geometries keep ownership of their
    // end conditions.
    for (const auto& [ends, writtenEnds] : {std::pair(column.endsXZ.get(), writtenColumn.endsXZ.get()),
                                            {column.endsYZ.get(), writtenColumn.endsYZ.get()}}) {
        EXPECT_EQ(std::tuple(ends->GetTyp(), ends->nonSway, ends->restraintInKernel, ends->beta, ends->effectiveLength,
                             ends->GetKA(), ends->GetKB(), ends->GetBeamStiffnessA(), ends->GetBeamStiffnessB()),
                  std::tuple(writtenEnds->GetTyp(), writtenEnds->nonSway, writtenEnds->restraintInKernel,
                             writtenEnds->beta, writtenEnds->effectiveLength, writtenEnds->GetKA(),
                             writtenEnds->GetKB(), writtenEnds->GetBeamStiffnessA(), writtenEnds->GetBeamStiffnessB()));
    }
}

TEST(DocumentFile, FullDocumentsSurviveSaveLoadAndSaveAndRefuseEveryTruncation) {
    for (Filler fill : {FillFullGeneralDocument, FillFullModelColumnDocument}) {
        HostedDocument written;
        fill(written);
        const Bytes file = written.ToBytes();
        HostedDocument document;
        document.FromBytes(file);
        SCOPED_TRACE(document.IsModelColumn() ? "model column" : "general method");
        // Equal bytes show that writing and reading agree with each other. A field that both leave
        // out would go unnoticed here, so the field comparisons follow.
        EXPECT_EQ(document.ToBytes(), file);
        ExpectSameMaterials(document, written);
        ExpectSameLoads(document, written);
        ExpectSameResults(document, written);
        if (document.IsModelColumn()) ExpectSameModelColumn(document, written);

        std::set<LoadKind> kinds;
        for (const ZPLR_Last* load : ColumnLoads(document.GetLoadManager())) kinds.insert(load->GetLoadKind());
        EXPECT_EQ(kinds.size(), document.IsModelColumn() ? 8u : 12u);
        const ZPLR_Combination& combination = document.GetCombination();
        ASSERT_EQ(combination.GetCaseCount(), 15);  // one permanent, two variable and one accidental action
        EXPECT_TRUE(combination.IsGenerated() && combination.IsSelected(2) && !combination.IsSelected(3));
        // A set drops repeats and sorts, so the expectation below means that some cases expand to
        // one variant, others to two, and none to another number.
        std::set<int> variantCounts;
        for (int index = 0; index < combination.GetCaseCount(); ++index) {
            variantCounts.insert(combination.ExpandCase(index).variantCount);
        }
        EXPECT_THAT(variantCounts, ElementsAre(1, 2));
        EXPECT_TRUE(document.HasCurrentResults());
        EXPECT_TRUE(document.CheckInput()) << document.GetCalcMessage();
        if (const ZPLR_ModelGeometrie* column = document.GetModelGeometrie()) {
            EXPECT_EQ(column->section, document.GetCrossSections().GetArray()[1].get());
        }

        // Tries each proper prefix of the file, from no bytes up to all but the last one. The same
        // document is the target each time, which makes the comparison after the loop meaningful.
        for (std::size_t size = 0; size < file.size(); ++size) {
            ASSERT_THROW(document.FromBytes(std::span(file).first(size)), DamagedFile) << size;
        }
        // Shows that neither the input check above nor the long row of refused reads has changed
        // what the document stores.
        const Bytes saved = document.ToBytes();
        EXPECT_EQ(saved, file) << file.size() << " bytes";
        EXPECT_THAT(std::span(saved).first(2), ElementsAre(20, 0));
    }
}

TEST(DocumentFile, ModelColumnComesBackWithTheStoresOwnSection) {
    // The bytes are taken after a kernel block has been filled from the document. The block itself
    // is thrown away; what counts is the column as it stands after filling, including its kernel
    // segment count.
    const Bytes file = FileOf(FillModelColumnDocument, [](ZPLRDoc& document) {
        ColumnKernelBlock block{};
        document.GetBerechnungsOption().FillKernelBlock(block, 50);
        EXPECT_EQ(document.GetModelGeometrie()->FillKernelBlock(block, 20), FillOutcome::Filled);
    });
    HostedDocument loaded;
    loaded.FromBytes(file);

    EXPECT_EQ(loaded.ToBytes(), file);
    const ZPLR_ModelGeometrie& column = *loaded.GetModelGeometrie();
    // The column must share the section of the loaded store. With a copy of its own, later edits
    // to the store would not reach the column.
    EXPECT_EQ(column.section, loaded.GetCrossSections().GetArray()[1].get());
    EXPECT_EQ(std::tuple(column.columnLength, column.lateralYZ, column.kernelSegmentCount), std::tuple(7, false, 3));
    EXPECT_NEAR(column.endsYZ->GetBeamStiffnessA(), 81000, 1e-6);
}

TEST(DocumentFile, HoldsItsItemsInTheirOrder) {
    HostedDocument document;
    FillModelColumnDocument(document);
    // Clearing one step makes its place visible: with all steps done, the words at the end would
    // be a row of ones and a swapped order would pass. The message gets a text for the same
    // reason.
    document.SetStepDone(InputStep::Supports, false);
    document.SetCalcMessage("ok");
    EXPECT_EQ(document.ToBytes(), BytesOf([&](ArchiveWriter& out) {
                  out.WriteVersion({20, 0});
                  // The qualified call writes the base class part alone. An ordinary call would
                  // write the whole document again.
                  document.ZDocument::Serialize(out);
                  PutWords(out, {RecordingHost::kViewMarker, RecordingHost::kAssistantMarker});
                  // Objects that this method lacks are written as null and keep their place in the
                  // order. The element type is spelled out because it cannot be deduced from a mix
                  // of nullptr and different pointer types.
                  for (const Storable* object : std::initializer_list<const Storable*>{
                           &document.GetBerechnungsOption(), nullptr, nullptr, &document.GetCrossSections(),
                           document.GetModelGeometrie(), &document.GetLoadManager(), &document.GetCombination(),
                           document.GetModelErgebnisse()}) {
                      out.WriteObject(object);
                  }
                  PutWords(out, {0, 1});
                  out.WriteString("ok");
                  // The single 0 is the Supports step cleared above.
                  PutWords(out, {1, 1, 1, 0, 1, 1, 1, 1});
              }));
}

// The same demand as for the full documents, here on the smaller fixtures.
TEST(DocumentFile, EveryTruncationIsRefusedAndLeavesTheDocumentAsItWas) {
    for (Filler fill : {FillGeneralDocument, FillModelColumnDocument}) {
        const Bytes file = FileOf(fill);
        HostedDocument document;
        document.FromBytes(file);
        for (std::size_t size = 0; size < file.size(); ++size) {
            ASSERT_THROW(document.FromBytes(std::span(file).first(size)), DamagedFile) << size;
        }
        EXPECT_EQ(document.ToBytes(), file);
    }
}

// Uses a document as the calculation would, short of calling the kernel.
void CheckAndFill(ZPLRDoc& document) {
    // A refusal by the check is a proper outcome for a damaged document. After a pass, though,
    // each part must be able to fill the block, since a calculation would do that next.
    if (!document.CheckInput()) return;
    ColumnKernelBlock block{};
    if (ZPLR_ModelGeometrie* column = document.GetModelGeometrie()) {
        EXPECT_EQ(column->FillKernelBlock(block, document.GetBerechnungsOption().divisionCount), FillOutcome::Filled);
        return;
    }
    EXPECT_EQ(document.GetGeometrie()->FillKernelBlock(block, document.GetCrossSections()), FillOutcome::Filled);
    EXPECT_EQ(document.GetAuflagers()->FillKernelBlock(block), FillOutcome::Filled);
    // Goes through the sections in use only, as the unused ones are not examined for what a
    // calculation needs.
    for (const ZPLRQuerschnitt* section : document.GetCrossSections().GetSectionsInUse()) {
        section->FillKernelBlock(block);
    }
}

TEST(DocumentFile, AnyDamagedByteIsRefusedOrGivesAUsableDocument) {
    for (Filler fill : {FillFullGeneralDocument, FillFullModelColumnDocument}) {
        const Bytes file = FileOf(fill);
        HostedDocument document;
        for (std::size_t place = 0; place < file.size(); ++place) {
            // The first mask flips the lowest bit and gives a near miss, such as 2 becoming 3; the
            // second inverts the whole byte, so 2 becomes 253. Neither can leave the byte
            // unchanged.
            for (int mask : {0x01, 0xff}) {
                Bytes damaged = file;
                damaged[place] ^= mask;
                try {
                    document.FromBytes(damaged);
                } catch (const DamagedFile&) {
                    // DamagedFile is the one exception that reading may throw here; another type
                    // would escape and fail the test.
                    continue;
                }
                // What was accepted must also survive its own save and load, or a user could store
                // a document that never opens again.
                ASSERT_NO_THROW(document.FromBytes(document.ToBytes())) << place;
                CheckAndFill(document);
            }
        }
    }
}

TEST(DocumentFile, BrokenInvariantsAreDamage) {
    // Holds a section that is in no document's store. It lives in the test body so that the
    // column's pointer stays valid while the file is written.
    SCrossSections elsewhere;
    Bytes otherMethod = FileOf(FillGeneralDocument);
    // The place lies in the last word of the file, which is 1 for a model column. The file then
    // claims that method while it still holds the objects of the general one.
    otherMethod[otherMethod.size() - 2] = 1;
    const Bytes files[] = {
        otherMethod,
        FileOf(FillGeneralDocument, [](ZPLRDoc& doc) { doc.GetAuflagers()->nodes.pop_back(); }),
        FileOf(FillGeneralDocument, [](ZPLRDoc& doc) { doc.GetCrossSections().GetArray()[2]->SetNummer(1); }),
        FileOf(FillGeneralDocument, [](ZPLRDoc& doc) { doc.GetGeometrie()->segments[0].divisions = 3; }),
        FileOf(FillGeneralDocument,
               [](ZPLRDoc& doc) {
                   // Without this the stored results could be the reason for refusal, as in the
                   // entry before. Here the 9 divisions have to be refused for themselves.
                   doc.InvalidateResults();
                   doc.GetGeometrie()->segments[0].divisions = 9;
               }),
        FileOf(
            FillModelColumnDocument,
            [&](ZPLRDoc& doc) { doc.GetModelGeometrie()->section = &AddSection(elsewhere, SectionType::Kreis, ""); }),
    };
    // A new document for each file keeps the cases apart. The pointer difference prints the index
    // of the file that was not refused.
    for (const Bytes& file : files) EXPECT_THROW(HostedDocument().FromBytes(file), DamagedFile) << &file - files;
}

// Each of these would be calculated without complaint, and wrongly.
TEST(DocumentFile, NegativeValuesThatNoDialogAdmitsAreDamage) {
    const Bytes files[] = {
        FileOf(FillGeneralDocument, [](ZPLRDoc& doc) { doc.GetBerechnungsOption().creepValue = -2; }),
        FileOf(FillGeneralDocument, [](ZPLRDoc& doc) { doc.GetBerechnungsOption().imperfection = -0.02f; }),
        FileOf(FillGeneralDocument, [](ZPLRDoc& doc) { doc.GetBerechnungsOption().fctm = -2.9f; }),
        FileOf(FillGeneralDocument, [](ZPLRDoc& doc) { ColumnLoads(doc.GetLoadManager())[0]->SetKriechFaktor(-1); }),
        FileOf(FillGeneralDocument,
               [](ZPLRDoc& doc) { doc.GetAuflagers()->nodes[1].restraints[Auflager::kY].value = -5000; }),
        FileOf(FillModelColumnDocument,
               [](ZPLRDoc& doc) {
                   // The reference cast throws std::bad_cast if the fixture's end conditions are
                   // of another type, so the test cannot go on with the wrong object.
                   auto& ends = dynamic_cast<ZPLR_ModelLagerungEC2&>(*doc.GetModelGeometrie()->endsYZ);
                   ends.members[ZPLR_ModelLagerungEC2::kHeadBeam1].I = -0.0054;
               }),
    };
    for (const Bytes& file : files) EXPECT_THROW(HostedDocument().FromBytes(file), DamagedFile) << &file - files;
}

TEST(DocumentFile, SelectionThatNoLongerFitsIsNotTakenAsGenerated) {
    // The loads go straight into the load manager, so nothing retires the combinations before
    // saving. The file then holds a selection made for fewer actions than it contains, as each
    // added load brings a new action.
    const auto withActions = [](int count) {
        return FileOf(FillGeneralDocument, [count](ZPLRDoc& doc) {
            for (int i = 0; i < count; ++i) {
                AddLoad(doc.GetLoadManager(), ActionKind::Variable, LoadKind::VertikalLast, "q", 1, 1);
            }
        });
    };
    HostedDocument document;
    // One more action is enough to make the stored selection unfit. The file is still accepted,
    // and the combinations just have to be generated anew.
    document.FromBytes(withActions(1));
    EXPECT_FALSE(document.GetCombination().IsGenerated());
    document.FromBytes(withActions(40));  // far more combinations than can be numbered
    EXPECT_FALSE(document.GetCombination().IsGenerated() || document.GetCombination().HasSelection());
}

}  // namespace
}  // namespace colapp
