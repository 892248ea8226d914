#pragma once

// A dialog that saves a position's file starts in the position's project folder; the others, and one for a position
// without a project, start in the folder that was used last. None starts in the private working folder.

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
// Proposes a name after the document's, in the folder of its project.
std::optional<std::filesystem::path> AskFileToSave(QWidget& parent, const QString& caption, const FileType& type,
                                                   const ZDocument& document);
void RememberFolderOf(const std::filesystem::path& file);

// The project of the position that was last opened or saved, apart from the folders of other files such as a PDF.
// Empty when there was none, or it is gone.
std::filesystem::path LastProjectFolder();
void RememberProjectOf(const std::filesystem::path& positionFile);

}  // namespace appframe
