#include "colapp/dialogs/supports/SFederwertDlg.h"

#include "resources/colinput/InputDialogs.h"

namespace colapp {

using namespace appframe;

SFederwertDlg::SFederwertDlg(bool translation, float value, QWidget* parent)
    : ZDlgBase("Feder", parent), value_(value) {
    auto* grid = new FieldGrid;
    Body().addLayout(grid);
    field_ = grid->AddNumber("stiffness", translation ? text::LabelTranslationSpring : text::LabelRotationSpring,
                             translation ? "kN/m" : "kNm/rad", text::HelpSpringValue);
}

void SFederwertDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Number(*field_, value_).AtLeast(0, text::MustNotBeNegative);
}

}  // namespace colapp
