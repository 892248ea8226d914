#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <initializer_list>
#include <optional>
#include <string>

#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/Wording.h"

namespace appframe {

class FieldGrid;

// Gives a control its help text, as tool tip and as What's This.
void SetHelp(QWidget& control, const Wording& help);

struct HelpEntry {
    QWidget* control;
    TextId help;
};

void SetHelpTable(std::initializer_list<HelpEntry> table);

// What a text holds as a number, written with a decimal point or comma.
DecimalReading ReadNumber(const QString& text);

// The complaint about a number beyond what its field can hold.
inline constexpr const char* kNumberOutOfRange = "Die Zahl liegt außerhalb des zulässigen Bereichs.";

// A number rounded to so many significant digits, written as an engineer writes it: "0.00001" and "100000000",
// never with an exponent.
std::string PlainNumber(double value, int significantDigits);

class NumberField : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kFloatDigits = 7;
    static constexpr int kDoubleDigits = 15;

    explicit NumberField(const QString& name, QWidget* parent = nullptr);

    // Nothing while the field does not hold a finite number.
    std::optional<double> Value() const { return Reading().value; }
    DecimalReading Reading() const { return ReadNumber(text()); }
    void SetValue(double value, int significantDigits = kDoubleDigits);

    QSize sizeHint() const override;
};

// Takes only characters that a document file can hold.
class TextField : public QLineEdit {
    Q_OBJECT

public:
    explicit TextField(const QString& name, QWidget* parent = nullptr);

    std::string Value() const { return text().toStdString(); }
    void SetValue(const std::string& value) { setText(QString::fromStdString(value)); }
};

// A titled box of radio buttons, each of which stands for a number or an enumerator.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(const Wording& title, QWidget* parent = nullptr);

    template <class Choice>
    QRadioButton* Add(Choice choice, const QString& name, const Wording& label, const Wording& help = {}) {
        return AddButton(static_cast<int>(choice), name, label, help);
    }

    // Each puts further controls, indented, under the button added last.
    FieldGrid* AddDetailFields();
    void AddDetail(QWidget* controls);

    template <class Choice>
    Choice Value() const {
        return static_cast<Choice>(buttons_.checkedId());
    }

    // A choice that no button stands for leaves the first one checked.
    template <class Choice>
    void SetValue(Choice choice) {
        if (QAbstractButton* button = buttons_.button(static_cast<int>(choice))) button->setChecked(true);
    }

signals:
    void Changed();

private:
    QRadioButton* AddButton(int choice, const QString& name, const Wording& label, const Wording& help);

    QButtonGroup buttons_;
};

}  // namespace appframe
