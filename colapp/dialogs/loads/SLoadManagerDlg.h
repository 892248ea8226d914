/*
 * Fits the framework's load manager dialog to column loads by overriding its hooks for icons,
 * entry, description and controls, and keeps the conditions that the load texts depend on.
 */
#pragma once

#include "appframe/ui/dialogs/loads/ZDlgLoadManager.h"
#include "colapp/dialogs/loads/LoadConditions.h"

namespace colapp {

// The loads of a column. After OK, GetLoadManager is the edited copy.
class SLoadManagerDlg : public appframe::ZDlgLoadManager {
    Q_OBJECT

public:
    // NewLoad refuses once this count is reached, so it is the largest number that can be entered
    // there.
    static constexpr int kMostLoads = 50;

    SLoadManagerDlg(const appframe::ZLoadManager& loads, LoadConditions conditions, QWidget* parent = nullptr);

    // A reference into this dialog, valid no longer than the dialog itself.
    const LoadConditions& GetConditions() const { return conditions_; }
    // Empty if the name can be used, otherwise the text to show.
    std::string FindLoadNameFault(const std::string& name) const override;

protected:
    void SetBitmapList(appframe::LoadTree& tree) override;
    std::unique_ptr<appframe::ZLoadBase> NewLoad(const appframe::ZActionBase& action) override;
    void EditLoad(const appframe::ZActionBase& action, appframe::ZLoadBase& load) override;
    std::string DescribeLoad(const appframe::ZLoadBase& load) const override;
    void AdjustControls(const appframe::LoadTreePlace& place) override;

private:
    std::string FreeLoadName() const;

    LoadConditions conditions_;
};

}  // namespace colapp
