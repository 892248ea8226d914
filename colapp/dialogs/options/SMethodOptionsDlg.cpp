/*
 * Extends the common options by the bending plane and the largest imperfection, and asks before a
 * change costs the user loads already entered. The caller describes those loads in Loads; this
 * dialog deletes nothing itself. OnOK puts up to two questions and then leaves the remaining
 * checks to OptionsDialog. The caller learns from DeletesImperfectionLoads whether the
 * imperfection loads are to go.
 */
#include "colapp/dialogs/options/SMethodOptionsDlg.h"

#include "appframe/core/Format.h"
#include "colapp/model/options/OptionLimits.h"
#include "colapp/model/sections/SectionLimits.h"
#include "resources/colinput/InputDialogs.h"
#include "resources/colinput/Model.h"

namespace colapp {
namespace {

using namespace appframe;

// The options hold the imperfection in metres, the field shows centimetres: 0.05 is shown as 5.
constexpr double kCentimetresPerMetre = 100;

}  // namespace

SMethodOptionsDlg::SMethodOptionsDlg(const ZPLR_BerechnungsOption& options, Loads loads, QWidget* parent)
    : OptionsDialog("Berechnungsoptionen", options, parent),
      loads_(loads),
      initialPlane_(options.plane),
      planes_(new RadioGroup("Biegeebene")) {
    planes_->Add(BendingPlane::XZ, "planeXZ", "&XZ-Ebene", text::HelpPlaneXZ);
    planes_->Add(BendingPlane::YZ, "planeYZ", "&YZ-Ebene", text::HelpPlaneYZ);
    planes_->Add(BendingPlane::Skew, "planeSkew", "&schiefe Biegung", text::HelpPlaneSkew);
    Body().addWidget(planes_);
    AddCreepBox();
    imperfection_ = FieldGrid::InBox(Body(), text::CaptionImperfection)
                        ->AddNumber("imperfection", "Größte &Ordinate", "cm", text::HelpImperfection);
    AddCombinationBox();
}

void SMethodOptionsDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Choice(*planes_, Options().plane);
    OptionsDialog::DoDataExchange(exchange);
    // The limit is converted as well, because it is compared and reported in the unit of the
    // field.
    const double largest = kMaxImperfection * kCentimetresPerMetre;
    exchange.Number(*imperfection_, Options().imperfection, kCentimetresPerMetre)
        .AtLeast(0, text::OptionMustNotBeNegative)
        .AtMost(largest, Format(text::SectionValueTooLarge, LimitText(largest), "cm"));
}

bool SMethodOptionsDlg::OnOK() {
    // Asked only if there are such loads and the entered imperfection is more than negligible.
    // Answering no returns to the dialog with the input kept.
    const bool replacesLoads = loads_.holdImperfections && Options().imperfection > kNegligibleImperfection;
    if (replacesLoads && !Confirm(text::AskDeleteImperfectionLoads, text::CaptionImperfection, MessageStyle::YesNo)) {
        return false;
    }

    // A change from XZ to YZ or from Skew to XZ gives up a plane and needs consent once loads are
    // entered; a change from XZ to Skew does not.
    const bool dropsAPlane = Options().plane != initialPlane_ && Options().plane != BendingPlane::Skew;
    if (loads_.entered && dropsAPlane && !Confirm(text::AskChangeBendingPlane, windowTitle(), MessageStyle::YesNo)) {
        // Declining puts back the plane the dialog was opened with, while the other fields keep
        // their input.
        planes_->SetValue(initialPlane_);
        return false;
    }
    // Assigned on each pass and not just set to true: if the base class then refuses the creep
    // value and the user clears the imperfection, the next OK resets the flag.
    deletesImperfectionLoads_ = replacesLoads;
    return OptionsDialog::OnOK();
}

}  // namespace colapp
