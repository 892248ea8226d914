#pragma once

#include <cmath>
#include <exception>

namespace biaxdesign {

struct NoConvergence : std::exception {};

// Finds where a continuous function changes from negative to positive: secant steps inside a shrinking bracket, and
// bisection where they make no headway. Each search starts from the root and slope of the one before, so a series of
// similar functions costs few evaluations.
class RootSearch {
public:
    RootSearch(double guess, double slope) : root_(guess), slope_(slope) {}

    // Ends when |f| is within `tolerance` or the bracket has closed. The ends are never evaluated; without a change of
    // sign the search closes in on one of them. The last call of f is the one at the returned root.
    template <class Function>
    double Find(Function f, double low, double high, double tolerance) {
        const double resolution = kResolution * (high - low);
        double x = low < root_ && root_ < high ? root_ : (low + high) / 2;
        double previousX = 0;
        double previousValue = 0;
        double lastStep = high - low;
        double stepBeforeLast = lastStep;
        for (int count = 0; count < kMostSteps; ++count) {
            const double value = f(x);
            if (!std::isfinite(value)) break;
            (value < 0 ? low : high) = x;
            const double middle = (low + high) / 2;
            if (std::abs(value) <= tolerance || high - low <= resolution || middle == low || middle == high) {
                return root_ = x;
            }

            const double slope = count == 0 ? slope_ : (value - previousValue) / (x - previousX);
            double next = middle;
            if (slope > 0 && count < kMostSecantSteps) {
                slope_ = slope;
                const double secant = x - value / slope;
                if (low < secant && secant < high && std::abs(secant - x) < stepBeforeLast / 2) next = secant;
            }
            stepBeforeLast = lastStep;
            lastStep = std::abs(next - x);
            previousX = x;
            previousValue = value;
            x = next;
        }
        throw NoConvergence();
    }

private:
    static constexpr double kResolution = 1e-15;
    static constexpr int kMostSecantSteps = 40;
    static constexpr int kMostSteps = 100;  // leaves enough bisections to reach the resolution

    double root_;
    double slope_;
};

}  // namespace biaxdesign
