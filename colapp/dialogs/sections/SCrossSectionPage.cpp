/*
 * Shows a document's cross-sections in a list and runs the user's commands on them. The array in
 * sections_ is the source of truth: a command changes it first, and FillList then rebuilds the
 * list, so that row n always stands for entry n. The command buttons and the double click share
 * the path through RunOnSelection. New and copied sections stay outside the array until their edit
 * dialog is confirmed. FillList also decides whether the sheet offers OK, so it has to run after
 * each change of the array.
 */
#include "colapp/dialogs/sections/SCrossSectionPage.h"

#include <QApplication>
#include <QHeaderView>
#include <utility>

#include "colapp/dialogs/sections/SQuerschnittBibliothekDlg.h"
#include "colapp/dialogs/sections/SectionArtwork.h"
#include "colapp/dialogs/sections/SectionEditing.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

enum Column { kName, kSummary };
constexpr int kNameColumnWidth = 170;

// One button for creating a section of a kind. The key is a position counted from 0 and must not
// exceed the length of the kind's text, because std::string::insert throws beyond it.
struct NewButton {
    SectionType type;
    const char* name;
    std::size_t key;  // the letter of the kind's text that Alt reaches it by, apart from those of the other buttons
};

// The buttons appear in this order. The library and command buttons of the page already use B, K,
// D and L with Alt, so the key of a new entry has to avoid these as well.
constexpr NewButton kNewButtons[] = {
    {SectionType::Rechteck, "newRectangle", 0}, {SectionType::Kreis, "newCircle", 3},
    {SectionType::Kreisring, "newAnnulus", 7},  {SectionType::Polygon, "newPolygon", 0},
    {SectionType::Allgemein, "newGeneral", 0},
};

std::string LabelOf(const NewButton& entry) { return KindText(entry.type).insert(entry.key, "&"); }

}  // namespace

SCrossSectionPage::SCrossSectionPage(SCrossSections sections, bool modelColumn)
    : ZPropertyPage("Querschnitte"), sections_(std::move(sections)), modelColumn_(modelColumn), list_(new QTreeWidget) {
    AddNewButtons();

    auto* row = new QHBoxLayout;
    Body().addLayout(row, 1);
    row->addWidget(list_, 1);
    InitListColumns();
    auto* side = new QVBoxLayout;
    row->addLayout(side);
    AddCommandButtons(*side);
    side->addStretch();

    auto* doubleClick = new RadioGroup("Doppelklick");
    side->addWidget(doubleClick);
    doubleClick->Add(Command::None, "doubleClickIdle", "ohne Wirkung");
    doubleClick->Add(Command::Copy, "doubleClickCopies", "kopiert", text::HelpCopySection);
    doubleClick->Add(Command::Edit, "doubleClickEdits", "ändert", text::HelpEditSection);
    doubleClick->Add(Command::Delete, "doubleClickDeletes", "löscht", text::HelpDeleteSection);
    // The radio group is read at the moment of the double click, so a changed choice counts at
    // once.
    connect(list_, &QAbstractItemView::doubleClicked, this,
            [this, doubleClick] { RunOnSelection(doubleClick->Value<Command>()); });
}

void SCrossSectionPage::AddNewButtons() {
    auto* box = new QGroupBox("Neuer Querschnitt");
    Body().addWidget(box);
    auto* row = new QHBoxLayout(box);
    for (const NewButton& entry : kNewButtons) {
        const SectionType type = entry.type;
        auto* button = new ZBitmapButton(entry.name, SectionIcon(type), text::HelpNewSection, LabelOf(entry));
        row->addWidget(button);
        // The fit is a property of a section object, so a temporary one is created just to ask it.
        // The button is hidden explicitly because Qt would otherwise show it together with its
        // parent.
        if (modelColumn_ && !CreateSection(type)->FitsModelColumn()) button->hide();
        connect(button, &QToolButton::clicked, this, [this, type] { NewSection(type); });
    }
    row->addStretch();
    auto* library =
        new ZBitmapButton("library", SymbolArtwork(ButtonSymbol::Folder), text::HelpTakeFromLibrary, "&Bibliothek…");
    row->addWidget(library);
    connect(library, &QToolButton::clicked, this, &SCrossSectionPage::OnLibrary);
}

void SCrossSectionPage::AddCommandButtons(QBoxLayout& layout) {
    const auto add = [&](Command command, const char* name, ButtonSymbol symbol, TextId help, const char* label) {
        auto* button = new ZBitmapButton(name, SymbolArtwork(symbol), help, label);
        layout.addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, command] { RunOnSelection(command); });
    };
    add(Command::Copy, "copy", ButtonSymbol::Copy, text::HelpCopySection, "&Kopieren…");
    add(Command::Edit, "edit", ButtonSymbol::Edit, text::HelpEditSection, "Än&dern…");
    add(Command::Delete, "delete", ButtonSymbol::Delete, text::HelpDeleteSection, "&Löschen");
}

void SCrossSectionPage::InitListColumns() {
    list_->setObjectName("sections");
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels({Wording(text::ColumnSectionName), Wording(text::ColumnSectionSummary)});
    list_->header()->setSectionsMovable(false);
    list_->setColumnWidth(kName, kNameColumnWidth);
    SetHelp(*list_, text::HelpSectionList);
}

// Rebuilding on each activation picks up in-use marks and a state of the system that changed while
// another page was shown. The earlier selection is lost by this.
void SCrossSectionPage::OnSetActive() {
    FillList();
    list_->setFocus();
}

// The page cannot be left while the list is empty.
bool SCrossSectionPage::OnKillActive() {
    if (!sections_.GetArray().empty()) return true;
    Opra_Error(text::NoSectionEntered);
    return false;
}

// The row to select is found by address, so `selected` must point into sections_ and not to a
// copy. Without it no row is selected afterwards, and the commands only beep until the user picks
// one.
void SCrossSectionPage::FillList(const ZPLRQuerschnitt* selected) {
    list_->clear();
    for (const auto& section : sections_.GetArray()) {
        auto* item = new QTreeWidgetItem(list_);
        item->setIcon(kName, SectionIcon(section->GetTyp()).ToIcon());
        item->setText(kName, Wording(AddInUseMarker(section->GetInUse(), section->GetName())));
        item->setText(kSummary, Wording(section->GetSummary()));
        if (section.get() == selected) list_->setCurrentItem(item);
    }
    // A new system has to be seen before the step counts as done; one that the sheet holds already needs no look.
    Sheet().EnableOk(!sections_.GetArray().empty() && holdsSystem_ && holdsSystem_());
}

// Gives null unless exactly one row is selected. The position of the row is the index in the
// array, the third row being entry 2, so the list must never be sorted or filtered on its own.
ZPLRQuerschnitt* SCrossSectionPage::SelectedSection() const {
    const QList<QTreeWidgetItem*> selection = list_->selectedItems();
    if (selection.size() != 1) return nullptr;
    return sections_.GetArray().at(list_->indexOfTopLevelItem(selection.front())).get();
}

void SCrossSectionPage::NewSection(SectionType type) {
    // The qualifier is needed because the member function of the same name hides the free one.
    auto section = colapp::NewSection(type);
    section->SetName(FreeDefaultName(type, sections_.GetNames()));
    EditAndAppend(std::move(section));
    list_->setFocus();
}

void SCrossSectionPage::OnLibrary() {
    // The dialog owns the section that was chosen and ends with this function, so the page has to
    // take a clone of it.
    SQuerschnittBibliothekDlg library(SQuerschnittBibliothekDlg::Mode::Choose, this);
    if (modelColumn_) library.SetModelColumnMode();
    if (library.DoModal()) {
        // The column finds its sections by name, so a namesake would be calculated in place of this one.
        auto section = library.GetChosenSection()->Clone();
        const NameList names = sections_.GetNames();
        if (IsNameInList(section->GetName(), names)) section->SetName(FreeCopyName(section->GetName(), names));
        // No segment refers to the new entry yet, and a mark brought along by the clone would make
        // DeleteSection refuse it.
        section->SetInUse(false);
        FillList(&sections_.Add(std::move(section)));
    }
    list_->setFocus();
}

// Without a selected row it beeps and leaves the focus where it is. After a command the focus goes
// back to the list, so that the keyboard can go on there.
void SCrossSectionPage::RunOnSelection(Command command) {
    ZPLRQuerschnitt* section = SelectedSection();
    if (!section) return QApplication::beep();
    switch (command) {
        case Command::Copy: CopySection(*section); break;
        case Command::Edit: EditSection(*section); break;
        case Command::Delete: DeleteSection(*section); break;
        case Command::None: break;
    }
    list_->setFocus();
}

// The clone gets its free name and loses its in-use mark before the dialog opens. The source stays
// untouched, whatever the user does there.
void SCrossSectionPage::CopySection(const ZPLRQuerschnitt& source) {
    auto copy = source.Clone();
    copy->SetInUse(false);
    copy->SetName(FreeCopyName(source.GetName(), sections_.GetNames()));
    EditAndAppend(std::move(copy));
}

void SCrossSectionPage::EditSection(ZPLRQuerschnitt& section) {
    // Edit changes the section in place, so the old name has to be kept for finding its segments
    // afterwards.
    const std::string oldName = section.GetName();
    NameList otherNames = sections_.GetNames();
    // The section's own name must not count as taken, or the user could not confirm the dialog
    // without renaming it.
    RemoveNameFromList(oldName, otherNames);
    if (!Edit(section, modelColumn_, otherNames, this)) return;

    if (geometry_) {
        for (Stab& segment : geometry_->segments) {
            // Segments refer to a section by kind and name, so both must match: after renaming "A"
            // to "B", a segment with "A" of another kind is left alone. SetSection also runs when
            // the name stayed the same.
            if (segment.sectionType == section.GetTyp() && segment.sectionName == oldName) segment.SetSection(section);
        }
    }
    FillList(&section);
}

// A section in use is refused with a message. After Remove the reference must not be used any
// more, which is why the list is refilled without a selection.
void SCrossSectionPage::DeleteSection(const ZPLRQuerschnitt& section) {
    if (section.GetInUse()) return Opra_Error(text::SectionIsInUse);
    sections_.Remove(&section);
    FillList();
}

// When the dialog is cancelled, the unique_ptr destroys the section and neither array nor list
// changes.
void SCrossSectionPage::EditAndAppend(std::unique_ptr<ZPLRQuerschnitt> section) {
    if (Edit(*section, modelColumn_, sections_.GetNames(), this)) FillList(&sections_.Add(std::move(section)));
}

}  // namespace colapp
