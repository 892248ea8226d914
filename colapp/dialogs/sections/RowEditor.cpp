/*
 * Combines a grid with a box for the number of rows and buttons that insert, append and delete.
 * User commands go through Run, which first commits the cell being edited and then brings the
 * controls up to date. Changes in the grid itself reach Refresh through its recalculation
 * function, and Refresh passes them on to the changed_ callback.
 */
#include "colapp/dialogs/sections/RowEditor.h"

#include <QBoxLayout>
#include <QLabel>

#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/Fields.h"

namespace colapp {

using namespace appframe;

RowEditor::RowEditor(Description description)
    : maxRows_(description.maxRows),
      grid_(new CWGRIDControl(description.gridName, std::move(description.columns))),
      count_(new QComboBox),
      insert_(new ZBitmapButton("insertRow", SymbolArtwork(ButtonSymbol::InsertRow), description.insertHelp)),
      append_(new ZBitmapButton("appendRow", SymbolArtwork(ButtonSymbol::AppendRow), description.appendHelp)),
      delete_(new ZBitmapButton("deleteRow", SymbolArtwork(ButtonSymbol::DeleteRow), description.deleteHelp)) {
    count_->setObjectName("rowCount");
    for (int count = 0; count <= maxRows_; ++count) count_->addItem(Wording(Format(" %d", count)), count);
    SetHelpTable({{grid_, description.gridHelp}, {count_, description.countHelp}});
    auto* countLabel = new QLabel(description.countLabel);
    countLabel->setBuddy(count_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    auto* commands = new QHBoxLayout;
    layout->addLayout(commands);
    commands->addWidget(countLabel);
    commands->addWidget(count_);
    commands->addStretch();
    for (ZBitmapButton* button : {insert_, append_, delete_}) commands->addWidget(button);
    layout->addWidget(grid_);

    const auto bind = [this](ZBitmapButton* button, const std::function<void()>& command) {
        connect(button, &QToolButton::clicked, this, [this, command] { Run(command); });
    };
    bind(insert_, [this] { AddRow(grid_->GetCurrentRow()); });
    bind(append_, [this] { AddRow(grid_->GetRows()); });
    bind(delete_, [this] { grid_->DeleteRow(grid_->GetCurrentRow()); });
    // The count is read before Run, because committing a cell may call Refresh, which sets the box
    // back to the present number of rows. `activated` reports choices by the user only, so that
    // resetting does not start another change.
    connect(count_, &QComboBox::activated, this,
            [this] { Run([this, count = count_->currentData().toInt()] { ChangeCount(count); }); });
    grid_->SetRecalcFunction([this](int, int) { Refresh(); });
}

void RowEditor::Refresh() {
    const int rows = grid_->GetRows();
    count_->setCurrentIndex(count_->findData(rows));
    insert_->setEnabled(rows > 0 && rows < maxRows_);
    append_->setEnabled(rows < maxRows_);
    delete_->setEnabled(rows > 0);
    if (changed_) changed_();
}

// If the cell's entry cannot be committed, the command is dropped. Refresh still runs and returns
// the count box to the real number.
void RowEditor::Run(const std::function<void()>& command) {
    if (grid_->CommitEditor()) command();
    Refresh();
}

void RowEditor::AddRow(int row) {
    const int current = grid_->GetCurrentRow();
    grid_->InsertRow(row);
    // Passes on where the formerly current row now stands: with row 2 current, inserting at 2
    // gives 3, while appending at 5 leaves 2.
    if (fillRow_) fillRow_(row, current >= row ? current + 1 : current);
}

// Shrinking removes rows from the end, and growing uses AddRow so that new rows are filled.
void RowEditor::ChangeCount(int count) {
    while (grid_->GetRows() > count) grid_->DeleteRow(grid_->GetRows() - 1);
    while (grid_->GetRows() < count) AddRow(grid_->GetRows());
}

}  // namespace colapp
