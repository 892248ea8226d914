#pragma once

#include <QTreeWidget>
#include <functional>

#include "appframe/ui/dialogs/ZPropertySheet.h"
#include "colapp/model/system/ZPLR_Geometrie.h"

namespace colapp {

// The list of a document's cross-sections. It owns the copy from which the geometry page of its sheet chooses, and
// honours the in-use marks which that page sets.
class SCrossSectionPage : public appframe::ZPropertyPage {
public:
    // A model column has only rectangles and circles, and may use the wall rule.
    SCrossSectionPage(SCrossSections sections, bool modelColumn);

    SCrossSections& Sections() { return sections_; }

    // The segments that follow when a section is renamed.
    void SetGeometrie(ZPLR_Geometrie& geometry) { geometry_ = &geometry; }
    // Whether the sheet holds a system besides the sections; OK is offered here only then.
    void SetSystemCheck(std::function<bool()> holdsSystem) { holdsSystem_ = std::move(holdsSystem); }

protected:
    void OnSetActive() override;
    bool OnKillActive() override;

private:
    enum class Command { None, Copy, Edit, Delete };

    void AddNewButtons();
    void AddCommandButtons(QBoxLayout& layout);
    void InitListColumns();
    void FillList(const ZPLRQuerschnitt* selected = nullptr);
    ZPLRQuerschnitt* SelectedSection() const;

    void NewSection(SectionType type);
    void OnLibrary();
    void RunOnSelection(Command command);
    void CopySection(const ZPLRQuerschnitt& source);
    void EditSection(ZPLRQuerschnitt& section);
    void DeleteSection(const ZPLRQuerschnitt& section);
    void EditAndAppend(std::unique_ptr<ZPLRQuerschnitt> section);

    SCrossSections sections_;
    bool modelColumn_;
    ZPLR_Geometrie* geometry_ = nullptr;
    std::function<bool()> holdsSystem_;
    QTreeWidget* list_;
};

}  // namespace colapp
