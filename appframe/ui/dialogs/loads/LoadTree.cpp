/*
 * Draws a load manager as a tree and remembers which object each line stands for. Fill() rebuilds
 * everything: it walks through actions, load cases and alternatives, while AddEntry() adds the
 * loads of each entry. AddLine() records every line in lines_ as it is created, and Focused() and
 * FocusedRank() search that list for the current item. The places hold plain pointers into the
 * manager, so the tree has to be filled again after something in the manager is deleted.
 */
#include "appframe/ui/dialogs/loads/LoadTree.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/loads/ActionDialog.h"

namespace appframe {
namespace {

constexpr QSize kIconSize(20, 20);
constexpr QSize kSizeInCharacters(108, 26);
constexpr int kNameColumnCharacters = 40;

std::string Describe(const ZActionBase& action) {
    const char* kind = ActionKindName(action.GetKind());
    if (action.GetKind() == ActionKind::Accidental) return Format("%s, γA = %g", kind, action.GetFactor());
    if (action.GetKind() != ActionKind::Variable) return kind;
    const PsiValues psi = action.GetPsi();
    return Format("%s, ψ0 = %g, ψ1 = %g, ψ2 = %g", kind, psi.psi0, psi.psi1, psi.psi2);
}

// The drawing function keeps the pointer and not a copy of the text, so the letter must be a
// string literal or live as long as the artwork.
Artwork Badge(const char* letter, QColor colour) {
    return {kIconSize, [letter, colour](QPainter& painter) {
                // Leaves 1.5 units free on every side of the 20 by 20 icon: 1.5 + 17 + 1.5 = 20.
                const QRectF face(1.5, 1.5, 17, 17);
                painter.setPen(Qt::white);
                painter.setBrush(colour);
                painter.drawRoundedRect(face, 4, 4);
                QFont font = painter.font();
                font.setBold(true);
                painter.setFont(font);
                painter.drawText(face, Qt::AlignCenter, letter);
            }};
}

}  // namespace

Artwork ActionArtwork(ActionKind kind) {
    switch (kind) {
        case ActionKind::Permanent: return Badge("G", 0x546e7a);
        case ActionKind::Variable: return Badge("Q", 0x1f5fb4);
        case ActionKind::Accidental: return Badge("A", 0xc62828);
        case ActionKind::Transfer: return Badge("Ü", 0x2e8b3a);
    }
    return {};
}

Artwork AlternativeArtwork() {
    return {kIconSize, [](QPainter& painter) {
                SymbolArtwork(ButtonSymbol::Folder).draw(painter);
                painter.setPen(QPen(Qt::black, 1.4));
                painter.drawLines(QList<QLineF>{{4, 11, 9, 11}, {9, 11, 15, 8}, {9, 11, 15, 14}});
            }};
}

LoadTree::LoadTree(LoadDescriber describe) : describe_(std::move(describe)) {
    setHeaderLabels({"Einwirkung, Lastfall, Last", "Angaben"});
    header()->resizeSection(0, fontMetrics().averageCharWidth() * kNameColumnCharacters);
    header()->setSectionsMovable(false);
    setIconSize(kIconSize);
    // A double click is left free for opening the entry; otherwise it would fold the line as well.
    setExpandsOnDoubleClick(false);
    setAllColumnsShowFocus(true);
}

void LoadTree::Fill(ZLoadManager& manager, const LoadTreePlace& focus) {
    // Must be read before the clearing below, which removes the current item. lines_ is emptied
    // before the items are deleted, so it holds no pointer to a deleted one.
    int rank = FocusedRank();
    lines_.clear();
    clear();
    for (const auto& action : manager.GetActions()) {
        QTreeWidgetItem* actionLine =
            AddLine(invisibleRootItem(), {action.get()}, ActionArtwork(action->GetKind()).ToIcon(), action->GetName(),
                    Describe(*action));
        for (const auto& loadCase : action->GetLoadCases()) {
            QTreeWidgetItem* caseLine = AddEntry(actionLine, {action.get(), loadCase.get(), loadCase.get()});
            for (const auto& alternative : loadCase->GetAlternatives()) {
                AddEntry(caseLine, {action.get(), loadCase.get(), alternative.get()});
            }
        }
    }
    expandAll();

    // Without lines the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (lines_.empty()) return;
    // All four pointers must match. The default focus matches no line, because each line has an
    // action, and so the old rank is used. If the last of five lines (rank 4) was deleted, the
    // clamp gives 3, the new last line; a rank of -1 gives the first.
    const auto wanted = std::ranges::find(lines_, focus, &Line::place);
    if (wanted != lines_.end()) rank = static_cast<int>(wanted - lines_.begin());
    setCurrentItem(lines_[std::clamp(rank, 0, static_cast<int>(lines_.size()) - 1)].item);
}

LoadTreePlace LoadTree::Focused() const {
    const int rank = FocusedRank();
    return rank < 0 ? LoadTreePlace() : lines_[rank].place;
}

QSize LoadTree::sizeHint() const {
    return {fontMetrics().averageCharWidth() * kSizeInCharacters.width(),
            fontMetrics().height() * kSizeInCharacters.height()};
}

// Lines must be added in the order in which they appear, parents before children, since lines_
// takes its ranks from the order of these calls.
QTreeWidgetItem* LoadTree::AddLine(QTreeWidgetItem* parent, const LoadTreePlace& place, const QIcon& icon,
                                   const std::string& name, const std::string& description) {
    auto* item = new QTreeWidgetItem(parent, QStringList{Wording(name), Wording(description)});
    item->setIcon(0, icon);
    item->setToolTip(1, item->text(1));
    lines_.push_back({item, place});
    return item;
}

// Adds a load case or an alternative together with its loads. Fill() adds the alternatives
// afterwards, so they stand below the loads of their load case.
QTreeWidgetItem* LoadTree::AddEntry(QTreeWidgetItem* parent, LoadTreePlace place) {
    const ZLoadCaseEntry& entry = *place.entry;
    const Artwork icon = entry.IsAlternative() ? AlternativeArtwork() : SymbolArtwork(ButtonSymbol::Folder);
    // Alternative 5 of load case 2 reads "Nr. 5, wirkt anstelle von Nr. 2".
    const std::string description = entry.IsAlternative() ? Format("Nr. %d, wirkt anstelle von Nr. %d",
                                                                   entry.GetNumber(), place.loadCase->GetNumber())
                                                          : Format("Nr. %d", entry.GetNumber());
    QTreeWidgetItem* item = AddLine(parent, place, icon.ToIcon(), entry.GetName(), description);
    for (const auto& load : entry.GetLoadGroup().GetLoadArray()) {
        // The place is this method's own copy and AddLine() stores another, so it can be reused
        // for the next load.
        place.load = load.get();
        // A type number without an icon gets an empty one through operator[].
        AddLine(item, place, loadIcons_[load->GetTypeNumber()], load->GetNameText(), describe_(*load));
    }
    return item;
}

// Gives -1 when no line is current, which Focused() turns into an empty place.
int LoadTree::FocusedRank() const {
    const auto line = std::ranges::find(lines_, currentItem(), &Line::item);
    return line == lines_.end() ? -1 : static_cast<int>(line - lines_.begin());
}

}  // namespace appframe
