/*
 * Moves values between the fields of a form and its variables, in one direction per DataExchange.
 * DataForm runs DoDataExchange once to show and once to read, so a single list of fields serves
 * both. While reading, Take remembers the last number and its field, and the limits chained after
 * it test that number through Require.
 */
#include "appframe/ui/dialogs/DataExchange.h"

#include <cmath>

#include "appframe/ui/dialogs/CWGRIDControl.h"
#include "appframe/ui/dialogs/Messages.h"

namespace appframe {
namespace {

constexpr const char* kNumberExpected = "Bitte geben Sie eine Zahl ein.";
constexpr const char* kIntegerExpected = "Bitte geben Sie eine ganze Zahl ein.";

}  // namespace

DataExchange& DataExchange::AtLeast(double minimum, const Wording& message) {
    return Require(lastNumber_ >= minimum, message);
}

DataExchange& DataExchange::Above(double bound, const Wording& message) {
    return Require(lastNumber_ > bound, message);
}

DataExchange& DataExchange::AtMost(double maximum, const Wording& message) {
    return Require(lastNumber_ <= maximum, message);
}

DataExchange& DataExchange::Within(double minimum, double maximum, const Wording& message) {
    return AtLeast(minimum, message).AtMost(maximum, message);
}

void DataExchange::Text(TextField& field, std::string& value) {
    if (direction_ == Direction::Show) field.SetValue(value);
    if (Reading()) value = field.Value();
}

void DataExchange::Check(QCheckBox& box, bool& value) {
    if (direction_ == Direction::Show) box.setChecked(value);
    if (Reading()) value = box.isChecked();
}

// The field shows the value times the scale: with a scale of 1000 an entry of 2500 gives 2.5. The
// largest value is held against the result of the division, whereas the chained limits test the
// number as typed, here 2500.
std::optional<double> DataExchange::ReadReal(NumberField& field, double scale, double largest) {
    const auto [number, outOfRange] = field.Reading();
    if (outOfRange || (number && std::abs(*number / scale) > largest)) {
        return Take(field, std::nullopt, kNumberOutOfRange);
    }
    if (!Take(field, number, kNumberExpected)) return std::nullopt;
    return *number / scale;
}

std::optional<double> DataExchange::ReadInteger(NumberField& field, double minimum, double maximum) {
    const auto [number, outOfRange] = field.Reading();
    // Tested before the range, so 2.5 is answered with the request for a whole number even where
    // it is also out of bounds.
    if (number && *number != std::trunc(*number)) return Take(field, std::nullopt, kIntegerExpected);
    if (outOfRange || (number && (*number < minimum || *number > maximum))) {
        return Take(field, std::nullopt, kNumberOutOfRange);
    }
    return Take(field, number, kIntegerExpected);
}

std::optional<double> DataExchange::Take(NumberField& field, std::optional<double> number, const Wording& complaint) {
    // Cleared first, so that limits chained after a failed read do not judge the number of an
    // earlier field.
    lastField_ = nullptr;
    if (!Reading()) return std::nullopt;
    if (number) {
        lastField_ = &field;
        lastNumber_ = *number;
    } else if (field.isEnabled() && field.isVisibleTo(field.window())) {
        failed_ = !Refuse(field, complaint);
    }
    return number;
}

DataExchange& DataExchange::Require(bool holds, const Wording& message) {
    if (Reading() && lastField_ && !holds) {
        restoreLast_();
        failed_ = !Refuse(*lastField_, message);
    }
    return *this;
}

void DataForm::ShowData() {
    DataExchange exchange(DataExchange::Direction::Show);
    DoDataExchange(exchange);
}

bool DataForm::ReadData() {
    // Open editors are committed first, or the exchange would read cells without what is still
    // being typed. The first refusal ends the reading before any variable has changed.
    for (CWGRIDControl* grid : widget_.findChildren<CWGRIDControl*>()) {
        if (!grid->CommitEditor()) return false;
    }
    DataExchange exchange(DataExchange::Direction::Read);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

void DataForm::InitialiseOnce() {
    // The flag is set before the work starts, so a call made from within ShowData or OnInitDialog
    // returns at once. OnInitDialog finds the fields already filled.
    if (std::exchange(initialised_, true)) return;
    ShowData();
    OnInitDialog();
}

}  // namespace appframe
