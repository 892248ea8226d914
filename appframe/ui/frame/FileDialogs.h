#pragma once

// The dialogs start in the folder that was used last, never in the private working folder.

#include <QWidget>
#include <filesystem>
#include <optional>

#include "appframe/core/ZDocument.h"

namespace appframe {

struct FileType {
    QString filter;     // "PDF-Dateien (*.pdf)"
    QString extension;  // "pdf"
};

std::optional<std::filesystem::path> AskFileToOpen(QWidget& parent, const FileType& type);
// Proposes a name and a folder after the document's.
std::optional<std::filesystem::path> AskFileToSave(QWidget& parent, const QString& caption, const FileType& type,
                                                   const ZDocument& document);
void RememberFolderOf(const std::filesystem::path& file);

}  // namespace appframe
