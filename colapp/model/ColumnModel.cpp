/*
 * Creates, writes and reads the whole content of a column document. Read and ReadOldFormat fill a
 * local ColumnModel in the order of the archive and share the helpers for loads, results and
 * method; both end in CheckAndComplete, so a model is returned only once it fits its calculation
 * method. ReadOldFormat first brings older content into the present form: it marks outdated
 * results as stale and builds the section list from the old store. The order of the fields in
 * Write and Read is the file format, so the two have to change together.
 */
#include "colapp/model/ColumnModel.h"

#include "colapp/model/sections/ZPLRQuerschnittDataBasa.h"

namespace colapp {

using namespace appframe;

namespace {

// The formats that brought something new.
constexpr int kFirstWithCalculatedWord = 9;
constexpr int kFirstWithModelColumn = 10;
constexpr int kFirstWithUsableResults = 12;
constexpr int kFirstWithUsableModelResults = 13;

// From format 10 to 19 a word before the object says whether it is there.
template <class Class>
std::unique_ptr<Class> ReadIfPresent(ArchiveReader& archive) {
    // The flag is read in either case; when it is not set, no object follows and the result is
    // null.
    return archive.ReadFlag() ? archive.ReadObject<Class>() : nullptr;
}

void ReadLoads(ArchiveReader& archive, ColumnModel& model, bool clearGenerated) {
    model.loadManager = archive.ReadRequiredObject<ZLoadManager>();
    model.combination = archive.ReadRequiredObject<ZPLR_Combination>();
    // Without a selection there is nothing to combine. Otherwise the actions are collected from
    // the load manager first, because the combinations are built anew from them and not read.
    if (!model.combination->HasSelection()) return;
    model.combination->CollectActions(*model.loadManager, clearGenerated);
    model.combination->BuildCombinations(/*selectAll=*/false);
}

void ReadResultsAndSteps(ArchiveReader& archive, ColumnModel& model) {
    // The method is read later, so the results are held by their base class here and their real
    // class is checked at the end.
    model.results = archive.ReadObject<Storable>();
    model.resultStale = archive.ReadFlag();
    model.resultValid = archive.ReadFlag();
    model.calcMessage = archive.ReadString();
    // The number of flags read is the size of stepDone, so another input step would change the
    // format.
    for (bool& done : model.stepDone) done = archive.ReadFlag();
}

void ReadMethod(ArchiveReader& archive, ColumnModel& model) {
    model.method = static_cast<CalculationMethod>(archive.ReadUInt16());
    // The number is converted before it is checked, so nothing may use the method before this
    // line.
    archive.Require(model.method <= CalculationMethod::ModelColumn, "Das Berechnungsverfahren ist unbekannt.");
}

constexpr std::string_view kWrongObjects = "Ihr Inhalt passt nicht zu ihrem Berechnungsverfahren.";
constexpr std::string_view kWrongResults = "Die Ergebnisse passen nicht zur Stütze.";

void CheckGeneralMethod(const ArchiveReader& archive, const ColumnModel& model) {
    // The cast gives null both for missing results and for those of the other method, so one test
    // rejects both.
    const auto* results = dynamic_cast<const ZPLR_Ergebnisse*>(model.results.get());
    archive.Require(model.geometry && model.supports && !model.modelGeometry && results != nullptr, kWrongObjects);

    const int segmentCount = model.geometry->GetCount();
    const int nodeCount = model.supports->GetSize();
    // Three segments need four nodes; a column without segments may also have no supports at all.
    archive.Require(nodeCount == segmentCount + 1 || (nodeCount == 0 && segmentCount == 0),
                    "Die Auflager passen nicht zu den Stützenabschnitten.");
    archive.Require(model.sections->IsNumbered(), "Die Querschnitte sind falsch nummeriert.");
    // Stale results may have any number of points, because the column can have changed since they
    // were calculated.
    if (model.HasCurrentResults()) {
        archive.Require(segmentCount > 0 && results->GetPointCount() == model.geometry->GetPointCount(), kWrongResults);
    }
}

void CheckModelColumnMethod(const ArchiveReader& archive, const ColumnModel& model) {
    const auto* results = dynamic_cast<const ZPLR_ModelErgebnisse*>(model.results.get());
    archive.Require(model.modelGeometry && !model.geometry && !model.supports && results != nullptr, kWrongObjects);

    const ZPLRQuerschnitt* section = model.modelGeometry->section;
    // The model column points to a section owned by the list, so a pointer to anything else is
    // refused. Null means that none is chosen, which is allowed as long as there are no current
    // results.
    archive.Require(section == nullptr || model.sections->Contains(section),
                    "Der Querschnitt der Modellstütze steht nicht in der Liste der Querschnitte.");
    if (model.HasCurrentResults()) archive.Require(section != nullptr && results->GetPointCount() >= 2, kWrongResults);
}

void CheckAndComplete(const ArchiveReader& archive, ColumnModel& model) {
    if (model.method == CalculationMethod::General) return CheckGeneralMethod(archive, model);
    CheckModelColumnMethod(archive, model);
    // This has to follow the check, which makes sure that modelGeometry is there.
    model.modelGeometry->SupplyMissingBetas(model.options->Ecm);
}

// Returns the old store, which may be absent.
std::unique_ptr<ZPLRQuerschnittDataBasa> ReadOldSystem(ArchiveReader& archive, ColumnModel& model, int major) {
    // These formats have no presence words and no model column. In both layouts the store comes
    // after the supports, so it is read here and converted later.
    if (major < kFirstWithModelColumn) {
        model.geometry = archive.ReadObject<ZPLR_Geometrie>();
        model.supports = archive.ReadObject<ZPLR_Auflagers>();
        return archive.ReadObject<ZPLRQuerschnittDataBasa>();
    }
    model.geometry = ReadIfPresent<ZPLR_Geometrie>(archive);
    model.supports = ReadIfPresent<ZPLR_Auflagers>(archive);
    auto store = ReadIfPresent<ZPLRQuerschnittDataBasa>(archive);
    model.modelGeometry = ReadIfPresent<ZPLR_ModelGeometrie>(archive);
    return store;
}

// A model column in format 11 meets both conditions, in format 12 just the second; a general
// column in format 12 keeps its results. The method must have been read before. The fresh results
// object is of the class that the later check demands.
void RetireOldResults(ColumnModel& model, int major) {
    if (major < kFirstWithUsableResults) model.resultStale = true;
    if (major < kFirstWithUsableModelResults && model.method == CalculationMethod::ModelColumn) {
        model.resultStale = true;
        model.results = std::make_unique<ZPLR_ModelErgebnisse>();
    }
}

void RebuildSections(ColumnModel& model, const ZPLRQuerschnittDataBasa* store) {
    model.sections = std::make_unique<SCrossSections>();
    if (store) model.sections->AppendFromDataBasa(*store);
    // The model column's section joins the list before the renumbering, so that the numbers cover
    // it as well.
    if (model.modelGeometry) model.modelGeometry->HandSectionTo(*model.sections);
    model.sections->Renumber();
}

}  // namespace

ColumnModel ColumnModel::Empty(CalculationMethod method) {
    ColumnModel model;
    model.method = method;
    model.options = std::make_unique<ZPLR_BerechnungsOption>();
    model.sections = std::make_unique<SCrossSections>();
    model.loadManager = std::make_unique<ZLoadManager>();
    model.combination = std::make_unique<ZPLR_Combination>();
    // Each branch creates just the objects that the check of its method demands and leaves those
    // of the other method null.
    if (method == CalculationMethod::General) {
        model.geometry = std::make_unique<ZPLR_Geometrie>();
        model.supports = std::make_unique<ZPLR_Auflagers>();
        model.results = std::make_unique<ZPLR_Ergebnisse>();
    } else {
        model.modelGeometry = std::make_unique<ZPLR_ModelGeometrie>();
        model.results = std::make_unique<ZPLR_ModelErgebnisse>();
    }
    return model;
}

void ColumnModel::Write(ArchiveWriter& archive) const {
    archive.WriteObject(options.get());
    // Objects that the method does not use are null and are written all the same, so the sequence
    // of fields does not depend on the method, which comes last.
    archive.WriteObject(geometry.get());
    archive.WriteObject(supports.get());
    archive.WriteObject(sections.get());  // before the model column, which refers to one of them
    archive.WriteObject(modelGeometry.get());
    archive.WriteObject(loadManager.get());
    archive.WriteObject(combination.get());
    archive.WriteObject(results.get());
    archive.WriteFlag(resultStale);
    archive.WriteFlag(resultValid);
    archive.WriteString(calcMessage);
    for (bool done : stepDone) archive.WriteFlag(done);
    archive.WriteFlag(calculated);
    archive.WriteUInt16(static_cast<std::uint16_t>(method));
}

ColumnModel ColumnModel::Read(ArchiveReader& archive) {
    ColumnModel model;
    model.options = archive.ReadRequiredObject<ZPLR_BerechnungsOption>();
    model.geometry = archive.ReadObject<ZPLR_Geometrie>();
    model.supports = archive.ReadObject<ZPLR_Auflagers>();
    model.sections = archive.ReadRequiredObject<SCrossSections>();
    model.modelGeometry = archive.ReadObject<ZPLR_ModelGeometrie>();
    ReadLoads(archive, model, /*clearGenerated=*/false);
    ReadResultsAndSteps(archive, model);
    model.calculated = archive.ReadFlag();
    ReadMethod(archive, model);
    CheckAndComplete(archive, model);
    return model;
}

ColumnModel ColumnModel::ReadOldFormat(ArchiveReader& archive, int major) {
    ColumnModel model;
    model.options = archive.ReadRequiredObject<ZPLR_BerechnungsOption>();
    const auto store = ReadOldSystem(archive, model, major);
    ReadLoads(archive, model, /*clearGenerated=*/major < kFirstWithModelColumn);
    ReadResultsAndSteps(archive, model);
    // Formats without this word count as calculated.
    model.calculated = major >= kFirstWithCalculatedWord ? archive.ReadFlag() : true;
    // Without a method word the model keeps its default, the general method.
    if (major >= kFirstWithModelColumn) ReadMethod(archive, model);
    RetireOldResults(model, major);
    // The sections have to be rebuilt before the check, which tests their numbering or looks for
    // the model column's section among them.
    RebuildSections(model, store.get());
    CheckAndComplete(archive, model);
    return model;
}

}  // namespace colapp
