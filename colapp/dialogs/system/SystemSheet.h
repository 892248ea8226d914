#pragma once

#include "appframe/ui/dialogs/ZPropertySheet.h"
#include "colapp/model/system/ZPLR_Geometrie.h"
#include "colapp/model/system/ZPLR_ModelGeometrie.h"

namespace colapp {

class SCrossSectionPage;
class SGeometryPage;
class SModelGeometryPage;

// The input step "cross-sections and system": the list of sections, and the geometry page of one method. It edits
// copies, which are worth taking once DoModal has returned true. With sections at hand it opens on the geometry page.
// OK is offered on either page once the sheet holds sections and a system; the system is always checked against the
// sections as they are then.
class SystemSheet : public appframe::ZPropertySheet {
public:
    // The general method.
    SystemSheet(const SCrossSections& sections, const ZPLR_Geometrie& geometry, QWidget* parent = nullptr);
    // The model-column method, with the concrete modulus Ecm [N/mm²] and whether the document has end-moment loads.
    SystemSheet(const SCrossSections& sections, const ZPLR_ModelGeometrie& column, double Ecm, bool hasEndMoments,
                QWidget* parent = nullptr);

    const SCrossSections& GetCrossSections() const;
    // Each only for the sheet of its method. The model column refers to a section of GetCrossSections.
    const ZPLR_Geometrie& GetGeometrie() const;
    const ZPLR_ModelGeometrie& GetModelGeometrie() const;
    // Whether the document's end-moment loads are to be deleted, since the end conditions do not admit them.
    bool RemovesEndMoments() const;

protected:
    bool OnOK() override;

private:
    bool HoldsSystem() const;
    void ChooseFirstPage();

    SCrossSectionPage* sectionPage_;
    SGeometryPage* geometryPage_ = nullptr;
    SModelGeometryPage* modelPage_ = nullptr;
};

}  // namespace colapp
