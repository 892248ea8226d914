#pragma once

#include <cmath>
#include <limits>

namespace colsolver {

// The value of a trial that lies beyond the root but has no number.
inline constexpr double kBeyondRoot = std::numeric_limits<double>::infinity();
// The value of a trial that ends the search.
inline constexpr double kTrialFailed = std::numeric_limits<double>::quiet_NaN();

struct RootBracket {
    double low;
    double high;
    double tolerance;   // of the value
    double resolution;  // of the argument
};

// Where a search starts. It leaves its last trial here, which is a good start for a neighbouring problem.
struct RootGuess {
    double argument;
    double slope;
};

enum class RootOutcome { Found, BracketClosed, Failed };

// The root of a rising function by secant steps, bisecting whenever they leave the bracket or make too little
// progress. The function was last called at the argument left in the guess.
template <class Function>
RootOutcome FindRoot(Function function, RootBracket bracket, RootGuess& guess) {
    constexpr int kMaxTrials = 150;
    double lastArgument = 0;
    double lastValue = kBeyondRoot;
    double valueBeforeLast = kBeyondRoot;
    for (int trial = 0; trial < kMaxTrials; ++trial) {
        const double argument = guess.argument;
        const double value = function(argument);
        if (std::isnan(value)) return RootOutcome::Failed;
        if (std::abs(value) <= bracket.tolerance) return RootOutcome::Found;
        (value < 0 ? bracket.low : bracket.high) = argument;
        if (bracket.high - bracket.low <= bracket.resolution) return RootOutcome::BracketClosed;

        const double secant = (value - lastValue) / (argument - lastArgument);
        if (std::isfinite(secant) && secant > 0) guess.slope = secant;
        const double next = argument - value / guess.slope;
        const bool progresses = std::abs(value) <= std::abs(valueBeforeLast) / 2;
        const bool inside = next > bracket.low && next < bracket.high;
        guess.argument = progresses && inside ? next : (bracket.low + bracket.high) / 2;

        valueBeforeLast = lastValue;
        lastValue = value;
        lastArgument = argument;
    }
    return RootOutcome::Failed;
}

}  // namespace colsolver
