#pragma once

#include <array>

#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/dialogs/system/EndConditionArtwork.h"

namespace colapp {

// The model column in one bending plane, as far as its restraint depends on it.
struct ColumnStiffness {
    double length = 0;  // [m]
    double E = 0;       // [N/mm²]
    double I = 0;       // [m⁴]
};

// The columns and beams that adjoin the model column in one plane. Members that have never been confirmed start as
// copies of the column. The end condition is written by OK only, and its β is left to the caller.
class SEinspannungDlg : public appframe::ZDlgBase {
public:
    SEinspannungDlg(ZPLR_ModelLagerungEC2& ends, const ColumnStiffness& column, const appframe::Wording& captionSuffix,
                    QWidget* parent = nullptr);

protected:
    void DoDataExchange(appframe::DataExchange& exchange) override;
    bool OnOK() override;

private:
    struct Stiffness {
        double E = 0;  // [kN/mm²]
        double I = 0;  // [m⁴]
    };

    struct Row {
        Stiffness stiffness;
        Stiffness whileHeld;  // what a beam gets back when its far end is no longer free
        double length = 0;
        appframe::NumberField* modulusField = nullptr;
        appframe::NumberField* inertiaField = nullptr;
        appframe::NumberField* lengthField = nullptr;
        QPushButton* farEndButton = nullptr;
    };

    void TakeMembers(const ColumnStiffness& column);
    void AddMemberTable(QBoxLayout& layout);
    void AddMemberRow(QGridLayout& table, int slot);
    void AddOptions(QBoxLayout& layout);
    void ShowFarEnds();
    void CycleFarEnd(int slot);
    bool Validate(int slot);

    ZPLR_ModelLagerungEC2& ends_;
    std::array<Row, kSlotCount> rows_;
    std::array<FarEnd, kSlotCount> farEnds_{};
    bool sways_;
    bool springs_;

    appframe::ZBitmap* sketch_;
    QCheckBox* swayBox_ = nullptr;
    appframe::RadioGroup* springChoice_ = nullptr;
};

}  // namespace colapp
