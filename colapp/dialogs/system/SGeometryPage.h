#pragma once

#include "appframe/ui/dialogs/ZPropertySheet.h"
#include "colapp/dialogs/sections/RowEditor.h"
#include "colapp/model/system/ZPLR_Geometrie.h"

namespace colapp {

// The segments of the general method, one a row from the head down. Leaving the page marks the sections in use.
class SGeometryPage : public appframe::ZPropertyPage {
public:
    // Edits a copy of the geometry. `sections` is the sheet's list, which is not empty when the page is shown.
    SGeometryPage(ZPLR_Geometrie geometry, SCrossSections& sections);

    ZPLR_Geometrie& Geometrie() { return geometry_; }

protected:
    void OnSetActive() override;
    bool OnKillActive() override;

private:
    Stab DefaultSegment() const;
    void OfferSections();
    Stab ReadRow(int row) const;
    void WriteRow(int row, const Stab& segment);
    void ReadGrid();
    bool CheckSegments();
    bool CheckFit() const;

    ZPLR_Geometrie geometry_;
    SCrossSections& sections_;
    RowEditor* rows_;
};

}  // namespace colapp
