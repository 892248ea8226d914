#pragma once

// Numbers to text and back, the same in every locale.

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "appframe/core/Texts.h"

namespace appframe {

struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<long long>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<long long, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// printf with a decimal point in every locale: the conversions d i u c f e g s, the flags - + 0 and blank, width and
// precision (also as *). Widths count characters. An integer may stand for f, e and g; surplus arguments are ignored.
// A missing or unsuitable argument is a fault of the program and throws std::logic_error.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

// The same with a text of the resource chain as the pattern.
template <class... Arguments>
std::string Format(TextId pattern, const Arguments&... arguments) {
    return Format(LoadText(pattern), arguments...);
}

// What a text holds that is meant as a number: one written with a decimal point or comma, and nothing but blanks
// around it.
struct DecimalReading {
    std::optional<double> value;  // finite
    bool outOfRange = false;      // written as a number, but one too large or too small for a double to hold
};

DecimalReading ReadDecimal(std::string_view text);

// The finite number alone.
std::optional<double> ParseDecimal(std::string_view text);

// The text without blanks, tabs and line ends at either end.
std::string_view Trimmed(std::string_view text);

}  // namespace appframe
