#pragma once

#include <array>

#include "appframe/ui/dialogs/ZPropertySheet.h"
#include "colapp/dialogs/system/EndConditionBox.h"
#include "colapp/model/system/ZPLR_ModelGeometrie.h"

namespace colapp {

// The model column: its section, its length, the structure around it and the end conditions of both planes.
class SModelGeometryPage : public appframe::ZPropertyPage {
public:
    // Edits a copy of the column, which refers to `sections`: the sheet's list, not empty when the page is shown.
    // Ecm is the concrete modulus [N/mm²].
    SModelGeometryPage(const ZPLR_ModelGeometrie& column, SCrossSections& sections, double Ecm, bool hasEndMoments);

    const ZPLR_ModelGeometrie& GetModelGeometrie() const { return column_; }
    // As decided when the page was last left.
    bool RemovesEndMoments() const { return removesEndMoments_; }

protected:
    void DoDataExchange(appframe::DataExchange& exchange) override;
    void OnSetActive() override;
    bool OnKillActive() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Plane { kXZ, kYZ };

    void AddSectionBox(QBoxLayout& layout);
    void AddStructureBox(QBoxLayout& layout);
    void AddPlaneBoxes();

    ColumnStiffness Stiffness(Plane plane) const;
    std::array<double, 2> SectionInertias() const;
    void OnSectionChosen();
    void UseSection(ZPLRQuerschnitt& section);
    void OnLengthLeft();
    bool ValidateGeometry();
    bool DecideOnEndMoments();

    ZPLR_ModelGeometrie column_;
    SCrossSections& sections_;
    const double Ecm_;
    const bool hasEndMoments_;
    bool removesEndMoments_ = false;
    int verticalMembers_;
    std::array<double, 2> inertiasOfBetas_{};  // of the section for which the factors were last determined

    QComboBox* section_ = nullptr;
    appframe::ZBitmap* sectionPicture_ = nullptr;
    QLabel* sectionDimensions_ = nullptr;
    QLabel* sectionLimits_ = nullptr;
    appframe::NumberField* length_ = nullptr;
    appframe::NumberField* structureHeight_ = nullptr;
    appframe::NumberField* memberCount_ = nullptr;
    std::array<EndConditionBox*, 2> planes_{};
};

}  // namespace colapp
