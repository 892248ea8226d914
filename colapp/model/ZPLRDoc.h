#pragma once

#include <functional>
#include <memory>
#include <string>

#include "appframe/core/ZDocument.h"
#include "colapp/model/ColumnModel.h"
#include "colapp/model/DocumentHost.h"

namespace colapp {

// The document of one column, and its ".stu" file. The objects it hands out keep their addresses until the next
// InitNewDocument or reading; the results until SetResults, the sections until SetSystem.
// No operation here marks the document modified or a step done: that is for the commands.
class ZPLRDoc : public appframe::ZDocument {
public:
    // An empty column of the general method, until InitNewDocument or reading a file replaces it.
    ZPLRDoc();

    // The host is needed to ask for the method and to read or write a file; these throw std::logic_error without one.
    // Everything else works without, and then shows nothing.
    void SetHost(DocumentHost* host) { host_ = host; }

    // The default objects and materials of the method that the user chooses, or of the given one.
    void InitNewDocument();
    void InitNewDocument(CalculationMethod method);

    CalculationMethod GetMethod() const { return model_.method; }
    bool IsModelColumn() const { return model_.method == CalculationMethod::ModelColumn; }

    ZPLR_BerechnungsOption& GetBerechnungsOption() { return *model_.options; }
    const ZPLR_BerechnungsOption& GetBerechnungsOption() const { return *model_.options; }
    SCrossSections& GetCrossSections() { return *model_.sections; }
    const SCrossSections& GetCrossSections() const { return *model_.sections; }
    // For adding and changing loads. Replacing and deleting go through SetLoadManager and DeleteLoadsIf.
    appframe::ZLoadManager& GetLoadManager() { return *model_.loadManager; }
    const appframe::ZLoadManager& GetLoadManager() const { return *model_.loadManager; }
    ZPLR_Combination& GetCombination() { return *model_.combination; }
    const ZPLR_Combination& GetCombination() const { return *model_.combination; }

    // Null in a document of the model-column method.
    ZPLR_Geometrie* GetGeometrie() { return model_.geometry.get(); }
    const ZPLR_Geometrie* GetGeometrie() const { return model_.geometry.get(); }
    ZPLR_Auflagers* GetAuflagers() { return model_.supports.get(); }
    const ZPLR_Auflagers* GetAuflagers() const { return model_.supports.get(); }
    ZPLR_Ergebnisse* GetErgebnisse() { return dynamic_cast<ZPLR_Ergebnisse*>(model_.results.get()); }
    const ZPLR_Ergebnisse* GetErgebnisse() const { return dynamic_cast<ZPLR_Ergebnisse*>(model_.results.get()); }

    // Null in a document of the general method.
    ZPLR_ModelGeometrie* GetModelGeometrie() { return model_.modelGeometry.get(); }
    const ZPLR_ModelGeometrie* GetModelGeometrie() const { return model_.modelGeometry.get(); }
    ZPLR_ModelErgebnisse* GetModelErgebnisse() { return dynamic_cast<ZPLR_ModelErgebnisse*>(model_.results.get()); }
    const ZPLR_ModelErgebnisse* GetModelErgebnisse() const {
        return dynamic_cast<ZPLR_ModelErgebnisse*>(model_.results.get());
    }

    // Take copies of the edited sections and column, mark and number the sections in use, and fit the supports to the
    // segments or bind the model column to the document's own section. An object of the other method is a
    // std::logic_error, here and in SetResults.
    void SetSystem(const SCrossSections& sections, const ZPLR_Geometrie& geometry);
    void SetSystem(const SCrossSections& sections, const ZPLR_ModelGeometrie& column);

    // The combinations, which point into the old load manager, are emptied and count as not generated.
    void SetLoadManager(appframe::ZLoadManager manager);
    // Returns the number of loads deleted. After any, the combinations count as not generated.
    int DeleteLoadsIf(const std::function<bool(ZPLR_Last&)>& condition);

    void SetResults(std::unique_ptr<ZPLR_Ergebnisse> results);
    void SetResults(std::unique_ptr<ZPLR_ModelErgebnisse> results);

    // The only state in which the results may be shown. A failed run clears both words and leaves the old results.
    bool HasCurrentResults() const { return model_.HasCurrentResults(); }
    // Whether the input has changed since the last calculation.
    bool IsResultStale() const { return model_.resultStale; }
    void SetResultStale(bool stale) { model_.resultStale = stale; }
    // Whether the last calculation succeeded.
    bool IsResultValid() const { return model_.resultValid; }
    void SetResultValid(bool valid) { model_.resultValid = valid; }
    // Why the last calculation or input check failed; lines end in "\r\n".
    const std::string& GetCalcMessage() const { return model_.calcMessage; }
    void SetCalcMessage(std::string message) { model_.calcMessage = std::move(message); }
    // After a change of the input: stale, not valid, no message.
    void InvalidateResults();

    bool IsStepDone(InputStep step) const { return model_.stepDone[static_cast<std::size_t>(step)]; }
    void SetStepDone(InputStep step, bool done = true) { model_.stepDone[static_cast<std::size_t>(step)] = done; }
    // The assistant's last step.
    bool IsCalculated() const { return model_.calculated; }
    void SetCalculated(bool calculated) { model_.calculated = calculated; }

    // True when the column can be calculated. Otherwise the faults become the calculation message, which the host
    // shows, and both result words are cleared.
    bool CheckInput();

    // Brings the printed sections from `first` up to, but not including, `last` up to date. Returns the larger bound.
    int UpdateSections(int first, int last, bool refresh);

    appframe::DOC_STATE GetStateDocument() const override;
    void SetStateDocument(appframe::DOC_STATE state) override;
    // Current results with a calculation message: what a successful run found that its results do not prove.
    bool HasFindings() const override;

    void RegisterClasses(appframe::ClassRegistry& classes) const override;
    void Serialize(appframe::ArchiveWriter& archive) const override;
    // Throws appframe::DamagedFile, and then leaves the model as it was.
    void Serialize(appframe::ArchiveReader& archive) override;

private:
    DocumentHost& Host() const;
    void RequireMethod(CalculationMethod method) const;
    void SerializeDocument(appframe::ArchiveReader& archive);
    void SerializeOldFormat(appframe::ArchiveReader& archive, int major);
    void StandInForTooOldFile();

    DocumentHost* host_ = nullptr;
    ColumnModel model_;
};

}  // namespace colapp
