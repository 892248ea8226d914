/*
 * Extends the common options by the number of column divisions and the rule for curvature at small
 * eccentricities. The constructor places its own two boxes above those of the base class.
 * DoDataExchange and OnOK handle the added values first and then call OptionsDialog, without which
 * creep and combinations would be neither exchanged nor checked.
 */
#include "colapp/dialogs/options/SModelOptionsDlg.h"

#include "resources/colinput/InputDialogs.h"

namespace colapp {

using namespace appframe;

SModelOptionsDlg::SModelOptionsDlg(const ZPLR_BerechnungsOption& options, QWidget* parent)
    : OptionsDialog("Berechnungsoptionen der Modellstütze", options, parent),
      curvatureRules_(new RadioGroup("Krümmung bei einer Ausmitte e0 < 0.1 h")) {
    divisions_ = FieldGrid::InBox(Body(), "Stützenteilung")
                     ->AddNumber("divisions", "&Anzahl der Teilungen", "", text::HelpColumnDivisions);
    curvatureRules_->Add(CurvatureRule::StateI, "stateI", "nach &Zustand I", text::HelpCurvatureStateI);
    curvatureRules_->Add(CurvatureRule::Equation472, "equation472", "nach EC2, G&leichung 4.72",
                         text::HelpCurvatureEquation);
    Body().addWidget(curvatureRules_);
    AddCreepBox();
    AddCombinationBox();
}

void SModelOptionsDlg::DoDataExchange(DataExchange& exchange) {
    // No limits are given here; OnOK checks the range, with a separate message for too few and too
    // many.
    exchange.Number(*divisions_, Options().divisionCount);
    exchange.Choice(*curvatureRules_, Options().curvatureRule);
    OptionsDialog::DoDataExchange(exchange);
}

bool SModelOptionsDlg::OnOK() {
    const int divisions = Options().divisionCount;
    // Both limits belong to the permitted range: the smallest and the largest count themselves
    // pass.
    if (divisions < ZPLR_BerechnungsOption::kMinDivisionCount) return Refuse(*divisions_, text::TooFewColumnDivisions);
    if (divisions > ZPLR_BerechnungsOption::kMaxDivisionCount) return Refuse(*divisions_, text::TooManyColumnDivisions);
    return OptionsDialog::OnOK();
}

}  // namespace colapp
