#pragma once

#include <QListWidget>
#include <QTreeWidget>

#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/model/loads/ZPLR_Combination.h"

namespace colapp {

// Lets the user tick the combinations to calculate. Only OK writes the ticks into the combination object. The space bar
// ticks rows and presses no button.
class SCombinationDlg : public appframe::ZDlgBase {
    Q_OBJECT

public:
    SCombinationDlg(ZPLR_Combination& combination, QWidget* parent);

protected:
    void OnInitDialog() override;
    bool OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddSelectionButtons(QBoxLayout& column);
    void TickAll(Qt::CheckState state);
    bool IsTicked(int row) const;
    void EnableOkForTicks();
    void ShowActions(int row);

    ZPLR_Combination& combination_;
    QListWidget* runList_;
    QLabel* runName_;
    QTreeWidget* actionList_;
};

}  // namespace colapp
