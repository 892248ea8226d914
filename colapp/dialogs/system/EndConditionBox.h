#pragma once

#include <QGroupBox>
#include <functional>
#include <map>
#include <memory>

#include "colapp/dialogs/system/SEinspannungDlg.h"

namespace colapp {

// The controls of one bending plane of the model column: the kind of end condition and its factor β. Each kind keeps
// its own values while the user switches between them.
class EndConditionBox : public QGroupBox {
public:
    struct Description {
        QString nameSuffix;  // of the controls' names
        appframe::TextId title;
        appframe::TextId kindHelp;
    };

    // Edits `ends` and `lateral` in place. `column` tells the column's present length and section.
    EndConditionBox(const Description& description, std::unique_ptr<ZPLR_ModelLagerung>& ends, bool& lateral,
                    std::function<ColumnStiffness()> column);

    void DoDataExchange(appframe::DataExchange& exchange);

    // Takes over the β in the field, if that is a number. It counts as the user's when it is not the computed one.
    void TakeTypedBeta();
    void RecomputeBeta();
    void RecomputeBetaUnlessTyped();
    // False, after a message, when β is outside the range of the end condition.
    bool ValidateBeta();

    bool AdmittedEndMoments() const { return admittedEndMoments_; }
    bool GivesUpEndMoments() const { return admittedEndMoments_ && !ends_->AdmitsEndMoments(); }

private:
    void AddControls(const Description& description);
    void ShowEnds();
    double ComputedBeta();
    void ChangeKind();
    void EditRestraint();

    std::unique_ptr<ZPLR_ModelLagerung>& ends_;
    bool& lateral_;
    std::function<ColumnStiffness()> column_;
    const bool admittedEndMoments_;
    std::map<EndConditionType, std::unique_ptr<ZPLR_ModelLagerung>> setAside_;

    QComboBox* kind_ = nullptr;
    appframe::ZBitmap* picture_ = nullptr;
    QLabel* sway_ = nullptr;
    QPushButton* restraint_ = nullptr;
    appframe::NumberField* beta_ = nullptr;
    QCheckBox* lateralBox_ = nullptr;
};

}  // namespace colapp
