#pragma once

#include "appframe/ui/dialogs/ZPropertySheet.h"
#include "colapp/dialogs/sections/LimitFields.h"
#include "colapp/dialogs/sections/OutlineCheck.h"
#include "colapp/dialogs/sections/RowEditor.h"
#include "colapp/dialogs/sections/SPolygonVorschau.h"
#include "colapp/dialogs/sections/SectionNames.h"

namespace colapp {

// The first page of a polygon's sheet: name, reinforcement limits and outline. It owns the copy that both pages edit.
class SPolygonPunktePage : public appframe::ZPropertyPage {
public:
    SPolygonPunktePage(ZPLRPolygon polygon, NameList forbiddenNames);

    ZPLRPolygon& Polygon() { return polygon_; }

protected:
    void DoDataExchange(appframe::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;

private:
    TypedOutline ReadGrid() const;
    void WriteGrid(const TypedOutline& outline);
    bool ValidatePolygon();

    ZPLRPolygon polygon_;
    NameList forbiddenNames_;
    appframe::FieldGrid* heading_;
    appframe::TextField* name_;
    LimitFields limitFields_;
    RowEditor* rows_;
};

}  // namespace colapp
