#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "appframe/ui/dialogs/Wording.h"

namespace appframe {

struct GridChoice {
    Wording text;
    QVariant data;
};

// What the cells of a column hold: one of some choices, or a number within bounds.
struct GridColumn {
    static constexpr double kUnbounded = std::numeric_limits<float>::max();

    // A typed number is rounded to its decimals before it is held against the bounds.
    static GridColumn Number(const Wording& title, int decimals, double minimum = -kUnbounded,
                             double maximum = kUnbounded);
    static GridColumn Integer(const Wording& title, int minimum, int maximum);
    static GridColumn Choice(const Wording& title, std::vector<GridChoice> choices = {});

    Wording title;
    bool isChoice = false;
    int decimals = 0;
    double minimum = 0;
    double maximum = 0;
    std::vector<GridChoice> choices;
};

// A table of typed cells. Rows and columns count from 0, while the row header shows numbers from 1. There is a current
// row whenever there are rows. Pressing any button of the window first commits an open editor; a refused entry leaves
// the cell as it was, and comes back in the editor after its message. Return takes what is typed and moves on along
// the row and then to the start of the next one, as one fills in a table; it never confirms the window.
class CWGRIDControl : public QTableWidget {
    Q_OBJECT

public:
    using RecalcFunction = std::function<void(int row, int column)>;

    CWGRIDControl(const QString& name, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    // Called after the user changed a cell, when its editor has closed; never after a change made by code.
    void SetRecalcFunction(RecalcFunction function) { recalc_ = std::move(function); }
    // The cells keep what they hold.
    void SetChoices(int column, std::vector<GridChoice> choices);

    int GetRows() const { return rowCount(); }
    // New cells hold 0 or their first choice.
    void SetRows(int count);
    // The new row becomes the current one.
    void InsertRow(int row);
    // The row that takes its place, or else the last one, becomes the current one.
    void DeleteRow(int row);

    // -1 without rows.
    int GetCurrentRow() const { return currentRow(); }
    void SetCurrentRow(int row);

    QString GetText(int row, int column) const { return item(row, column)->text(); }
    // The number as the cell shows it.
    double GetNumber(int row, int column) const;
    void SetNumber(int row, int column, double value);
    // The data of the cell's choice.
    QVariant GetChoice(int row, int column) const;
    // Data that no choice of the column has leave the cell empty.
    void SetChoice(int row, int column, const QVariant& choiceData);

    // Takes over what is being typed. False, after a message, when that is refused.
    bool CommitEditor();

    QSize sizeHint() const override;

    using QTableWidget::edit;

protected:
    bool edit(const QModelIndex& cell, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Delegate;

    struct Refusal {
        QPersistentModelIndex cell;
        QString entry;
        QString message;
    };

    void FillRow(int row);
    void WatchEditor(QWidget* editor);
    void CloseOpenEditor();
    void CommitAndMoveOn();
    void TakeEntry(const QModelIndex& cell, const QString& entry);
    void TakeChoice(const QModelIndex& cell, int choice);
    void ReportRefusal();
    bool EndsOpeningClick();

    std::vector<GridColumn> columns_;
    RecalcFunction recalc_;
    QPointer<QWidget> editor_;
    QPersistentModelIndex editedCell_;  // changed by the user, and not yet reported to recalc_
    std::optional<Refusal> refusal_;
    bool showsRefusal_ = false;
    QElapsedTimer openingClick_;  // since a click on the highlighted cell opened its editor
};

}  // namespace appframe
