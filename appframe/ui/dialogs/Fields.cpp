/*
 * Implements the input controls of the dialogs and the help texts attached to them. Numbers pass
 * through PlainNumber() on their way into a field and through ReadNumber() on their way out. A
 * radio group keeps each choice as the id of its button, so showing and reading a choice are
 * lookups by id.
 */
#include "appframe/ui/dialogs/Fields.h"

#include <QBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "appframe/core/Characters.h"
#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/FieldGrid.h"

namespace appframe {
namespace {

constexpr int kNumberFieldCharacters = 12;
constexpr int kDetailIndent = 22;
// Beyond it a number would not fit a field.
constexpr int kLongestPlainExponent = 15;

class StorableTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        return FitsWindows1252(text.toStdString()) ? Acceptable : Invalid;
    }
};

}  // namespace

void SetHelp(QWidget& control, const Wording& help) {
    // Empty help leaves the control's present help in place rather than clearing it.
    if (help.isEmpty()) return;
    // Only a rich-text tool tip breaks its lines.
    control.setToolTip("<qt>" + help.toHtmlEscaped() + "</qt>");
    control.setWhatsThis(help);
}

void SetHelpTable(std::initializer_list<HelpEntry> table) {
    for (const auto& [control, help] : table) SetHelp(*control, help);
}

DecimalReading ReadNumber(const QString& text) { return ReadDecimal(text.trimmed().toStdString()); }

NumberField::NumberField(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

std::string PlainNumber(double value, int significantDigits) {
    std::string rounded = Format("%.*g", significantDigits, value);
    const std::size_t exponentMark = rounded.find('e');
    // %g writes an exponent only below 1e-4 or from 10 to the power of significantDigits, so a
    // number such as 2.5 is finished here.
    if (exponentMark == std::string::npos || !std::isfinite(value)) return rounded;
    const int exponent = std::atoi(rounded.c_str() + exponentMark + 1);
    if (std::abs(exponent) > kLongestPlainExponent) return rounded;
    // 1e-05 with 15 digits needs 15 - 1 + 5 = 19 decimals, which the trimming below shortens to
    // 0.00001. The rounded text is parsed back because printing value itself would show more
    // digits than asked for: 123456789 with 7 digits has to give 123456800.
    std::string plain =
        Format("%.*f", std::max(0, significantDigits - 1 - exponent), ParseDecimal(rounded).value_or(value));
    if (plain.find('.') != std::string::npos) {
        plain.erase(plain.find_last_not_of('0') + 1);
        if (plain.back() == '.') plain.pop_back();
    }
    return plain;
}

void NumberField::SetValue(double value, int significantDigits) {
    setText(Wording(PlainNumber(value, significantDigits)));
    setCursorPosition(0);
}

QSize NumberField::sizeHint() const {
    return {fontMetrics().horizontalAdvance('0') * kNumberFieldCharacters, QLineEdit::sizeHint().height()};
}

TextField::TextField(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setValidator(new StorableTextValidator(this));
}

RadioGroup::RadioGroup(const Wording& title, QWidget* parent) : QGroupBox(title, parent) {
    (new QVBoxLayout(this))->setAlignment(Qt::AlignTop);
    // A switch toggles two buttons, one off and one on; passing on only the second emits Changed()
    // once.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) emit Changed();
    });
}

QRadioButton* RadioGroup::AddButton(int choice, const QString& name, const Wording& label, const Wording& help) {
    auto* button = new QRadioButton(label);
    button->setObjectName(name);
    // The first button starts checked, so Value() has an answer from then on. It is checked before
    // it joins the group, so Changed() is not emitted for it.
    button->setChecked(buttons_.buttons().isEmpty());
    SetHelp(*button, help);
    buttons_.addButton(button, choice);
    layout()->addWidget(button);
    return button;
}

FieldGrid* RadioGroup::AddDetailFields() {
    auto* controls = new QWidget;
    AddDetail(controls);
    auto* grid = new FieldGrid(controls);
    grid->setContentsMargins({});
    return grid;
}

// Appends to the end of the box, so it has to be called before the next button is added.
void RadioGroup::AddDetail(QWidget* controls) {
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    row->addSpacing(kDetailIndent);
    row->addWidget(controls);
}

}  // namespace appframe
