#pragma once

#include <QTreeWidget>
#include <filesystem>

#include "appframe/ui/dialogs/Artwork.h"
#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/model/sections/ZPLRQuerschnittDataBasa.h"

namespace colapp {

// The user's library of cross-sections, which is read when the dialog opens and written only on request.
class SQuerschnittBibliothekDlg : public appframe::ZDlgBase {
public:
    enum class Mode {
        Choose,  // OK picks a section, and saves nothing
        Manage,  // OK offers to save the changes
    };

    explicit SQuerschnittBibliothekDlg(Mode mode, QWidget* parent = nullptr);

    // Before the dialog is shown: lists only the kinds that a model column may have.
    void SetModelColumnMode() { modelColumn_ = true; }

    // After OK in the mode Choose, else null. It lives as long as the dialog.
    const ZPLRQuerschnitt* GetChosenSection() const { return chosen_; }

    static std::filesystem::path GetLibraryFilePath();

protected:
    void OnInitDialog() override;
    bool OnOK() override;

private:
    void AddButtons(QBoxLayout& layout);
    void ReadLibraryFile();
    void FillTree();
    void UpdateButtons();

    QTreeWidgetItem* FocusedHeading() const;
    ZPLRQuerschnitt* FocusedSection() const;
    std::vector<std::string> ListedNames() const;

    void OnNew();
    void OnEdit();
    void OnDelete();
    bool OnSave();
    void OnToggleKind();
    void OnToggleAll();

    Mode mode_;
    bool modelColumn_ = false;
    ZPLRQuerschnittDataBasa library_;
    bool modified_ = false;
    bool fileUnreadable_ = false;  // the file holds something that library_ lacks
    const ZPLRQuerschnitt* chosen_ = nullptr;

    QTreeWidget* tree_;
    appframe::ZBitmapButton* edit_ = nullptr;
    appframe::ZBitmapButton* delete_ = nullptr;
    appframe::ZBitmapButton* toggleKind_ = nullptr;
};

}  // namespace colapp
