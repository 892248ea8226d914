/*
 * Shows the section library as a tree with one heading for each kind, and lets the user change it,
 * save it or choose a section from it. The file is read and the tree filled once, when the dialog
 * starts; after that each command changes library_ and the tree together. A line has no link to
 * its section: its position under the heading is the index in the library's array, so both must
 * keep the same order. The flags modified_ and fileUnreadable_ decide which questions come before
 * saving and closing.
 */
#include "colapp/dialogs/sections/SQuerschnittBibliothekDlg.h"

#include <QPainter>

#include "appframe/core/Files.h"
#include "appframe/core/Format.h"
#include "appframe/core/ZOpranoControlValues.h"
#include "colapp/dialogs/sections/SectionArtwork.h"
#include "colapp/dialogs/sections/SectionEditing.h"
#include "colapp/model/sections/SimpleSections.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;
namespace fs = std::filesystem;

constexpr QSize kTreeSize(280, 300);
constexpr QSize kSymbolSize(20, 20);
constexpr int kKindRole = Qt::UserRole;
constexpr float kNewGeneralArea = 0.01f;  // [m²]

// The arrows with which the tree opens a heading, one above the other.
Artwork FoldingArtwork(int arrows) {
    return {kSymbolSize, [arrows](QPainter& painter) {
                painter.setPen(QPen(painter.pen().color(), 1.8, Qt::SolidLine, Qt::RoundCap));
                for (int arrow = 0; arrow < arrows; ++arrow) {
                    // Keeps the group centred in the symbol's height of 20: one arrow runs from
                    // 7.5 to 12.5, two begin at 4.5 and 10.5 and end at 15.5.
                    const double top = 10.5 - 3 * arrows + 6 * arrow;
                    painter.drawPolyline(QList<QPointF>{{5, top}, {10, top + 5}, {15, top}});
                }
            }};
}

// Meant for headings only. A section's line carries no such data, and its empty value would read
// as kind 0.
SectionType KindOf(const QTreeWidgetItem& heading) {
    return static_cast<SectionType>(heading.data(0, kKindRole).toInt());
}

QTreeWidgetItem* AddHeading(QTreeWidget& tree, SectionType type) {
    auto* heading = new QTreeWidgetItem(&tree, {Wording(KindText(type))});
    heading->setIcon(0, KindFolderIcon(type).ToIcon());
    heading->setData(0, kKindRole, static_cast<int>(type));
    heading->setExpanded(true);
    return heading;
}

QTreeWidgetItem* AddLine(QTreeWidgetItem& heading, const ZPLRQuerschnitt& section) {
    auto* line = new QTreeWidgetItem(&heading, {Wording(section.GetName())});
    line->setIcon(0, SectionIcon(section.GetTyp()).ToIcon());
    return line;
}

// The number is the count of sections that the kind already has, so the first one gets 0 and the
// fourth gets 3.
std::unique_ptr<ZPLRQuerschnitt> DefaultSection(SectionType type, std::size_t number) {
    auto section = NewSection(type);
    section->SetName(Format("%s%d", KindText(type), number));
    // Only a general section has its area set directly here, to 100 cm²; the other kinds keep what
    // NewSection gave them.
    if (auto* general = dynamic_cast<ZPLRAllgemein*>(section.get())) general->A = kNewGeneralArea;
    return section;
}

}  // namespace

SQuerschnittBibliothekDlg::SQuerschnittBibliothekDlg(Mode mode, QWidget* parent)
    : ZDlgBase(text::CaptionSectionLibrary, parent), mode_(mode), tree_(new QTreeWidget) {
    tree_->setObjectName("libraryTree");
    tree_->setHeaderHidden(true);
    tree_->setIconSize(kSymbolSize);
    tree_->setMinimumSize(kTreeSize);
    SetHelp(*tree_, text::HelpLibraryTree);

    auto* row = new QHBoxLayout;
    Body().addLayout(row);
    row->addWidget(tree_, 1);
    auto* side = new QVBoxLayout;
    row->addLayout(side);
    AddButtons(*side);

    // UpdateButtons uses pointers that AddButtons sets, so the buttons have to exist before the
    // tree gets a current line.
    connect(tree_, &QTreeWidget::currentItemChanged, this, &SQuerschnittBibliothekDlg::UpdateButtons);
    connect(tree_, &QAbstractItemView::doubleClicked, this, &SQuerschnittBibliothekDlg::OnEdit);
}

fs::path SQuerschnittBibliothekDlg::GetLibraryFilePath() {
    return ZOpranoControlValues::getDefaultPath() / LoadText(text::LibraryFileName);
}

void SQuerschnittBibliothekDlg::AddButtons(QBoxLayout& layout) {
    using Self = SQuerschnittBibliothekDlg;
    // Returns the button, so that those which UpdateButtons switches can be kept.
    const auto add = [&](const char* name, const Artwork& picture, TextId help, const char* label, auto handler) {
        auto* button = new ZBitmapButton(name, picture, help, label);
        layout.addWidget(button);
        connect(button, &QToolButton::clicked, this, handler);
        return button;
    };
    add("new", SymbolArtwork(ButtonSymbol::Add), text::HelpNewSection, "&Neu…", &Self::OnNew);
    edit_ = add("edit", SymbolArtwork(ButtonSymbol::Edit), text::HelpEditSection, "Än&dern…", &Self::OnEdit);
    delete_ = add("delete", SymbolArtwork(ButtonSymbol::Delete), text::HelpDeleteSection, "&Löschen", &Self::OnDelete);
    add("save", SymbolArtwork(ButtonSymbol::Save), text::HelpSaveLibrary, "&Speichern", &Self::OnSave);
    layout.addStretch();
    toggleKind_ = add("toggleKind", FoldingArtwork(1), text::HelpToggleKind, "&Form auf/zu", &Self::OnToggleKind);
    add("toggleAll", FoldingArtwork(2), text::HelpToggleAllKinds, "&Alle auf/zu", &Self::OnToggleAll);
}

void SQuerschnittBibliothekDlg::OnInitDialog() {
    ReadLibraryFile();
    FillTree();
}

void SQuerschnittBibliothekDlg::ReadLibraryFile() {
    const fs::path file = GetLibraryFilePath();
    std::error_code ignored;
    // A missing file is no error and leaves the library empty. With other troubles, such as a
    // denied access, Load is still tried, so that its failure is reported.
    if (fs::status(file, ignored).type() == fs::file_type::not_found) return;

    const auto report = [&](const std::exception& error) {
        // Makes OnSave ask before it replaces a file whose contents could not be read.
        fileUnreadable_ = true;
        Opra_MessageBox(Format(text::LibraryNotRead, file.string(), error.what()), text::CaptionSectionLibrary,
                        MessageStyle::Warning);
    };
    try {
        library_.Load(file);
    } catch (const FileError& error) {
        report(error);
    } catch (const DamagedFile& error) {
        report(error);
    }
}

// Adds to the tree without clearing it, so it must run only once. In model column mode, kinds that
// do not fit get no heading, so that mode has to be set before the dialog starts.
void SQuerschnittBibliothekDlg::FillTree() {
    for (SectionType type : ZPLRQuerschnittDataBasa::kTypes) {
        if (modelColumn_ && !CreateSection(type)->FitsModelColumn()) continue;
        QTreeWidgetItem* heading = AddHeading(*tree_, type);
        for (const auto& section : library_.GetArray(type)) AddLine(*heading, *section);
    }
    // This also runs UpdateButtons through the signal and so sets the first state of the buttons.
    // FocusedHeading and FocusedSection rely on there being a current line.
    tree_->setCurrentItem(tree_->topLevelItem(0));
}

// Only headings have no parent. Choosing needs a section for OK, while managing can end on any
// line.
void SQuerschnittBibliothekDlg::UpdateButtons() {
    const bool onSection = tree_->currentItem() != nullptr && tree_->currentItem()->parent() != nullptr;
    edit_->setEnabled(onSection);
    delete_->setEnabled(onSection);
    toggleKind_->setEnabled(!onSection);
    EnableOk(onSection || mode_ == Mode::Manage);
}

// The heading that has the focus, or the one above the section that has it.
QTreeWidgetItem* SQuerschnittBibliothekDlg::FocusedHeading() const {
    QTreeWidgetItem* line = tree_->currentItem();
    return line->parent() ? line->parent() : line;
}

// The lines under a heading stand in the order of the library's list of that kind.
ZPLRQuerschnitt* SQuerschnittBibliothekDlg::FocusedSection() const {
    // Gives null on a heading. The second line under a heading is entry 1 of that kind's array.
    QTreeWidgetItem* line = tree_->currentItem();
    const QTreeWidgetItem* heading = line->parent();
    return heading ? library_.GetArray(KindOf(*heading)).at(heading->indexOfChild(line)).get() : nullptr;
}

// Collects the names across all kinds in the tree, so a name used by one kind counts as taken for
// the others too.
NameList SQuerschnittBibliothekDlg::ListedNames() const {
    NameList names;
    for (int index = 0; index < tree_->topLevelItemCount(); ++index) {
        const SectionType type = KindOf(*tree_->topLevelItem(index));
        for (const auto& section : library_.GetArray(type)) names.push_back(section->GetName());
    }
    return names;
}

void SQuerschnittBibliothekDlg::OnNew() {
    QTreeWidgetItem& heading = *FocusedHeading();
    const SectionType type = KindOf(heading);
    const ZPLRQuerschnitt* pattern = FocusedSection();
    // On a section the new one starts as its clone, name included; on a heading it starts with
    // default values.
    auto section = pattern ? pattern->Clone() : DefaultSection(type, library_.GetArray(type).size());
    if (!Edit(*section, modelColumn_, ListedNames(), this)) return;

    heading.setExpanded(true);
    // The line is added last under its heading, which must also be the place that Add gives the
    // section in its array.
    tree_->setCurrentItem(AddLine(heading, library_.Add(std::move(section))));
    modified_ = true;
}

void SQuerschnittBibliothekDlg::OnEdit() {
    ZPLRQuerschnitt* section = FocusedSection();
    if (!section) return;
    NameList otherNames = ListedNames();
    // Without this the section's own name would count as taken by another.
    RemoveNameFromList(section->GetName(), otherNames);
    if (!Edit(*section, modelColumn_, otherNames, this)) return;

    tree_->currentItem()->setText(0, Wording(section->GetName()));
    modified_ = true;
}

void SQuerschnittBibliothekDlg::OnDelete() {
    const ZPLRQuerschnitt* section = FocusedSection();
    if (section == nullptr || !Confirm(text::AskDeleteLibrarySection, text::CaptionDeleteSection)) return;

    QTreeWidgetItem* line = tree_->currentItem();
    // The selection moves to the heading first, so that the current line is never the one being
    // deleted. Deleting a QTreeWidgetItem also takes it out of the tree.
    tree_->setCurrentItem(line->parent());
    delete line;
    // The section is destroyed last, and its pointer must not be used after this.
    library_.Remove(section);
    modified_ = true;
}

// True only when the file has been written. After a refusal or an error both flags keep their
// values, so the questions come again next time.
bool SQuerschnittBibliothekDlg::OnSave() {
    if (fileUnreadable_ && !Confirm(text::AskReplaceLibrary, text::CaptionSectionLibrary)) return false;

    const fs::path file = GetLibraryFilePath();
    // A folder that cannot be created is not reported here, because Save then fails and its
    // message tells the user.
    std::error_code reportedBySave;
    fs::create_directories(file.parent_path(), reportedBySave);
    try {
        library_.Save(file);
    } catch (const FileError& error) {
        Opra_MessageBox(Format(text::LibraryNotSaved, error.what()), text::CaptionSectionLibrary, MessageStyle::Stop);
        return false;
    }
    modified_ = false;
    fileUnreadable_ = false;
    return true;
}

void SQuerschnittBibliothekDlg::OnToggleKind() {
    QTreeWidgetItem& heading = *FocusedHeading();
    heading.setExpanded(!heading.isExpanded());
}

void SQuerschnittBibliothekDlg::OnToggleAll() {
    // The first heading decides for all: if it is closed, every heading is opened, even when
    // others were open already.
    const bool open = !tree_->topLevelItem(0)->isExpanded();
    // The commands must not act on a line that can no longer be seen.
    if (!open) tree_->setCurrentItem(FocusedHeading());
    for (int index = 0; index < tree_->topLevelItemCount(); ++index) tree_->topLevelItem(index)->setExpanded(open);
}

bool SQuerschnittBibliothekDlg::OnOK() {
    if (mode_ == Mode::Choose) {
        // The pointer leads into library_, so it is valid only as long as this dialog lives and
        // the section stays in the library.
        chosen_ = FocusedSection();
        return chosen_ != nullptr;
    }
    const bool save = modified_ && Confirm(text::AskSaveLibrary, text::CaptionSectionLibrary);
    // Answering No closes the dialog without saving. After Yes it closes only if the saving
    // succeeded, so that the changes are not lost with it.
    return !save || OnSave();
}

}  // namespace colapp
