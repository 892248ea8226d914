/*
 * Lets the user edit a table of numbers and choices, checks what is typed and reports each
 * accepted change. The delegate makes the editors and hands their content to TakeEntry or
 * TakeChoice, which either store it and note the cell in editedCell_, or, for a bad number, fill
 * refusal_. closeEditor then calls the recalc function for the noted cell. A refusal is shown by
 * ReportRefusal, either at once from CommitEditor or from a timer, and whichever comes first
 * empties it. The order is always commit, close, report.
 */
#include "appframe/ui/dialogs/CWGRIDControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/Fields.h"
#include "appframe/ui/dialogs/Messages.h"

namespace appframe {
namespace {

constexpr int kChoiceRole = Qt::UserRole;
constexpr int kArrowWidth = 16;
constexpr int kPreferredRows = 7;
constexpr int kPreferredColumnCharacters = 10;

// A number cell keeps nothing but this text, and GetNumber reads it back, so digits beyond the
// column's decimals are lost: with two decimals 3.14159 is held as 3.14.
QString NumberText(const GridColumn& column, double value) { return Wording(Format("%.*f", column.decimals, value)); }

// The bounds are held against the rounded number. With one decimal and a maximum of 10, an entry
// of 10.04 becomes 10.0 and is taken, while 10.06 becomes 10.1 and is refused. A column without
// decimals refuses 2.5 instead of rounding it.
std::optional<double> AcceptedNumber(const GridColumn& column, const QString& entry) {
    const auto typed = ReadNumber(entry).value;
    if (!typed || (column.decimals == 0 && *typed != std::trunc(*typed))) return std::nullopt;
    const auto rounded = ReadNumber(NumberText(column, *typed)).value;
    if (!rounded || *rounded < column.minimum || *rounded > column.maximum) return std::nullopt;
    // With one decimal an entry of -0.04 is rounded to -0.0, and the cell would show the minus
    // sign.
    return *rounded + 0.0;  // turns -0 into 0
}

// Names only the bounds that are set. A whole number from 1 to 10 in a column "Anzahl" gives
// "Anzahl: Bitte geben Sie eine ganze Zahl von 1 bis 10 ein."
QString Expectation(const GridColumn& column, const QString& entry) {
    QString range;
    const bool hasMinimum = column.minimum > -GridColumn::kUnbounded;
    const bool hasMaximum = column.maximum < GridColumn::kUnbounded;
    if (hasMinimum) range += (hasMaximum ? " von " : " von mindestens ") + NumberText(column, column.minimum);
    if (hasMaximum) range += " bis " + NumberText(column, column.maximum);
    // A title broken over several lines for the header becomes one line in the message.
    const QString title = column.title.simplified();
    // A range with an open end would not tell why a number beyond every column's bounds is refused.
    const auto [typed, outOfRange] = ReadNumber(entry);
    if ((outOfRange || (typed && std::abs(*typed) > GridColumn::kUnbounded)) && !(hasMinimum && hasMaximum)) {
        return QString("%1: %2").arg(title, kNumberOutOfRange);
    }
    return QString("%1: Bitte geben Sie eine %2%3 ein.")
        .arg(title, column.decimals == 0 ? "ganze Zahl" : "Zahl", range);
}

bool IsReturn(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Only a button that sits directly in a QDialogButtonBox with the reject role counts; a button
// placed elsewhere in the window does not, whatever its label.
bool CancelHasFocus(const QWidget& window) {
    auto* button = qobject_cast<QAbstractButton*>(window.focusWidget());
    const auto* box = button ? qobject_cast<QDialogButtonBox*>(button->parentWidget()) : nullptr;
    return box != nullptr && box->buttonRole(button) == QDialogButtonBox::RejectRole;
}

}  // namespace

GridColumn GridColumn::Number(const Wording& title, int decimals, double minimum, double maximum) {
    return {.title = title, .decimals = decimals, .minimum = minimum, .maximum = maximum};
}

GridColumn GridColumn::Integer(const Wording& title, int minimum, int maximum) {
    return Number(title, 0, minimum, maximum);
}

GridColumn GridColumn::Choice(const Wording& title, std::vector<GridChoice> choices) {
    return {.title = title, .isChoice = true, .choices = std::move(choices)};
}

// Links Qt's editing to the grid. It is a child of the grid because setItemDelegate takes no
// ownership.
class CWGRIDControl::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(CWGRIDControl& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const override {
        const GridColumn& column = grid_.columns_[cell.column()];
        QWidget* editor = column.isChoice ? ChoiceEditor(column, parent) : new NumberField("cellEditor", parent);
        // The grid learns of the open editor here; CloseOpenEditor would otherwise find none to
        // close.
        grid_.WatchEditor(editor);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& cell) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // A cell whose data match no choice gives -1, which leaves the box blank; TakeChoice
            // ignores that index if nothing is picked.
            box->setCurrentIndex(box->findData(cell.data(kChoiceRole)));
        } else {
            static_cast<QLineEdit*>(editor)->setText(cell.data().toString());
        }
    }

    // Nothing is written to the model here, since the grid must first check the content and note
    // the change.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& cell) const override {
        if (const auto* box = qobject_cast<QComboBox*>(editor)) {
            grid_.TakeChoice(cell, box->currentIndex());
        } else {
            grid_.TakeEntry(cell, static_cast<QLineEdit*>(editor)->text());
        }
    }

    // Qt would close the editor later and let the key go on to the window, whose default button would end it.
    bool eventFilter(QObject* editor, QEvent* event) override {
        // The type is tested first because EndsOpeningClick uses up the opening click when it is
        // called.
        if (event->type() == QEvent::MouseButtonDblClick && grid_.EndsOpeningClick()) {
            if (auto* field = qobject_cast<QLineEdit*>(editor)) field->selectAll();
            return true;
        }
        if (!IsReturn(*event)) return QStyledItemDelegate::eventFilter(editor, event);
        grid_.CommitAndMoveOn();
        return true;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override {
        QStyledItemDelegate::paint(painter, option, cell);
        if (!grid_.columns_[cell.column()].isChoice) return;
        QStyleOptionViewItem arrow = option;
        arrow.rect.setLeft(arrow.rect.right() - kArrowWidth);
        grid_.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter);
    }

private:
    QWidget* ChoiceEditor(const GridColumn& column, QWidget* parent) const {
        auto* box = new QComboBox(parent);
        box->setObjectName("cellEditor");
        for (const GridChoice& choice : column.choices) box->addItem(choice.text, choice.data);
        // The signal comes only when the user picks an entry, not when setEditorData sets the
        // index, so the box does not close while it is being filled.
        connect(box, &QComboBox::activated, &grid_, &CWGRIDControl::CloseOpenEditor);
        return box;
    }

    CWGRIDControl& grid_;
};

CWGRIDControl::CWGRIDControl(const QString& name, std::vector<GridColumn> columns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent), columns_(std::move(columns)) {
    setObjectName(name);
    setItemDelegate(new Delegate(*this));
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    // Tab leaves the table for the next field of the window instead of going from cell to cell.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);

    QStringList titles;
    for (const GridColumn& column : columns_) titles.append(column.title);
    setHorizontalHeaderLabels(titles);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance("0000"));
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }

    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& cell) {
        if (!columns_[cell.column()].isChoice) return;
        // A choice opens with its list on a single click. If its editor is open already, only the
        // list is shown again.
        if (!editor_) edit(cell);
        if (auto* box = qobject_cast<QComboBox*>(editor_)) box->showPopup();
    });
}

void CWGRIDControl::SetChoices(int column, std::vector<GridChoice> choices) {
    columns_.at(column).choices = std::move(choices);
}

void CWGRIDControl::SetRows(int count) {
    const int before = rowCount();
    // Read before the rows change, since removing rows can move the current cell. With row 4
    // current, a cut to 3 rows makes row 2 current; a table that was empty gives -1, which becomes
    // 0.
    const int current = currentRow();
    setRowCount(count);
    for (int row = before; row < count; ++row) FillRow(row);
    SetCurrentRow(current);
}

void CWGRIDControl::InsertRow(int row) {
    insertRow(row);
    FillRow(row);
    SetCurrentRow(row);
}

void CWGRIDControl::DeleteRow(int row) {
    removeRow(row);
    SetCurrentRow(row);
}

void CWGRIDControl::SetCurrentRow(int row) {
    // Without rows the upper limit would be -1, below the lower one, which std::clamp does not
    // allow. The column is -1 while no cell is current, hence the max.
    if (rowCount() > 0) setCurrentCell(std::clamp(row, 0, rowCount() - 1), std::max(0, currentColumn()));
}

double CWGRIDControl::GetNumber(int row, int column) const {
    // A text that is no number counts as 0.
    return ReadNumber(GetText(row, column)).value.value_or(0);
}

void CWGRIDControl::SetNumber(int row, int column, double value) {
    item(row, column)->setText(NumberText(columns_.at(column), value));
}

QVariant CWGRIDControl::GetChoice(int row, int column) const { return item(row, column)->data(kChoiceRole); }

void CWGRIDControl::SetChoice(int row, int column, const QVariant& choiceData) {
    const auto& choices = columns_.at(column).choices;
    // The choice is found by its data, not its text. The text goes into the cell for display, the
    // data under kChoiceRole for GetChoice.
    const auto found = std::ranges::find(choices, choiceData, &GridChoice::data);
    const GridChoice choice = found == choices.end() ? GridChoice() : *found;
    item(row, column)->setText(choice.text);
    item(row, column)->setData(kChoiceRole, choice.data);
}

bool CWGRIDControl::CommitEditor() {
    // A button that is worked by its shortcut acts after a delay, by which time the message is up.
    if (showsRefusal_) return false;
    CloseOpenEditor();
    // Closing the editor may have set refusal_, or one may still be waiting for its timer; both
    // count. It must be looked at before ReportRefusal empties it.
    const bool accepted = !refusal_;
    ReportRefusal();
    return accepted;
}

QSize CWGRIDControl::sizeHint() const {
    // The header stretches its columns to equal widths, so each one gets the room that the widest
    // needs.
    int widest = fontMetrics().horizontalAdvance('0') * kPreferredColumnCharacters;
    for (int column = 0; column < columnCount(); ++column) {
        widest = std::max(widest, horizontalHeader()->sectionSizeHint(column));
    }
    const int frame = 2 * frameWidth();
    return {frame + verticalHeader()->minimumWidth() + columnCount() * widest +
                style()->pixelMetric(QStyle::PM_ScrollBarExtent),
            frame + horizontalHeader()->sizeHint().height() + kPreferredRows * verticalHeader()->defaultSectionSize()};
}

// A click on the highlighted cell opens it at once. Qt would open it only after the time of a double click, and until
// then drop every key typed into the cell; it would also open a choice again then, which closes its list.
bool CWGRIDControl::edit(const QModelIndex& cell, EditTrigger trigger, QEvent* event) {
    if (trigger != SelectedClicked || !cell.isValid()) return QTableWidget::edit(cell, trigger, event);
    // The handler of the clicked signal opens choices, so a second way of opening them is shut off
    // here.
    if (columns_[cell.column()].isChoice) return false;
    // With AllEditTriggers Qt opens the editor without its delay.
    if (!QTableWidget::edit(cell, AllEditTriggers, nullptr)) return false;
    openingClick_.start();
    return true;
}

// The second click of a double click lands in the editor that the first one opened, where it would pick out a word.
bool CWGRIDControl::EndsOpeningClick() {
    const bool ends = openingClick_.isValid() && !openingClick_.hasExpired(QApplication::doubleClickInterval());
    // One opening accounts for one double click at most; a later one in the same editor selects a
    // word as usual.
    openingClick_.invalidate();
    return ends;
}

void CWGRIDControl::keyPressEvent(QKeyEvent* event) {
    if (IsReturn(*event)) {
        // Reached when no editor is open. The key is not passed on, so it does not press the
        // default button of the window.
        CommitAndMoveOn();
    } else {
        QTableWidget::keyPressEvent(event);
    }
}

void CWGRIDControl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == editor_) editor_ = nullptr;
    // The cell is taken out before the recalc function runs, so that an editor closed during that
    // call does not report it again. After Escape nothing was committed and the index is invalid,
    // so there is no report.
    const QPersistentModelIndex edited = std::exchange(editedCell_, {});
    // After a refusal the hint is dropped, since Tab would otherwise open the next cell while the
    // message is still to come.
    QTableWidget::closeEditor(editor, refusal_ ? QAbstractItemDelegate::NoHint : hint);
    if (edited.isValid() && recalc_) recalc_(edited.row(), edited.column());
}

void CWGRIDControl::FillRow(int row) {
    for (int index = 0; index < columnCount(); ++index) {
        const GridColumn& column = columns_[index];
        auto* cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignVCenter | (column.isChoice ? Qt::AlignLeft : Qt::AlignRight));
        setItem(row, index, cell);
        if (!column.isChoice) SetNumber(row, index, 0);
        // A choice column that has no choices yet leaves the new cell empty and without data.
        if (!column.choices.empty()) SetChoice(row, index, column.choices.front().data);
    }
}

void CWGRIDControl::WatchEditor(QWidget* editor) {
    editor_ = editor;
    // A button that is worked by its shortcut, or takes no focus, would leave the editor open.
    for (QAbstractButton* button : window()->findChildren<QAbstractButton*>()) {
        // The pressed signal comes before clicked, so the button's own action already finds the
        // new value. The editor is the context of the connection, which therefore ends with it and
        // does not pile up from edit to edit.
        connect(button, &QAbstractButton::pressed, editor, [this] { CloseOpenEditor(); });
    }
}

void CWGRIDControl::CloseOpenEditor() {
    QWidget* editor = editor_;
    if (!editor) return;
    // This runs the delegate's setModelData at once, so a change or refusal is known before
    // closeEditor looks for it.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The last cell of the last row stays current.
void CWGRIDControl::CommitAndMoveOn() {
    CloseOpenEditor();
    // A refused entry comes back in its editor after the message.
    if (refusal_ || showsRefusal_ || !currentIndex().isValid()) return;
    const int row = currentRow();
    const int column = currentColumn();
    if (column + 1 < columnCount()) {
        setCurrentCell(row, column + 1);
    } else if (row + 1 < rowCount()) {
        setCurrentCell(row + 1, 0);
    }
}

void CWGRIDControl::TakeEntry(const QModelIndex& cell, const QString& entry) {
    const GridColumn& column = columns_[cell.column()];
    // An untouched text is neither checked nor reported. A new cell that holds 0 in a column from
    // 1 to 10 can thus be opened and left without a message.
    if (entry == cell.data().toString()) return;
    if (const auto number = AcceptedNumber(column, entry)) {
        SetNumber(cell.row(), cell.column(), *number);
        editedCell_ = cell;
        return;
    }
    // The editor may be closing inside a change of focus, which is no place for a message box.
    refusal_ = {cell, entry, Expectation(column, entry)};
    // By the time this runs the window may be closed or the focus on its cancel button; the entry
    // is then dropped without a word. If CommitEditor has reported the refusal meanwhile, nothing
    // is left to show.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || CancelHasFocus(*window())) refusal_.reset();
        ReportRefusal();
    });
}

void CWGRIDControl::TakeChoice(const QModelIndex& cell, int choice) {
    const auto& choices = columns_[cell.column()].choices;
    // Picking the choice that the cell already holds is no change and causes no recalculation.
    if (choice < 0 || choice >= std::ssize(choices) || choices[choice].data == cell.data(kChoiceRole)) return;
    SetChoice(cell.row(), cell.column(), choices[choice].data);
    editedCell_ = cell;
}

void CWGRIDControl::ReportRefusal() {
    // Emptied before the message is shown, so that a second call during the message finds nothing
    // and does not show it twice.
    const auto refusal = std::exchange(refusal_, std::nullopt);
    if (!refusal) return;
    showsRefusal_ = true;
    Opra_Error(refusal->message);
    showsRefusal_ = false;
    // The index is persistent: it follows its cell when rows are inserted or deleted, and becomes
    // invalid if the row is gone.
    if (!refusal->cell.isValid()) return;
    setCurrentIndex(refusal->cell);
    edit(refusal->cell);
    if (auto* field = qobject_cast<QLineEdit*>(editor_)) {
        // The editor opens with the old value of the cell, so the refused entry is put back over
        // it for correction.
        field->setText(refusal->entry);
        field->selectAll();
    }
}

}  // namespace appframe
