#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <concepts>
#include <functional>
#include <limits>

#include "appframe/ui/dialogs/Fields.h"

namespace appframe {

// One pass over a dialog's controls, which either shows values in them or reads values from them. While reading, the
// first failure shows its message, focuses and selects its field, and turns the rest of the pass into nothing.
//
//     void DoDataExchange(DataExchange& exchange) override {
//         exchange.Number(*height_, section_.h, kCentimetresPerMetre).Above(0, text::MustBePositive);
//         exchange.Choice(*rule_, section_.rule);
//     }
class DataExchange {
public:
    enum class Direction { Show, Read };

    explicit DataExchange(Direction direction) : direction_(direction) {}

    bool Failed() const { return failed_; }

    // The field shows value * scale. Text that is no number, or none that the value's type can hold, fails; in a
    // field that the user cannot reach it leaves the value as it is.
    template <std::floating_point Real>
    DataExchange& Number(NumberField& field, Real& value, double scale = 1) {
        if (direction_ == Direction::Show) {
            field.SetValue(value * scale,
                           std::same_as<Real, float> ? NumberField::kFloatDigits : NumberField::kDoubleDigits);
        } else if (const auto number = ReadReal(field, scale, std::numeric_limits<Real>::max())) {
            Store(value, static_cast<Real>(*number));
            // A value too small for its type is checked as the 0 that it becomes.
            if (value == 0) lastNumber_ = 0;
        }
        return *this;
    }

    template <std::integral Integer>
    DataExchange& Number(NumberField& field, Integer& value) {
        using Limits = std::numeric_limits<Integer>;
        static_assert(Limits::digits <= std::numeric_limits<double>::digits);
        if (direction_ == Direction::Show) {
            field.SetValue(value);
        } else if (const auto number = ReadInteger(field, Limits::min(), Limits::max())) {
            Store(value, static_cast<Integer>(*number));
        }
        return *this;
    }

    // Range checks of the number read last, in the unit of its field. A refused number is not kept.
    DataExchange& AtLeast(double minimum, const Wording& message);
    DataExchange& Above(double bound, const Wording& message);
    DataExchange& AtMost(double maximum, const Wording& message);
    DataExchange& Within(double minimum, double maximum, const Wording& message);

    void Text(TextField& field, std::string& value);
    void Check(QCheckBox& box, bool& value);

    template <class Value>
    void Choice(RadioGroup& group, Value& value) {
        if (direction_ == Direction::Show) group.SetValue(value);
        if (Reading()) value = group.Value<Value>();
    }

    // The entries carry their number or enumerator as item data of type int.
    template <class Value>
    void Choice(QComboBox& box, Value& value) {
        if (direction_ == Direction::Show) box.setCurrentIndex(std::max(0, box.findData(static_cast<int>(value))));
        if (Reading() && box.currentIndex() >= 0) value = static_cast<Value>(box.currentData().toInt());
    }

private:
    template <class Value>
    void Store(Value& value, Value number) {
        restoreLast_ = [&value, before = value] { value = before; };
        value = number;
    }

    bool Reading() const { return direction_ == Direction::Read && !failed_; }
    std::optional<double> ReadReal(NumberField& field, double scale, double largest);
    std::optional<double> ReadInteger(NumberField& field, double minimum, double maximum);
    std::optional<double> Take(NumberField& field, std::optional<double> number, const Wording& complaint);
    DataExchange& Require(bool holds, const Wording& message);

    Direction direction_;
    bool failed_ = false;
    NumberField* lastField_ = nullptr;  // null when the last field gave no number to check
    double lastNumber_ = 0;
    std::function<void()> restoreLast_;
};

// What a dialog and a property page have in common: controls that stand for values.
class DataForm {
public:
    virtual ~DataForm() = default;

    void ShowData();
    // Commits open grid editors and reads the controls. False, after a message, when one of them is refused.
    bool ReadData();

protected:
    explicit DataForm(QWidget& widget) : widget_(widget) {}

    virtual void DoDataExchange(DataExchange&) {}
    // Runs once, before the form is first seen, when the controls already show their values.
    virtual void OnInitDialog() {}

    void InitialiseOnce();
    bool IsInitialised() const { return initialised_; }

private:
    QWidget& widget_;
    bool initialised_ = false;
};

}  // namespace appframe
