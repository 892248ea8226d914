/*
 * Lets the user pick a position through three lists, where each selection decides what the next
 * list offers. ListFolders() fills a list silently and its caller then runs the selection handler
 * itself, so a change of station passes through the projects to the positions. project_ holds the
 * project opened last and is empty while none could be opened; GetPosition() looks its result up
 * there. The project of the last OK is kept in QSettings and proposed the next time.
 */
#include "appframe/ui/dialogs/ZV_OpenPosition.h"

#include <QSettings>
#include <algorithm>

#include "appframe/core/Files.h"
#include "appframe/ui/dialogs/Artwork.h"
#include "appframe/ui/dialogs/FileDetails.h"

namespace appframe {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLastProjectSetting = "positions/lastProject";
// Item data with the index into GetPositions(). The row will not do, because unlisted positions
// are left out: if only position 1 is unlisted, row 1 holds index 2.
constexpr int kPositionIndexRole = Qt::UserRole;
constexpr int kProjectColumns = 32;
constexpr int kPositionColumns = 44;

QListWidget* AddList(QGridLayout& grid, int column, const char* name, const char* title, const char* help) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    SetHelp(*list, help);
    auto* label = new QLabel(title);
    label->setBuddy(list);
    grid.addWidget(label, 0, column);
    grid.addWidget(list, 1, column);
    grid.setColumnStretch(column, 1);
    return list;
}

// The row of a folder, or else the first.
int RowOf(const std::vector<fs::path>& folders, const fs::path& folder) {
    const auto found = std::ranges::find(folders, folder);
    return found == folders.end() ? 0 : static_cast<int>(found - folders.begin());
}

void ListFolders(QListWidget& list, const std::vector<fs::path>& folders, const fs::path& chosen) {
    // Clearing and selecting would otherwise run the selection handlers while the list is being
    // rebuilt.
    const QSignalBlocker silence(list);
    list.clear();
    for (const fs::path& folder : folders) {
        // A root such as / has no file name and is shown as the whole path.
        const fs::path name = folder.has_filename() ? folder.filename() : folder;
        auto* item = new QListWidgetItem(SymbolArtwork(ButtonSymbol::Folder).ToIcon(), Wording(name.string()), &list);
        // OnSelchangeProjects() reads the path back from here for its status text.
        item->setToolTip(Wording(folder.string()));
    }
    // Without folders row 0 does not exist, so nothing is selected and currentRow() gives -1.
    list.setCurrentRow(RowOf(folders, chosen));
}

fs::path LastProject() { return QSettings().value(kLastProjectSetting).toString().toStdString(); }

}  // namespace

ZV_OpenPosition::ZV_OpenPosition(QWidget* parent) : ZDlgBase("Position öffnen", parent), status_(new QLabel) {
    auto* grid = new QGridLayout;
    Body().addLayout(grid);
    stations_ = AddList(*grid, 0, "stations", "&Stationen", "Eine Station ist ein Ordner, der Projekte enthält.");
    projects_ = AddList(*grid, 1, "projects", "P&rojekte", "Die Projektordner der gewählten Station.");
    positions_ = AddList(*grid, 2, "positions", "&Positionen",
                         "Die Positionen des gewählten Projekts, die dieses Programm öffnen kann.");

    auto* add = new ZBitmapButton("addStation", SymbolArtwork(ButtonSymbol::Add),
                                  "Nimmt einen Ordner, der Projekte enthält, als Station auf.", "&Hinzufügen…");
    removeStation_ = new ZBitmapButton("removeStation", SymbolArtwork(ButtonSymbol::Delete),
                                       "Nimmt die Station aus der Liste. Ihr Ordner bleibt erhalten.", "&Entfernen");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(removeStation_);
    grid->addLayout(buttons, 2, 0);
    status_->setObjectName("status");
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    grid->addWidget(status_, 2, 1, 1, 2);
    grid->setRowStretch(1, 1);
    projects_->setMinimumWidth(kProjectColumns * fontMetrics().averageCharWidth());
    positions_->setMinimumWidth(kPositionColumns * fontMetrics().averageCharWidth());
    ButtonBox().button(QDialogButtonBox::Ok)->setText("Öffnen");

    connect(stations_, &QListWidget::currentRowChanged, this, &ZV_OpenPosition::OnSelchangeStations);
    connect(projects_, &QListWidget::currentRowChanged, this, &ZV_OpenPosition::OnSelchangeProjects);
    connect(positions_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(add, &QAbstractButton::clicked, this, &ZV_OpenPosition::AddStation);
    connect(removeStation_, &QAbstractButton::clicked, this, &ZV_OpenPosition::RemoveStation);
}

// Needs a selected position, as there is after DoModal() has given true. Choosing another project
// replaces project_, so the reference must not be kept beyond that.
const CPosition& ZV_OpenPosition::GetPosition() const {
    return project_->GetPositions().at(positions_->currentItem()->data(kPositionIndexRole).toInt());
}

// A station is the parent folder of its projects: with /data/a/p7 saved, station /data/a is chosen
// here and p7 in OnSelchangeStations(). A folder no longer listed falls back to the first row.
void ZV_OpenPosition::OnInitDialog() { FillStations(LastProject().parent_path()); }

bool ZV_OpenPosition::OnOK() {
    if (!positions_->currentItem()) return false;
    QSettings().setValue(kLastProjectSetting, QString::fromStdString(project_->GetPath().string()));
    return true;
}

void ZV_OpenPosition::FillStations(const fs::path& chosen) {
    ListFolders(*stations_, manager_.GetStations(), chosen);
    OnSelchangeStations();
}

void ZV_OpenPosition::OnSelchangeStations() {
    const int row = stations_->currentRow();
    projectFolders_.clear();
    // The row serves as index because FillStations() listed the stations in this same order.
    if (row >= 0) projectFolders_ = CProjektmanager::GetProjectFolders(manager_.GetStations()[row]);
    // The first station cannot be removed, and at row -1 there is none to remove.
    removeStation_->setEnabled(row > 0);
    ListFolders(*projects_, projectFolders_, LastProject());
    OnSelchangeProjects();
}

void ZV_OpenPosition::OnSelchangeProjects() {
    // Everything goes back to empty first, so that each early return below leaves no position, no
    // project and OK disabled.
    positions_->clear();
    project_.reset();
    EnableOk(false);
    if (projects_->currentRow() < 0) {
        const QListWidgetItem* station = stations_->currentItem();
        status_->setText(station ? "Der Ordner " + station->toolTip() + " enthält kein Projekt." : "");
        return;
    }
    try {
        // When the constructor throws, emplace() leaves project_ empty.
        project_.emplace(projectFolders_[projects_->currentRow()]);
    } catch (const FileError& error) {
        status_->setText(error.what());
        return;
    }

    status_->setText(Wording(project_->GetPath().string()));
    const auto& positions = project_->GetPositions();
    for (int index = 0; index < std::ssize(positions); ++index) {
        if (!IsListed(positions[index])) continue;
        (new QListWidgetItem(Wording(positions[index].GetName()), positions_))->setData(kPositionIndexRole, index);
    }
    // Without a listed position this selects nothing, and OK stays disabled.
    positions_->setCurrentRow(0);
    EnableOk(positions_->count() > 0);
}

void ZV_OpenPosition::AddStation() {
    QFileDialog chooser(this, "Station hinzufügen", QDir::homePath());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    ShowFileDetailsInProgramLocale(chooser);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
    const QString folder = chooser.selectedFiles().front();
    try {
        // When AddStation() throws, FillStations() is not reached and the lists stay as they are.
        // Otherwise the folder it returns is the one to select.
        FillStations(manager_.AddStation(folder.toStdString()));
    } catch (const FileError& error) {
        Opra_MessageBox(error.what(), windowTitle(), MessageStyle::Stop);
    }
}

void ZV_OpenPosition::RemoveStation() {
    try {
        manager_.RemoveStation(manager_.GetStations().at(stations_->currentRow()));
        // No station matches the empty path, so the first one is selected.
        FillStations({});
    } catch (const FileError& error) {
        Opra_MessageBox(error.what(), windowTitle(), MessageStyle::Stop);
    }
}

}  // namespace appframe
