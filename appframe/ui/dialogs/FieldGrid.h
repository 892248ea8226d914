#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <map>

#include "appframe/ui/dialogs/Fields.h"

namespace appframe {

// Lays out rows of label, control and unit. The name of a row is the object name of its control.
class FieldGrid : public QGridLayout {
public:
    explicit FieldGrid(QWidget* parent = nullptr);

    // Appends a titled box to a layout and returns the grid inside it.
    static FieldGrid* InBox(QBoxLayout& layout, const Wording& title);

    NumberField* AddNumber(const QString& name, const Wording& label, const Wording& unit, const Wording& help = {});
    TextField* AddText(const QString& name, const Wording& label, const Wording& help = {});
    QComboBox* AddChoice(const QString& name, const Wording& label, const Wording& help = {});
    // A value that is only shown.
    QLabel* AddReadout(const QString& name, const Wording& label, const Wording& unit = {});
    // Any other control; it takes the room of the unit as well.
    void AddWide(const Wording& label, QWidget* control, const Wording& help = {});

    void SetLabel(const QWidget& control, const Wording& label, const Wording& unit = {});
    void SetRowVisible(QWidget& control, bool visible);
    void SetRowEnabled(QWidget& control, bool enabled);

private:
    struct Labels {
        QLabel* label = nullptr;
        QLabel* unit = nullptr;  // none beside a wide control
    };

    Labels& AddRow(const Wording& label, QWidget* control, int columnSpan, const Wording& help);
    void AddWithUnit(const Wording& label, QWidget* control, const Wording& unit, const Wording& help);
    QList<QWidget*> Row(QWidget& control) const;

    std::map<const QWidget*, Labels> rows_;
};

}  // namespace appframe
