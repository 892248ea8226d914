/*
 * Lets the user tick the combinations to be calculated and shows the actions and factors of the
 * current one. Rows of the list and indices of the combination object are the same numbers, so a
 * row leads through FindCase to its case and its factor tables. Each change of a tick decides anew
 * whether OK is enabled. The ticks reach the combination object in OnOK, so a cancelled dialog
 * leaves its selection as it was.
 */
#include "colapp/shell/SCombinationDlg.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <cmath>

#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/loads/LoadTree.h"
#include "codeparam/codeparam.h"
#include "resources/colinput/Shell.h"

namespace colapp {

using namespace appframe;

namespace {

constexpr const char* kTakesNoPart = "    ---";

struct ActionLine {
    const ZActionBase* action;
    std::string factor;
};

std::string PermanentFactor(const ZPLR_Combination& all, const ZPLR_CombinationCase& shown, std::size_t action) {
    double factor = 0;
    // An accidental combination takes its permanent factor from the code parameters, the same for
    // each action, while the others look it up by table and action.
    if (shown.accidentalAction >= 0) {
        GetGammaEinwG_A(&factor);
    } else {
        factor = all.GetPermanentTables().at(shown.permanentTable).at(action);
    }
    return Format("%.2f", factor);
}

std::string VariableFactor(const ZPLR_Combination& all, const ZPLR_Combination::Location& shown, int action) {
    const float factor = all.GetVariableTables().at(shown.pair.variableTable).at(action);
    const PsiValues psi = all.GetActions(ActionKind::Variable).at(action)->GetPsi();
    const bool leads = action == shown.pair.leadingAction;
    // The leading action keeps its line even with a factor near 0. This test precedes the
    // accidental one, so an action left out by the table shows no ψ value there either.
    if (!leads && std::abs(factor) < kNegligibleFactor) return kTakesNoPart;
    if (shown.combinationCase.accidentalAction >= 0) return Format("       %.2f", leads ? psi.psi1 : psi.psi2);
    // With a factor of 1.5 and a ψ0 of 0.7, the leading action shows 1.50 and an accompanying one
    // 1.50 * 0.70. Under the simplified rule both show 1.50, without ψ0.
    if (leads || all.GetMode() == CombinationRule::Simplified) return Format("%.2f", factor);
    return Format("%.2f * %.2f", factor, psi.psi0);
}

// The factors are laid out with blanks, which line them up only when every character is as wide as a blank.
QFont FactorFont(const QFont& listFont) {
    QFont font = listFont;
    font.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    // The hint and the fixed pitch guide Qt's choice of a substitute if the named family cannot be
    // used.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

std::vector<ActionLine> ActionLines(const ZPLR_Combination& all, int combination) {
    const ZPLR_Combination::Location shown = all.FindCase(combination);
    std::vector<ActionLine> lines;
    // A negative index means that the case has no such part, here as for the two tables below.
    if (const int accidental = shown.combinationCase.accidentalAction; accidental >= 0) {
        const ZActionBase* action = all.GetActions(ActionKind::Accidental).at(accidental);
        lines.push_back({action, Format("%.2f", action->GetFactor())});
    }
    if (shown.combinationCase.permanentTable >= 0) {
        // The tables are addressed by an action's position, so the index has to advance with the
        // loop, once for each action.
        for (std::size_t index = 0; const ZActionBase* action : all.GetActions(ActionKind::Permanent)) {
            lines.push_back({action, PermanentFactor(all, shown.combinationCase, index++)});
        }
    }
    if (shown.pair.variableTable >= 0) {
        for (int index = 0; const ZActionBase* action : all.GetActions(ActionKind::Variable)) {
            lines.push_back({action, VariableFactor(all, shown, index++)});
        }
    }
    // Transfer actions belong to no table and appear in each combination with a fixed factor.
    for (const ZActionBase* action : all.GetActions(ActionKind::Transfer)) lines.push_back({action, "1.00"});
    return lines;
}

}  // namespace

SCombinationDlg::SCombinationDlg(ZPLR_Combination& combination, QWidget* parent)
    : ZDlgBase("Kombinationen", parent),
      combination_(combination),
      runList_(new QListWidget),
      runName_(new QLabel(Wording(text::NoCombinations))),
      actionList_(new QTreeWidget) {
    constexpr QSize kActionListSize(360, 300);
    runList_->setObjectName("combinations");
    runName_->setObjectName("current");
    actionList_->setObjectName("actions");
    actionList_->setHeaderLabels({Wording(text::CombinationActionColumn), Wording(text::CombinationFactorColumn)});
    actionList_->header()->setStretchLastSection(false);
    actionList_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    actionList_->setRootIsDecorated(false);
    actionList_->setSelectionMode(QAbstractItemView::NoSelection);
    actionList_->setFocusPolicy(Qt::NoFocus);
    actionList_->setMinimumSize(kActionListSize);
    SetHelpTable({{runList_, text::CombinationListHelp}, {actionList_, text::CombinationActionsHelp}});

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Zu berechnende Kombinationen:"));
    left->addWidget(runList_);
    auto* right = new QVBoxLayout;
    right->addWidget(runName_);
    right->addWidget(actionList_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    Body().addLayout(columns);
    if (combination_.GetCaseCount() > 0) AddSelectionButtons(*left);
    // Comes last because findChildren sees just the buttons that exist by now, including those
    // added above and those of the button box.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) button->installEventFilter(this);
}

void SCombinationDlg::AddSelectionButtons(QBoxLayout& column) {
    auto* row = new QHBoxLayout;
    // The row joins the column first, so that each button added to it gets the dialog as its
    // parent and is found by the constructor's search.
    column.addLayout(row);
    const auto add = [&](const char* name, const char* label, TextId help, Qt::CheckState state) {
        auto* button = new QPushButton(label);
        button->setObjectName(name);
        // Keeps Enter from pressing this button when it has the focus.
        button->setAutoDefault(false);
        SetHelp(*button, help);
        connect(button, &QPushButton::clicked, this, [this, state] { TickAll(state); });
        row->addWidget(button);
    };
    add("all", "A&lle", text::CombinationAllHelp, Qt::Checked);
    add("none", "&Keine", text::CombinationNoneHelp, Qt::Unchecked);
}

void SCombinationDlg::OnInitDialog() {
    const int count = combination_.GetCaseCount();
    for (int row = 0; row < count; ++row) {
        auto* item = new QListWidgetItem(Wording(Format("%s %d", LoadText(text::CombinationRow), row + 1)), runList_);
        item->setCheckState(combination_.IsSelected(row) ? Qt::Checked : Qt::Unchecked);
    }
    // Connected after the rows are filled, so setting the initial ticks does not run the check
    // once per row. The current row is set after that, so its signal already fills the list of
    // actions.
    connect(runList_, &QListWidget::currentRowChanged, this, &SCombinationDlg::ShowActions);
    connect(runList_, &QListWidget::itemChanged, this, &SCombinationDlg::EnableOkForTicks);
    runList_->setCurrentRow(0);
    EnableOkForTicks();
    // Without cases no row is ticked and OK is disabled, so Enter goes to Cancel.
    if (count == 0) ButtonBox().button(QDialogButtonBox::Cancel)->setDefault(true);
}

bool SCombinationDlg::IsTicked(int row) const { return runList_->item(row)->checkState() == Qt::Checked; }

void SCombinationDlg::TickAll(Qt::CheckState state) {
    // Each changed row would otherwise emit itemChanged and scan the whole list again; one check
    // after the loop is enough.
    const QSignalBlocker checkedOnceBelow(runList_);
    for (int row = 0; row < runList_->count(); ++row) runList_->item(row)->setCheckState(state);
    EnableOkForTicks();
}

void SCombinationDlg::EnableOkForTicks() {
    bool any = false;
    for (int row = 0; row < runList_->count() && !any; ++row) any = IsTicked(row);
    EnableOk(any);
}

void SCombinationDlg::ShowActions(int row) {
    actionList_->clear();
    // The list reports row -1 when it has no current item.
    if (row < 0) return;
    runName_->setText(runList_->item(row)->text());
    for (const auto& [action, factor] : ActionLines(combination_, row)) {
        auto* line = new QTreeWidgetItem(actionList_, {Wording(action->GetName()), Wording(factor)});
        line->setIcon(0, ActionArtwork(action->GetKind()).ToIcon());
        line->setFont(1, FactorFont(actionList_->font()));
    }
}

// A space meant for a tick must not press the button that happens to have the focus.
bool SCombinationDlg::eventFilter(QObject* watched, QEvent* event) {
    // Press and release are both swallowed, since a button reacts to the pair. Other keys and
    // events go on to the base class.
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!isKey || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) return ZDlgBase::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease) EnableOkForTicks();
    return true;
}

bool SCombinationDlg::OnOK() {
    // Writes the cleared rows as well as the ticked ones, so the stored selection matches the list
    // completely.
    for (int row = 0; row < runList_->count(); ++row) combination_.SetSelected(row, IsTicked(row));
    return true;
}

}  // namespace colapp
