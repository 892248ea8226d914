/*
 * Fills printf-like patterns with typed arguments and reads decimal numbers with a comma or a
 * point. Formatter consumes the pattern and the arguments from the front, so the order of its
 * calls has to follow the order of the pattern. Each value becomes plain digits or text first and
 * receives its sign and padding afterwards. A pattern that asks for an argument of another type,
 * or for more than there are, ends in a logic_error.
 */
#include "appframe/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "appframe/core/Characters.h"

namespace appframe {

namespace {

struct Conversion {
    std::string_view flags;
    // Negative when a '*' took a negative argument, which means left-aligned.
    int width = 0;
    int precision = -1;  // negative: none given
    char kind = 0;

    bool Has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

std::string RealDigits(double value, std::chars_format style, int precision) {
    constexpr int kDefaultPrecision = 6;
    constexpr int kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 8;
    if (precision < 0) precision = kDefaultPrecision;
    // Room for the longest fixed notation: a sign, 309 digits, the point and the decimals, which
    // is 311 + precision of the 316 + precision characters here.
    std::string digits(kLongestWholePart + precision, '\0');
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, style, precision);
    // to_chars writes no terminating zero; only its end pointer tells the length.
    return {digits.data(), result.ptr};
}

std::string WholeDigits(long long value, int leastDigits) {
    // As in printf, zero with an explicit precision of 0 has no digits.
    if (value == 0 && leastDigits == 0) return {};
    std::string digits = std::to_string(value);
    const int sign = value < 0 ? 1 : 0;
    // The sign does not count as a digit: -5 with 3 digits lacks 3 + 1 - 2 = 2 zeros and becomes
    // -005. Without a precision, leastDigits is -1 and nothing is inserted.
    digits.insert(sign, std::max(0, leastDigits + sign - static_cast<int>(digits.size())), '0');
    return digits;
}

std::size_t Shortfall(std::string_view text, const Conversion& conversion) {
    // Counts characters, not bytes, so "ä" in a width of 3 gets two blanks.
    return std::max(0, std::abs(conversion.width) - static_cast<int>(CharacterCount(text)));
}

bool IsLeftAligned(const Conversion& conversion) { return conversion.Has('-') || conversion.width < 0; }

std::string Padded(std::string text, const Conversion& conversion) {
    text.insert(IsLeftAligned(conversion) ? text.size() : 0, Shortfall(text, conversion), ' ');
    return text;
}

// As in printf, zeros never pad an integer of a given precision, nor infinity or NaN.
std::string SignedAndPadded(std::string number, const Conversion& conversion, bool padsWithZeros) {
    if (!number.starts_with('-') && (conversion.Has('+') || conversion.Has(' '))) {
        number.insert(0, 1, conversion.Has('+') ? '+' : ' ');
    }
    if (padsWithZeros && conversion.Has('0') && !IsLeftAligned(conversion)) {
        // Zeros go between sign and digits: "+5" in a width of 5 becomes "+0005", and Padded then
        // has nothing to add. There is a digit to find, as WholeDigits gives an empty text only
        // for a given precision, which rules out zeros.
        number.insert(number.find_first_not_of("+- "), Shortfall(number, conversion), '0');
    }
    return Padded(std::move(number), conversion);
}

class Formatter {
public:
    Formatter(std::string_view pattern, std::span<const FormatArgument> arguments)
        : pattern_(pattern), rest_(pattern), arguments_(arguments) {}

    std::string Run() {
        std::string result;
        for (;;) {
            // Without another '%', find gives npos, and Take hands over the whole rest.
            result += Take(rest_.find('%'));
            if (!Skip('%')) return result;
            result += Convert(TakeConversion());
        }
    }

private:
    std::string_view Take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view TakeAllOf(std::string_view characters) { return Take(rest_.find_first_not_of(characters)); }

    // Take runs only after a match, so its result is not empty; it is called to consume the
    // character.
    bool Skip(char character) { return rest_.starts_with(character) && !Take(1).empty(); }

    int TakeSize() {
        // Takes its argument before the value to be converted, as the pattern is read from left to
        // right.
        if (Skip('*')) return static_cast<int>(NextArgument<long long>());
        int size = 0;
        for (const char digit : TakeAllOf("0123456789")) size = 10 * size + (digit - '0');
        return size;
    }

    Conversion TakeConversion() {
        Conversion conversion;
        // Taken before the width, so that the first 0 of "%05d" is a flag and the 5 the width.
        conversion.flags = TakeAllOf("-+ 0");
        conversion.width = TakeSize();
        // A point without digits means a precision of 0, which is what TakeSize gives then.
        if (Skip('.')) conversion.precision = TakeSize();
        // Length modifiers carry no information here, since each argument knows its own type.
        TakeAllOf("hlz");
        if (rest_.empty()) Fail();
        conversion.kind = Take(1).front();
        return conversion;
    }

    std::string Convert(const Conversion& conversion) {
        switch (conversion.kind) {
            case '%': return "%";
            case 'd':
            case 'i':
            case 'u': {
                const std::string digits = WholeDigits(NextArgument<long long>(), conversion.precision);
                return SignedAndPadded(digits, conversion, conversion.precision < 0);
            }
            case 'f': return ConvertReal(std::chars_format::fixed, conversion);
            case 'e': return ConvertReal(std::chars_format::scientific, conversion);
            case 'g': return ConvertReal(std::chars_format::general, conversion);
            case 'c': return Padded(std::string(1, static_cast<char>(NextArgument<long long>())), conversion);
            case 's': {
                const auto text = NextArgument<std::string_view>();
                // The size in bytes is at least the number of characters, so it cuts nothing off.
                return Padded(FirstCharacters(text, conversion.precision < 0 ? text.size() : conversion.precision),
                              conversion);
            }
            default: Fail();
        }
    }

    std::string ConvertReal(std::chars_format style, const Conversion& conversion) {
        const double value =
            NextIs<long long>() ? static_cast<double>(NextArgument<long long>()) : NextArgument<double>();
        return SignedAndPadded(RealDigits(value, style, conversion.precision), conversion, std::isfinite(value));
    }

    template <class Type>
    bool NextIs() const {
        return !arguments_.empty() && std::holds_alternative<Type>(arguments_.front().value);
    }

    template <class Type>
    Type NextArgument() {
        if (!NextIs<Type>()) Fail();
        const Type value = std::get<Type>(arguments_.front().value);
        // Consumed only after the type has matched.
        arguments_ = arguments_.subspan(1);
        return value;
    }

    // Quotes the whole pattern, which is why pattern_ is kept beside the shrinking rest_. Being
    // noreturn, it may end Convert without a value.
    [[noreturn]] void Fail() const {
        throw std::logic_error("Die Angaben passen nicht zum Text „" + std::string(pattern_) + "“.");
    }

    std::string_view pattern_;
    std::string_view rest_;
    std::span<const FormatArgument> arguments_;
};

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    return Formatter(pattern, arguments).Run();
}

DecimalReading ReadDecimal(std::string_view text) {
    std::string number(Trimmed(text));
    std::ranges::replace(number, ',', '.');
    // from_chars accepts no plus sign. "+-5" keeps its own and so fails instead of being read as
    // -5.
    if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);

    double value = 0;
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, value);
    // The number must fill the whole text: "1.234,5" has become "1.234.5", stops at the second
    // point and gives no value.
    if (result.ptr != end) return {};
    if (result.ec == std::errc::result_out_of_range) return {.outOfRange = true};
    // An empty text gets past the test of the end pointer and is refused here by the error code.
    // from_chars also reads "inf" and "nan", which are not wanted as values.
    if (result.ec != std::errc{} || !std::isfinite(value)) return {};
    return {.value = value};
}

// Here a number out of range looks the same as no number; ReadDecimal tells them apart.
std::optional<double> ParseDecimal(std::string_view text) { return ReadDecimal(text).value; }

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A character that is not blank exists by now, so the search from the end succeeds.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace appframe
