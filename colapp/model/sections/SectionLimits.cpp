/*
 * Turns a limit above 0 into message text: 1e8 becomes 10⁸, while 2500000, no power of ten, keeps
 * its digits.
 */
#include "colapp/model/sections/SectionLimits.h"

#include "appframe/core/Format.h"

namespace colapp {

std::string LimitText(double limit) {
    constexpr double kLargestInDigits = 1e6;
    // Rounded because log10 may land just beside a whole number; pow then confirms the match.
    const int exponent = static_cast<int>(std::lround(std::log10(limit)));
    if (limit <= kLargestInDigits || std::pow(10.0, exponent) != limit) return appframe::Format("%.0f", limit);
    static constexpr const char* kRaised[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = "10";
    for (char digit : std::to_string(exponent)) text += kRaised[digit - '0'];
    return text;
}

}  // namespace colapp
