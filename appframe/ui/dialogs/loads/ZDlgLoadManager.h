#pragma once

#include <memory>

#include "appframe/loads/ZLoadManager.h"
#include "appframe/ui/dialogs/ZDlgBase.h"
#include "appframe/ui/dialogs/loads/LoadTree.h"

namespace appframe {

// Edits a copy of a load manager in a tree named "tree". The program supplies its loads: their icons and their dialog.
class ZDlgLoadManager : public ZDlgBase {
    Q_OBJECT

public:
    ZDlgLoadManager(ZLoadManager loads, QWidget* parent);

    // The working copy.
    const ZLoadManager& GetLoadManager() const { return loads_; }

    // Why a load cannot be given this name, as a message to the user; empty when it can.
    virtual std::string FindLoadNameFault(const std::string& name) const = 0;

protected:
    virtual void SetBitmapList(LoadTree& tree) = 0;
    // The load that the user defined for this action, or null.
    virtual std::unique_ptr<ZLoadBase> NewLoad(const ZActionBase& action) = 0;
    virtual void EditLoad(const ZActionBase& action, ZLoadBase& load) = 0;
    // One line with the load's values.
    virtual std::string DescribeLoad(const ZLoadBase& load) const = 0;
    // Runs whenever the buttons have been enabled for the focused line.
    virtual void AdjustControls(const LoadTreePlace&) {}

    void DisableNewAlternative() { newAlternative_->setEnabled(false); }

    void OnInitDialog() override;

private:
    QAbstractButton* AddButton(QBoxLayout& column, const char* name, const Artwork& icon, const char* label,
                               const char* help, void (ZDlgLoadManager::*handler)());
    void Refresh(const LoadTreePlace& focus = {});
    void UpdateButtons();

    void OnNewAction();
    void OnNewLoadCase();
    void OnNewAlternative();
    void OnNewLoad();
    void OnEdit();
    void OnRename();
    void OnDelete();

    ZLoadCaseEntry& AddLoadCase(ZActionBase& action);
    std::string FindActionNameFault(const std::string& name) const;

    ZLoadManager loads_;
    LoadTree* tree_;
    QLabel* hint_;
    QAbstractButton* newAlternative_;
    QList<QAbstractButton*> buttonsForALine_;
};

}  // namespace appframe
