#pragma once

#include <cstdint>
#include <string>

#include "appframe/core/Archive.h"

namespace colapp {

enum class CalculationMethod : std::uint16_t { General = 0, ModelColumn = 1 };

// All that a column document needs of its view and its frame.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // The user cannot decline to choose.
    virtual CalculationMethod AskMethod() = 0;
    virtual void ShowMessage(const std::string& message) = 0;
    // Shows the state of the calculation with the document's calculation message.
    virtual void ShowCalcMessages() = 0;

    // Recomposes the printed section if its state says that the document updates it and that it is not hidden.
    virtual void UpdateSection(int number) = 0;
    // Lays out the printed document and redraws it.
    virtual void RefreshSections() = 0;

    // The parts of the file that are not the model's. View and assistant are read before the model, so they must not
    // look at it then. Every reader throws appframe::DamagedFile.
    virtual void RegisterViewClasses(appframe::ClassRegistry& classes) const = 0;
    virtual void SerializeView(appframe::ArchiveWriter& archive) const = 0;
    virtual void SerializeView(appframe::ArchiveReader& archive) = 0;
    virtual void SerializeAssistent(appframe::ArchiveWriter& archive) const = 0;
    // Builds the assistant, reads its data and shows them.
    virtual void SerializeAssistent(appframe::ArchiveReader& archive) = 0;
    // The end of a file before format 20, read after the model: builds the sections and reads their settings.
    virtual void ReadOldSectionSettings(int major, appframe::ArchiveReader& archive) = 0;

    // A file too old to be read has given way to a new document: builds its sections and its assistant.
    virtual void SetUpNewDocument() = 0;
};

}  // namespace colapp
