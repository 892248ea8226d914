#pragma once

#include <QListWidget>

#include "appframe/projects/CProjektmanager.h"
#include "appframe/ui/dialogs/ZDlgBase.h"

namespace appframe {

// Chooses a position from three lists, named "stations", "projects" and "positions". It starts with the project that
// was chosen last.
class ZV_OpenPosition : public ZDlgBase {
    Q_OBJECT

public:
    explicit ZV_OpenPosition(QWidget* parent = nullptr);

    // What was chosen, once the dialog has ended with OK.
    const CProjekt& GetProject() const { return *project_; }
    const CPosition& GetPosition() const;

protected:
    // Whether the program can open the position.
    virtual bool IsListed(const CPosition&) const { return true; }

    void OnInitDialog() override;
    bool OnOK() override;

private:
    void FillStations(const std::filesystem::path& chosen);
    void OnSelchangeStations();
    void OnSelchangeProjects();
    void AddStation();
    void RemoveStation();

    CProjektmanager manager_;
    std::vector<std::filesystem::path> projectFolders_;
    std::optional<CProjekt> project_;
    QListWidget* stations_;
    QListWidget* projects_;
    QListWidget* positions_;
    QLabel* status_;
    QAbstractButton* removeStation_;
};

}  // namespace appframe
