/*
 * Builds the sheet from a section page and one of two geometry pages, chosen by the constructor.
 * The geometry page is handed the section page's own list, so that both pages start from the same
 * sections. The pointer to the other method's page stays null, and HoldsSystem and
 * RemovesEndMoments tell the methods apart by it.
 */
#include "colapp/dialogs/system/SystemSheet.h"

#include "colapp/dialogs/sections/SCrossSectionPage.h"
#include "colapp/dialogs/system/SGeometryPage.h"
#include "colapp/dialogs/system/SModelGeometryPage.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

// Both constructors add the section page first, which gives either geometry page the index 1.
constexpr int kGeometryPageIndex = 1;

}  // namespace

// The geometry page is initialised from sectionPage_, so sectionPage_ must stay declared before
// both geometry pages in the class.
SystemSheet::SystemSheet(const SCrossSections& sections, const ZPLR_Geometrie& geometry, QWidget* parent)
    : ZPropertySheet(text::CaptionSystemSheet, parent),
      sectionPage_(&AddPage<SCrossSectionPage>(sections, false)),
      geometryPage_(&AddPage<SGeometryPage>(geometry, sectionPage_->Sections())) {
    sectionPage_->SetGeometrie(geometryPage_->Geometrie());
    ChooseFirstPage();
}

SystemSheet::SystemSheet(const SCrossSections& sections, const ZPLR_ModelGeometrie& column, double Ecm,
                         bool hasEndMoments, QWidget* parent)
    : ZPropertySheet(text::CaptionSystemSheet, parent),
      sectionPage_(&AddPage<SCrossSectionPage>(sections, true)),
      modelPage_(&AddPage<SModelGeometryPage>(column, sectionPage_->Sections(), Ecm, hasEndMoments)) {
    ChooseFirstPage();
}

const SCrossSections& SystemSheet::GetCrossSections() const { return sectionPage_->Sections(); }

const ZPLR_Geometrie& SystemSheet::GetGeometrie() const { return geometryPage_->Geometrie(); }

const ZPLR_ModelGeometrie& SystemSheet::GetModelGeometrie() const { return modelPage_->GetModelGeometrie(); }

bool SystemSheet::RemovesEndMoments() const { return modelPage_ != nullptr && modelPage_->RemovesEndMoments(); }

// The geometry page checks the system only when it is left, and the sections may have changed since.
bool SystemSheet::OnOK() { return SetActivePage(kGeometryPageIndex) && ZPropertySheet::OnOK(); }

bool SystemSheet::HoldsSystem() const {
    if (geometryPage_) return !geometryPage_->Geometrie().segments.empty();
    return modelPage_->GetModelGeometrie().section != nullptr;
}

void SystemSheet::ChooseFirstPage() {
    sectionPage_->SetSystemCheck([this] { return HoldsSystem(); });
    // With an empty list the sheet stays off the geometry page: the model column's page needs at
    // least one section when it is shown.
    if (!GetCrossSections().GetArray().empty()) SetActivePage(kGeometryPageIndex);
}

}  // namespace colapp
