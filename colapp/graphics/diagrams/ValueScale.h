#pragma once

#include <string_view>

#include "colapp/graphics/diagrams/Diagram.h"

namespace colapp {

// The details in which the plotters' value scales differ. Lengths are millimetres of paper.
struct ScaleStyle {
    // Only negative values, with ticks.
    double negativeAxisOverhang = 2;
    std::string_view negativeWholeNumber = "%.0f";
    // Only negative values, without ticks.
    double shallowExtremeMark = 3;
    std::string_view shallowZero = "0";
    bool shallowExtremeAtZeroLine = false;  // its label starts no lower than the column
    // Only positive values, with ticks.
    std::string_view positiveZero = "0";
    bool labelsTicksNearExtreme = false;
    bool zeroKeepsFullLine = true;  // false lets the next label come as close as it can without touching
    // Values of both signs.
    bool ticksAtLeastSpacing = false;  // a step of exactly 4 mm gets ticks, but still no labels on them
};

// Draws the two value axes with ticks in steps of 1, 2 or 5, and labels the ticks, zero and the extremes from the
// bottom up; a label that would touch the one below it moves up. Not for the zero case.
ScaleBounds DrawValueScale(Diagram& diagram, const ScaleStyle& style);

}  // namespace colapp
