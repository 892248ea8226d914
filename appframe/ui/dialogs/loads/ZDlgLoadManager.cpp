/*
 * Lets the user build up actions with their load cases, alternatives and loads. The dialog works
 * on the load manager it was given by value, and the tree shows that manager. A button's handler
 * usually asks the tree for the focused place, changes the object there and calls Refresh(), which
 * fills the tree again and sets the focus. UpdateButtons() follows the focus and disables the
 * buttons whose handlers need a line; those handlers rely on this and use the place's pointers
 * directly.
 */
#include "appframe/ui/dialogs/loads/ZDlgLoadManager.h"

#include <algorithm>
#include <utility>

#include "appframe/core/Characters.h"
#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/loads/ActionDialog.h"

namespace appframe {
namespace {

constexpr std::size_t kLongestName = 20;
constexpr int kButtonGroupGap = 16;

// The rule shared by all entries: a name of blanks counts as empty, 20 characters pass and 21 do
// not. An empty result means there is no fault.
std::string FindNameFault(const std::string& name) {
    if (Trimmed(name).empty()) return "Bitte geben Sie einen Namen ein.";
    if (CharacterCount(name) > kLongestName) return Format("Der Name darf höchstens %d Zeichen haben.", kLongestName);
    return {};
}

// Serves actions, load cases and alternatives, which share GetName() and SetName(). Loads have
// other accessors, so OnRename() handles them itself.
template <class Item>
void Rename(Item& item, const char* caption, const NameCheck& check, QWidget* parent) {
    NameDialog dialog(caption, item.GetName(), check, parent);
    if (dialog.DoModal()) item.SetName(dialog.GetName());
}

// Alternatives have the same type as load cases, hence the recursion. A load case without loads of
// its own still counts as filled if one of its alternatives has a load.
bool HoldsLoads(const ZLoadCaseEntry& entry) {
    return !entry.GetLoadGroup().IsEmpty() ||
           std::ranges::any_of(entry.GetAlternatives(), [](const auto& other) { return HoldsLoads(*other); });
}

// Asks only if loads would be lost; an empty entry goes without a question.
bool MayDelete(const std::string& name, bool holdsLoads) {
    return !holdsLoads || Confirm(Format("Soll „%s“ mit allen Lasten darin gelöscht werden?", name), "Löschen");
}

}  // namespace

ZDlgLoadManager::ZDlgLoadManager(ZLoadManager loads, QWidget* parent)
    : ZDlgBase("Einwirkungen und Lasten", parent),
      loads_(std::move(loads)),
      tree_(new LoadTree([this](const ZLoadBase& load) { return DescribeLoad(load); })),
      hint_(new QLabel) {
    auto* row = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    Body().addLayout(row, 1);
    row->addWidget(tree_, 1);
    row->addLayout(column);
    Body().addWidget(hint_);
    hint_->setWordWrap(true);
    tree_->setObjectName("tree");
    tree_->setWhatsThis(
        "Die Einwirkungen mit ihren Lastfällen, Alternativen und Lasten. Ein Doppelklick öffnet den Eintrag.");

    AddButton(*column, "newLoad", SymbolArtwork(ButtonSymbol::Add), "Neue &Last…",
              "Fügt dem gewählten Lastfall eine Last hinzu.", &ZDlgLoadManager::OnNewLoad);
    AddButton(*column, "newAction", ActionArtwork(ActionKind::Variable), "Neue &Einwirkung…",
              "Legt eine Einwirkung mit ihrem ersten Lastfall an.", &ZDlgLoadManager::OnNewAction);
    // This list takes the buttons that need any focused line. "newLoad" and "newAction" stay out
    // of it, as they must work in an empty tree, and "newAlternative" needs more than just an
    // action.
    buttonsForALine_ << AddButton(*column, "newLoadCase", SymbolArtwork(ButtonSymbol::Folder), "Neuer Last&fall",
                                  "Fügt der gewählten Einwirkung einen Lastfall hinzu.",
                                  &ZDlgLoadManager::OnNewLoadCase);
    newAlternative_ = AddButton(
        *column, "newAlternative", AlternativeArtwork(), "Neue &Alternative",
        "Fügt dem gewählten Lastfall einen hinzu, der nur an seiner Stelle wirkt, etwa Wind aus der Gegenrichtung.",
        &ZDlgLoadManager::OnNewAlternative);
    column->addSpacing(kButtonGroupGap);
    buttonsForALine_ << AddButton(*column, "edit", SymbolArtwork(ButtonSymbol::Edit), "&Bearbeiten…",
                                  "Öffnet den gewählten Eintrag.", &ZDlgLoadManager::OnEdit)
                     << AddButton(*column, "rename", SymbolArtwork(ButtonSymbol::Rename), "&Umbenennen…",
                                  "Gibt dem gewählten Eintrag einen anderen Namen.", &ZDlgLoadManager::OnRename)
                     << AddButton(*column, "delete", SymbolArtwork(ButtonSymbol::Delete), "Lö&schen",
                                  "Löscht den gewählten Eintrag mit allem, was er enthält.",
                                  &ZDlgLoadManager::OnDelete);
    column->addStretch();

    connect(tree_, &QTreeWidget::currentItemChanged, this, &ZDlgLoadManager::UpdateButtons);
    // Editing refills the tree, which must not happen inside its own mouse event.
    connect(
        tree_, &QAbstractItemView::doubleClicked, this, [this] { OnEdit(); }, Qt::QueuedConnection);
}

void ZDlgLoadManager::OnInitDialog() {
    // Has to come before Refresh(): filling copies the load icons into the lines, so one set later
    // would not show until the next filling.
    SetBitmapList(*tree_);
    Refresh();
}

QAbstractButton* ZDlgLoadManager::AddButton(QBoxLayout& column, const char* name, const Artwork& icon,
                                            const char* label, const char* help, void (ZDlgLoadManager::*handler)()) {
    auto* button = new ZBitmapButton(name, icon, help, label);
    column.addWidget(button);
    // The handlers take no arguments, so Qt drops the checked state that clicked() carries.
    connect(button, &QAbstractButton::clicked, this, handler);
    return button;
}

void ZDlgLoadManager::Refresh(const LoadTreePlace& focus) {
    tree_->Fill(loads_, focus);
    // Filling an empty tree sets no current line, so the update is not left to the tree's signal.
    UpdateButtons();
    hint_->setText(
        loads_.GetActions().empty()
            ? "Beginnen Sie mit „Neue Last“: Sie wählen zuerst die Art der Einwirkung und dann die Last."
            : "Die Lastfälle einer Einwirkung wirken gemeinsam; eine Alternative wirkt anstelle ihres Lastfalls.");
}

void ZDlgLoadManager::UpdateButtons() {
    const LoadTreePlace place = tree_->Focused();
    for (QAbstractButton* button : buttonsForALine_) button->setEnabled(place.action != nullptr);
    // True on the lines of load cases, alternatives and loads, but not on the line of an action.
    newAlternative_->setEnabled(place.loadCase != nullptr);
    AdjustControls(place);
}

void ZDlgLoadManager::OnNewAction() {
    std::string name;
    // The empty name is refused, so the loop runs at least once. If "Einwirkung 1" is taken, it
    // ends with "Einwirkung 2".
    for (int number = 1; !FindActionNameFault(name).empty(); ++number) name = Format("Einwirkung %d", number);
    ZActionBase& action =
        loads_.AddAction(loads_.GetActions().empty() ? ActionKind::Permanent : ActionKind::Variable, name);
    // The dialog edits an existing action, so the action is added first and deleted again on
    // cancel. The tree has not shown it yet and needs no refresh in that case.
    if (!ActionDialog(action, std::bind_front(&ZDlgLoadManager::FindActionNameFault, this), this).DoModal()) {
        return loads_.DeleteAction(action);
    }
    ZLoadCaseEntry& loadCase = AddLoadCase(action);
    Refresh({&action, &loadCase, &loadCase});
}

void ZDlgLoadManager::OnNewLoadCase() {
    ZActionBase& action = *tree_->Focused().action;
    ZLoadCaseEntry& loadCase = AddLoadCase(action);
    Refresh({&action, &loadCase, &loadCase});
}

void ZDlgLoadManager::OnNewAlternative() {
    const LoadTreePlace place = tree_->Focused();
    const std::string name = Format("Alternative %d", loads_.NextLoadCaseNumber());
    // The new one belongs to the load case even if the focus is on another alternative, so
    // alternatives are not nested.
    Refresh({place.action, place.loadCase, &loads_.AddAlternative(*place.loadCase, name)});
}

void ZDlgLoadManager::OnNewLoad() {
    if (loads_.GetActions().empty()) OnNewAction();
    LoadTreePlace place = tree_->Focused();
    // Still unset if the user has cancelled the new action in an empty tree. After an OK, the
    // focus is on the first load case of that action.
    if (!place.action) return;
    std::unique_ptr<ZLoadBase> load = NewLoad(*place.action);
    if (!load) return;
    // Only the line of an action has no entry. The load then goes into the first load case, or
    // into a new one if there is none. This waits until the load exists, so that a cancel leaves
    // no empty load case behind.
    if (!place.entry) {
        const auto& loadCases = place.action->GetLoadCases();
        place.entry = place.loadCase = loadCases.empty() ? &AddLoadCase(*place.action) : loadCases.front().get();
    }
    place.load = &place.entry->GetLoadGroup().AddLoad(std::move(load));
    Refresh(place);
}

void ZDlgLoadManager::OnEdit() {
    const LoadTreePlace place = tree_->Focused();
    if (place.load) {
        EditLoad(*place.action, *place.load);
    } else if (place.entry) {
        // Load cases and alternatives have only their name to edit here.
        OnRename();
    } else if (place.action) {
        ActionDialog(*place.action, std::bind_front(&ZDlgLoadManager::FindActionNameFault, this), this).DoModal();
    }
    Refresh(place);
}

void ZDlgLoadManager::OnRename() {
    const LoadTreePlace place = tree_->Focused();
    if (place.load) {
        NameDialog dialog("Last umbenennen", place.load->GetNameText(),
                          std::bind_front(&ZDlgLoadManager::FindLoadNameFault, this), this);
        if (dialog.DoModal()) place.load->SetNameText(dialog.GetName());
    } else if (place.entry) {
        Rename(*place.entry, place.entry->IsAlternative() ? "Alternative umbenennen" : "Lastfall umbenennen",
               FindNameFault, this);
    } else {
        // Reached only with a focused action, as the button is disabled without a line.
        Rename(*place.action, "Einwirkung umbenennen", std::bind_front(&ZDlgLoadManager::FindActionNameFault, this),
               this);
    }
    Refresh(place);
}

void ZDlgLoadManager::OnDelete() {
    const LoadTreePlace place = tree_->Focused();
    if (place.load) {
        if (Confirm(Format("Soll die Last „%s“ gelöscht werden?", place.load->GetNameText()), "Löschen")) {
            place.entry->GetLoadGroup().DeleteLoad(*place.load);
        }
    } else if (place.entry) {
        // Removes alternatives as well as load cases.
        if (MayDelete(place.entry->GetName(), HoldsLoads(*place.entry))) loads_.DeleteLoadCase(*place.entry);
    } else if (MayDelete(place.action->GetName(), place.action->HasLoads())) {
        loads_.DeleteAction(*place.action);
    }
    // No place is passed on, because its pointers may now lead to deleted objects. The tree keeps
    // the rank instead, so the line that moves up gets the focus.
    Refresh();
}

ZLoadCaseEntry& ZDlgLoadManager::AddLoadCase(ZActionBase& action) {
    // Alternatives take their number from the same source. If the next number is 3, the new entry
    // is called "Lastfall 3" or "Alternative 3".
    return loads_.AddLoadCase(action, Format("Lastfall %d", loads_.NextLoadCaseNumber()));
}

// The printed combinations tell actions apart by their names alone.
std::string ZDlgLoadManager::FindActionNameFault(const std::string& name) const {
    // The comparison is exact, so "Wind" and "wind" count as two names. An action being edited is
    // in the list too; its old name passes only because NameDialog does not check an unchanged
    // one.
    const bool taken =
        std::ranges::any_of(loads_.GetActions(), [&](const auto& action) { return action->GetName() == name; });
    return taken ? "Es gibt bereits eine Einwirkung dieses Namens." : FindNameFault(name);
}

}  // namespace appframe
