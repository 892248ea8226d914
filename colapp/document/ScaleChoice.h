// The scales at which a column and its results fit the page, each from a table of round values.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "colapp/model/ZPLRDoc.h"

namespace colapp {

inline constexpr std::array kDrawingScaleTable{0.1,    0.125,  0.25,   0.33,   0.5,    0.75,   1.0,     1.25,
                                               2.5,    3.33,   5.0,    7.5,    10.0,   12.5,   25.0,    33.3,
                                               50.0,   75.0,   100.0,  125.0,  250.0,  333.0,  500.0,   750.0,
                                               1000.0, 1250.0, 2500.0, 3333.0, 5000.0, 7500.0, 10000.0, 50000.0};

inline constexpr std::array kResultScaleTable{0.001,  0.00125, 0.0025, 0.0033, 0.005,  0.0075, 0.01,    0.0125, 0.025,
                                              0.033,  0.05,    0.075,  0.1,    0.125,  0.25,   0.33,    0.5,    0.75,
                                              1.0,    1.25,    2.5,    3.33,   5.0,    7.5,    10.0,    12.5,   25.0,
                                              33.3,   50.0,    75.0,   100.0,  125.0,  250.0,  333.0,   500.0,  750.0,
                                              1000.0, 1250.0,  2500.0, 3333.0, 5000.0, 7500.0, 10000.0, 50000.0};

// The s of 1 : s: the first round scale above `least`, or the largest one.
double ChooseDrawingScale(double least);
// For the length of a column of at least one segment. The more segments it has, the more paper it gets.
double ChooseColumnScale(const ZPLR_Geometrie& geometry);
// Nothing for a model column without a section.
std::optional<double> ChooseCrossSectionScale(const ZPLRDoc& document);

// Paper centimetres per unit of the result, such that the largest value is drawn a little over 3 cm long.
double ChooseResultScale(double largestMagnitude);

// Diagrams that are compared with each other, and so share their value scale.
struct DiagramGroup {
    std::vector<int> sections;
    double largestMagnitude = 0;
};
std::vector<DiagramGroup> GroupDiagrams(const ZPLRDoc& document);

}  // namespace colapp
