#pragma once

#include "appframe/ui/dialogs/ZPropertySheet.h"
#include "colapp/dialogs/sections/RowEditor.h"
#include "colapp/model/sections/ZPLRPolygon.h"

namespace colapp {

// False, after a message, when a bar lies on or outside the outline.
bool CheckBarsInside(const ZPLRPolygon& polygon);

// The second page of a polygon's sheet. It changes the bars of the first page's copy directly.
class SPolygonStabePage : public appframe::ZPropertyPage {
public:
    explicit SPolygonStabePage(ZPLRPolygon& polygon);

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    bool OnKillActive() override;

private:
    void ReadGrid();
    void WriteGridRow(int row, const PolygonBar& bar);
    bool ValidateBars();
    bool ConfirmDistances(int bar) const;

    ZPLRPolygon& polygon_;
    QLabel* name_;
    QLabel* rule_;
    QLabel* minRatio_;
    QLabel* maxRatio_;
    RowEditor* rows_;
};

}  // namespace colapp
