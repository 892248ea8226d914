/*
 * Asks for a file to open or save, and keeps two folders in the program's settings between runs.
 * Both questions prepare a QFileDialog and leave it to Ask, which shows it and remembers the
 * folder of an accepted file. The project folder has a key of its own, which only
 * RememberProjectOf writes. A remembered folder that no longer exists is passed over when read.
 */
#include "appframe/ui/frame/FileDialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSettings>
#include <QTreeView>

#include "appframe/ui/dialogs/FileDetails.h"

namespace appframe {
namespace {

constexpr const char* kFolderKey = "Dateien/Ordner";
constexpr const char* kProjectKey = "Dateien/Projekt";
constexpr QSize kDialogSize(900, 560);

QString LastFolder() {
    const QString folder = QSettings().value(kFolderKey).toString();
    // The test for empty is needed because QDir takes an empty path as the current directory,
    // which would count as existing.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

// An existing file name comes first, then the position's name, then the title. The last two are
// free text, so characters that file systems may reject become hyphens: "Pos. 1/2: Decke" turns
// into "Pos. 1-2- Decke".
QString ProposedName(const ZDocument& document) {
    if (!document.GetPathName().empty()) return QString::fromStdString(document.GetPathName().stem().string());
    const std::string& name = document.GetPositionName();
    return QString::fromStdString(name.empty() ? document.GetTitle() : name)
        .replace(QRegularExpression(R"([/\\|:*?"<>])"), "-");
}

std::optional<std::filesystem::path> Ask(QFileDialog& dialog) {
    ShowFileDetailsInProgramLocale(dialog);
    // Wide enough for the type and the date of a file to be read in full.
    dialog.resize(dialog.sizeHint().expandedTo(kDialogSize));
    // These are inner parts of Qt's dialog; if either is not found, the columns just keep their
    // widths. The model loads a folder in the background, so columns can be fitted to the contents
    // only once it reports the folder as loaded.
    auto* files = dialog.findChild<QFileSystemModel*>();
    auto* details = dialog.findChild<QTreeView*>();
    if (files && details) {
        QObject::connect(files, &QFileSystemModel::directoryLoaded, details,
                         [details] { details->header()->resizeSections(QHeaderView::ResizeToContents); });
    }
    // Cancelling returns before the folder is remembered, so browsing alone changes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const std::filesystem::path file = dialog.selectedFiles().front().toStdString();
    RememberFolderOf(file);
    return file;
}

}  // namespace

std::optional<std::filesystem::path> AskFileToOpen(QWidget& parent, const FileType& type) {
    QFileDialog dialog(&parent, "Öffnen", LastFolder(), type.filter + ";;Alle Dateien (*)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog);
}

std::optional<std::filesystem::path> AskFileToSave(QWidget& parent, const QString& caption, const FileType& type,
                                                   const ZDocument& document) {
    const std::filesystem::path folder = document.GetProjectFolder();
    QFileDialog dialog(&parent, caption, folder.empty() ? LastFolder() : QString::fromStdString(folder.string()),
                       type.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Supplies the extension when the user types a name without one; the proposal below already
    // carries it.
    dialog.setDefaultSuffix(type.extension);
    dialog.selectFile(ProposedName(document) + '.' + type.extension);
    return Ask(dialog);
}

void RememberFolderOf(const std::filesystem::path& file) {
    QSettings().setValue(kFolderKey, QString::fromStdString(file.parent_path().string()));
}

std::filesystem::path LastProjectFolder() {
    const QString folder = QSettings().value(kProjectKey).toString();
    return !folder.isEmpty() && QDir(folder).exists() ? std::filesystem::path(folder.toStdString())
                                                      : std::filesystem::path();
}

// A bare file name has an empty parent path, which LastProjectFolder would read as no project.
// Making the path absolute first gives it the current directory.
void RememberProjectOf(const std::filesystem::path& positionFile) {
    QSettings().setValue(kProjectKey,
                         QString::fromStdString(std::filesystem::absolute(positionFile).parent_path().string()));
}

}  // namespace appframe
