#pragma once

#include <vector>

#include "appframe/ui/dialogs/CWGRIDControl.h"
#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/model/system/ZPLR_Auflagers.h"

namespace colapp {

// Edits a copy of the supports in a grid named "grid": a row for each node, a column for each of its conditions.
class SAuflagerDlg : public appframe::ZDlgBase {
    Q_OBJECT

public:
    explicit SAuflagerDlg(ZPLR_Auflagers supports, QWidget* parent = nullptr);

    const ZPLR_Auflagers& GetSupports() const { return supports_; }

protected:
    void DoDataExchange(appframe::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSchemeBox();
    void BuildGrid();
    void SizeColumns();
    void UpdateSchemeButtons();
    void OnScheme(SupportScheme scheme);
    void OnGridCellChanged(int row, int column);

    void FillGrid();
    void ReadGrid();
    // Also puts a spring among the choices of its pair of columns.
    void ShowRestraint(int row, int column, Restraint restraint);

    ZPLR_Auflagers supports_;
    std::vector<Restraint> translationChoices_;
    std::vector<Restraint> rotationChoices_;
    QCheckBox* applyX_ = nullptr;
    QCheckBox* applyY_ = nullptr;
    QList<QAbstractButton*> schemeButtons_;
    appframe::CWGRIDControl* grid_ = nullptr;
    int narrowestNodeColumn_ = 0;
};

}  // namespace colapp
