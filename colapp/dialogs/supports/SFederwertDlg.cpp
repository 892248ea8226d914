/*
 * Asks for one spring stiffness in a single number field. The flag given to the constructor
 * settles the label and the unit together, and value_ serves both as the proposal shown and as the
 * result read by GetValue.
 */
#include "colapp/dialogs/supports/SFederwertDlg.h"

#include "appframe/core/Format.h"
#include "colapp/model/sections/SectionLimits.h"
#include "colapp/model/system/SystemLimits.h"
#include "resources/colinput/InputDialogs.h"
#include "resources/colinput/Model.h"

namespace colapp {

using namespace appframe;

SFederwertDlg::SFederwertDlg(bool translation, float value, QWidget* parent)
    : ZDlgBase("Feder", parent), value_(value), unit_(translation ? "kN/m" : "kNm/rad") {
    auto* grid = new FieldGrid;
    Body().addLayout(grid);
    field_ = grid->AddNumber("stiffness", translation ? text::LabelTranslationSpring : text::LabelRotationSpring, unit_,
                             text::HelpSpringValue);
}

// Both limits are inclusive, so 0 and kMaxSpringStiffness are accepted. The limit is the same
// number for both kinds of spring; only the unit in the message differs.
void SFederwertDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Number(*field_, value_)
        .AtLeast(0, text::MustNotBeNegative)
        .AtMost(kMaxSpringStiffness, Format(text::SectionValueTooLarge, LimitText(kMaxSpringStiffness), unit_));
}

}  // namespace colapp
