/*
 * Lets the user add, change and describe the loads of a column within the framework's load manager
 * dialog. NewLoad and EditLoad open a modal SLastDlg and pass it this dialog, through which it can
 * reach the conditions and the check of names. A new load goes to the caller as an owning pointer,
 * while an existing one is changed in place.
 */
#include "colapp/dialogs/loads/SLoadManagerDlg.h"

#include <algorithm>

#include "appframe/core/Characters.h"
#include "colapp/dialogs/loads/LoadArtwork.h"
#include "colapp/dialogs/loads/SLastDlg.h"
#include "resources/colinput/InputDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

constexpr std::size_t kLongestLoadName = 20;

bool IsPermanent(const ZActionBase& action) { return action.GetKind() == ActionKind::Permanent; }

}  // namespace

SLoadManagerDlg::SLoadManagerDlg(const ZLoadManager& loads, LoadConditions conditions, QWidget* parent)
    : ZDlgLoadManager(loads, parent), conditions_(std::move(conditions)) {}

// Returns the text of the first fault found; an empty string means that the name can be used. A
// name of 20 characters passes, one of 21 does not.
std::string SLoadManagerDlg::FindLoadNameFault(const std::string& name) const {
    if (name.empty()) return LoadText(text::LoadNameMissing);
    if (CharacterCount(name) > kLongestLoadName) return LoadText(text::LoadNameTooLong);
    if (GetLoadManager().CheckLoadName(name)) return LoadText(text::LoadNameTaken);
    return {};
}

void SLoadManagerDlg::SetBitmapList(LoadTree& tree) {
    for (const LoadLayout& layout : LoadLayouts()) tree.SetLoadIcon(TypeNumberOf(layout.kind), LoadIcon(layout.kind));
}

std::unique_ptr<ZLoadBase> SLoadManagerDlg::NewLoad(const ZActionBase& action) {
    // Tested before the dialog opens: with 49 loads one more can be entered, with 50 the message
    // appears instead. A null result also stands for a cancelled dialog.
    if (GetLoadManager().GetLoadCount() >= kMostLoads) {
        Opra_MessageBox(text::FiftyLoadsAtMost, text::CaptionTooManyLoads, MessageStyle::Stop);
        return nullptr;
    }
    SLastDlg dialog(IsPermanent(action), FreeLoadName(), *this);
    return dialog.DoModal() ? dialog.TakeLoad() : nullptr;
}

void SLoadManagerDlg::EditLoad(const ZActionBase& action, ZLoadBase& load) {
    // The result of DoModal is not needed, since SLastDlg writes to the load itself when OK closes
    // it. The cast throws std::bad_cast if the load is not a ZPLR_Last.
    SLastDlg(IsPermanent(action), dynamic_cast<ZPLR_Last&>(load), *this).DoModal();
}

std::string SLoadManagerDlg::DescribeLoad(const ZLoadBase& load) const {
    return SummaryOf(dynamic_cast<const ZPLR_Last&>(load), conditions_);
}

// The column's own weight always acts, so nothing can take the place of its load case. A new alternative joins the
// load case of the focused line, whether that is the case itself, one of its loads or one of its alternatives.
void SLoadManagerDlg::AdjustControls(const LoadTreePlace& place) {
    if (!place.loadCase) return;
    const auto loads = ColumnLoads(place.loadCase->GetLoadGroup());
    if (std::ranges::count(loads, LoadKind::Eigengewicht, &ZPLR_Last::GetLoadKind) > 0) DisableNewAlternative();
}

std::string SLoadManagerDlg::FreeLoadName() const {
    // CheckLoadName is true for a name in use, so with the numbers 1 and 3 taken this returns the
    // name with 2: gaps are filled first.
    for (int number = 1;; ++number) {
        std::string name = LoadText(text::DefaultLoadName) + std::to_string(number);
        if (!GetLoadManager().CheckLoadName(name)) return name;
    }
}

}  // namespace colapp
