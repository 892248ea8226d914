#pragma once

#include "colapp/dialogs/loads/SLastDlg.h"
#include "colapp/dialogs/loads/SLoadManagerDlg.h"
#include "tests/support/widgets/Controls.h"

namespace colapp {

// A cantilever of three segments.
inline LoadConditions FourNodes(BendingPlane plane = BendingPlane::Skew) {
    ZPLR_BerechnungsOption options;
    options.plane = plane;
    return LoadConditions::OfGeneralMethod(options, ZPLR_Auflagers(4));
}

// The action "G" with its empty load case "LF".
inline appframe::ZLoadManager OneAction(appframe::ActionKind kind = appframe::ActionKind::Permanent) {
    appframe::ZLoadManager loads;
    loads.AddLoadCase(loads.AddAction(kind, "G"), "LF");
    return loads;
}

// Presses a button of the load manager, and works the dialog that it opens.
template <class Dialog = SLastDlg>
void Open(SLoadManagerDlg& manager, const char* button, const std::function<void(QDialog&)>& work) {
    testsupport::Drive([&] { testsupport::Click(manager, button); }, testsupport::On<Dialog>(work));
}

}  // namespace colapp
