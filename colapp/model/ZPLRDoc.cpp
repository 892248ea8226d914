/*
 * Holds the model of one column, replaces parts of it without breaking the links between them, and
 * moves it to and from the file. The setters for system and results first check the calculation
 * method, and replacing the system also renews the section marks and numbers. The flags
 * resultStale and resultValid and the calculation message carry the state of the results. Reading
 * takes one of three paths by the stored major version, and the host supplies the view, the
 * assistant and the messages.
 */
#include "colapp/model/ZPLRDoc.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "appframe/core/Texts.h"
#include "colapp/model/InputCheck.h"
#include "colapp/model/StoredVersion.h"
#include "resources/colinput/Model.h"

namespace colapp {

using namespace appframe;

namespace {

constexpr int kOldestReadableMajor = 8;

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\r\n") + line;
    return joined;
}

}  // namespace

ZPLRDoc::ZPLRDoc() : model_(ColumnModel::Empty(CalculationMethod::General)) {}

void ZPLRDoc::InitNewDocument() { InitNewDocument(Host().AskMethod()); }

void ZPLRDoc::InitNewDocument(CalculationMethod method) {
    model_ = ColumnModel::Empty(method);
    model_.options->SetDefaultMaterials();
}

void ZPLRDoc::SetSystem(const SCrossSections& sections, const ZPLR_Geometrie& geometry) {
    RequireMethod(CalculationMethod::General);
    *model_.sections = sections;
    *model_.geometry = geometry;
    // Works on the document's own copies, and the marks must be set before Renumber numbers the
    // sections in use.
    model_.geometry->MarkSectionsInUse(*model_.sections);
    model_.sections->Renumber();
    // One support place for each node: three segments have four nodes. CheckInput reports any
    // other number.
    model_.supports->SetNodeCount(geometry.GetCount() + 1);
}

void ZPLRDoc::SetSystem(const SCrossSections& sections, const ZPLR_ModelGeometrie& column) {
    RequireMethod(CalculationMethod::ModelColumn);
    // The column is bound before the document's old sections go, since it may refer to one of them.
    SCrossSections ownSections(sections);
    ZPLR_ModelGeometrie& ownColumn = *model_.modelGeometry = column;
    ownColumn.BindSection(ownSections);
    // Compared by address, so just the section that the column was bound to is in use. The binding
    // relies on the move below keeping the section objects where they are.
    for (const auto& section : ownSections.GetArray()) section->SetInUse(section.get() == ownColumn.section);
    ownSections.Renumber();
    *model_.sections = std::move(ownSections);
}

void ZPLRDoc::SetLoadManager(ZLoadManager manager) {
    // Comes before the assignment, while the actions that the combinations point to still exist.
    model_.combination->ForgetActions();
    *model_.loadManager = std::move(manager);
}

int ZPLRDoc::DeleteLoadsIf(const std::function<bool(ZPLR_Last&)>& condition) {
    const int deleted =
        model_.loadManager->DeleteLoadsIf([&](ZLoadBase& load) { return condition(dynamic_cast<ZPLR_Last&>(load)); });
    if (deleted > 0) model_.combination->ClearGenerated();
    return deleted;
}

void ZPLRDoc::SetResults(std::unique_ptr<ZPLR_Ergebnisse> results) {
    RequireMethod(CalculationMethod::General);
    model_.results = std::move(results);
}

void ZPLRDoc::SetResults(std::unique_ptr<ZPLR_ModelErgebnisse> results) {
    RequireMethod(CalculationMethod::ModelColumn);
    model_.results = std::move(results);
}

void ZPLRDoc::InvalidateResults() {
    // The results object itself stays, so a non-null result says nothing about whether it is
    // current.
    model_.resultStale = true;
    model_.resultValid = false;
    model_.calcMessage.clear();
}

bool ZPLRDoc::CheckInput() {
    const std::vector<std::string> faults = FindInputFaults(model_);
    if (faults.empty()) return true;
    model_.resultStale = false;
    model_.resultValid = false;
    model_.calcMessage = JoinLines(faults);
    if (host_) host_->ShowCalcMessages();
    return false;
}

// Bounds 2 and 5 update sections 2, 3 and 4 and return 5. An empty range updates none but still
// refreshes if asked, and without a host only the return value remains.
int ZPLRDoc::UpdateSections(int first, int last, bool refresh) {
    if (host_) {
        for (int number = first; number < last; ++number) host_->UpdateSection(number);
        if (refresh) host_->RefreshSections();
    }
    return std::max(first, last);
}

DOC_STATE ZPLRDoc::GetStateDocument() const {
    if (HasCurrentResults()) return DOC_STATE::Calculated;
    // A failed input check clears resultStale, so the state after it is ReadyToCalculate even with
    // the combinations step open.
    const bool incomplete = model_.resultStale && !IsStepDone(InputStep::Combinations);
    return incomplete ? DOC_STATE::InputIncomplete : DOC_STATE::ReadyToCalculate;
}

bool ZPLRDoc::HasFindings() const { return HasCurrentResults() && !model_.calcMessage.empty(); }

void ZPLRDoc::SetStateDocument(DOC_STATE state) {
    // Calculated cannot be set from here. The test for valid results also keeps the message of a
    // failed check from being wiped.
    if (state != DOC_STATE::Calculated && model_.resultValid) InvalidateResults();
}

void ZPLRDoc::RegisterClasses(ClassRegistry& classes) const {
    RegisterOptionClasses(classes);
    RegisterSystemClasses(classes);
    RegisterSectionClasses(classes);
    RegisterLoadClasses(classes);
    RegisterCombinationClasses(classes);
    RegisterResultClasses(classes);
    Host().RegisterViewClasses(classes);
}

void ZPLRDoc::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    ZDocument::Serialize(archive);
    // SerializeDocument reads in this same order, so the two must change together.
    Host().SerializeView(archive);
    Host().SerializeAssistent(archive);
    model_.Write(archive);
}

void ZPLRDoc::Serialize(ArchiveReader& archive) {
    const ClassVersion version = archive.ReadVersion();
    if (version.major < kOldestReadableMajor) {
        StandInForTooOldFile();
    } else if (IsOldFormat(version)) {
        SerializeOldFormat(archive, version.major);
    } else {
        SerializeDocument(archive);
    }
}

void ZPLRDoc::SerializeDocument(ArchiveReader& archive) {
    ZDocument::Serialize(archive);
    Host().SerializeView(archive);
    Host().SerializeAssistent(archive);
    // Read completes the new model before the assignment, so an exception from it leaves the old
    // one in place.
    model_ = ColumnModel::Read(archive);
}

void ZPLRDoc::SerializeOldFormat(ArchiveReader& archive, int major) {
    ZDocument::Serialize(archive);
    Host().SerializeAssistent(archive);
    // The view builds its sections for the method just read, so the model is in place before the file is at its end.
    ColumnModel previous = std::exchange(model_, ColumnModel::ReadOldFormat(archive, major));
    // A failure in ReadOldFormat came before the exchange and needs no undoing, but from here on
    // the old model must be put back.
    try {
        Host().ReadOldSectionSettings(major, archive);
    } catch (...) {
        model_ = std::move(previous);
        throw;
    }
}

void ZPLRDoc::StandInForTooOldFile() {
    Host().ShowMessage(LoadText(text::DocumentTooOld));
    OnNewDocument();
    DisownFile();
    // The method must be chosen and the model emptied before the host sets up its parts for the
    // new document.
    InitNewDocument();
    Host().SetUpNewDocument();
}

DocumentHost& ZPLRDoc::Host() const {
    if (!host_) throw std::logic_error("column document without a host");
    return *host_;
}

void ZPLRDoc::RequireMethod(CalculationMethod method) const {
    if (method != model_.method) throw std::logic_error("object of the other calculation method");
}

}  // namespace colapp
