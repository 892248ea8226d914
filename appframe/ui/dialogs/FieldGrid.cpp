/*
 * Builds forms from rows of label, control and unit, and remembers the labels of each control.
 * AddRow() places label and control and files the label in rows_; AddWithUnit() then completes the
 * row just made. Relabelling, hiding and disabling find the labels through the address of the
 * control, so they work only for controls that this grid added.
 */
#include "appframe/ui/dialogs/FieldGrid.h"

namespace appframe {
namespace {

enum Column { kLabelColumn, kControlColumn, kUnitColumn };

}  // namespace

FieldGrid::FieldGrid(QWidget* parent) : QGridLayout(parent) {
    setAlignment(Qt::AlignTop);
    // Spare width goes to the unit column, so labels and controls stay together on the left.
    setColumnStretch(kUnitColumn, 1);
}

FieldGrid* FieldGrid::InBox(QBoxLayout& layout, const Wording& title) {
    auto* box = new QGroupBox(title);
    layout.addWidget(box);
    return new FieldGrid(box);
}

NumberField* FieldGrid::AddNumber(const QString& name, const Wording& label, const Wording& unit, const Wording& help) {
    auto* field = new NumberField(name);
    AddWithUnit(label, field, unit, help);
    return field;
}

TextField* FieldGrid::AddText(const QString& name, const Wording& label, const Wording& help) {
    auto* field = new TextField(name);
    AddWide(label, field, help);
    return field;
}

QComboBox* FieldGrid::AddChoice(const QString& name, const Wording& label, const Wording& help) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    AddWide(label, box, help);
    return box;
}

QLabel* FieldGrid::AddReadout(const QString& name, const Wording& label, const Wording& unit) {
    auto* readout = new QLabel;
    readout->setObjectName(name);
    readout->setTextFormat(Qt::PlainText);
    readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddWithUnit(label, readout, unit, {});
    return readout;
}

void FieldGrid::AddWide(const Wording& label, QWidget* control, const Wording& help) {
    AddRow(label, control, 2, help);
}

// A wide control has no unit label, so its unit is ignored. Beside other controls an omitted unit
// blanks the one shown. A control that is not in rows_ makes at() throw.
void FieldGrid::SetLabel(const QWidget& control, const Wording& label, const Wording& unit) {
    const Labels& labels = rows_.at(&control);
    labels.label->setText(label);
    if (labels.unit) labels.unit->setText(unit);
}

void FieldGrid::SetRowVisible(QWidget& control, bool visible) {
    for (QWidget* widget : Row(control)) widget->setVisible(visible);
}

void FieldGrid::SetRowEnabled(QWidget& control, bool enabled) {
    for (QWidget* widget : Row(control)) widget->setEnabled(enabled);
}

FieldGrid::Labels& FieldGrid::AddRow(const Wording& label, QWidget* control, int columnSpan, const Wording& help) {
    // An empty QGridLayout already counts one row, so the first row gets index 1 and each later
    // one goes below the last.
    const int row = rowCount();
    Labels& labels = rows_[control];
    labels.label = new QLabel(label);
    labels.label->setBuddy(control);
    addWidget(labels.label, row, kLabelColumn);
    addWidget(control, row, kControlColumn, 1, columnSpan);
    SetHelp(*control, help);
    return labels;
}

void FieldGrid::AddWithUnit(const Wording& label, QWidget* control, const Wording& unit, const Wording& help) {
    Labels& labels = AddRow(label, control, 1, help);
    labels.unit = new QLabel(unit);
    // AddRow() has raised rowCount(), so the row just made is now the last one.
    addWidget(labels.unit, rowCount() - 1, kUnitColumn);
}

QList<QWidget*> FieldGrid::Row(QWidget& control) const {
    const Labels& labels = rows_.at(&control);
    QList<QWidget*> widgets = {labels.label, &control};
    if (labels.unit) widgets.append(labels.unit);
    return widgets;
}

}  // namespace appframe
