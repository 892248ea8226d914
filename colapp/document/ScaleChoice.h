// The scales at which a column and its results fit the page, each from a table of round values.
#pragma once

#include <optional>
#include <vector>

#include "colapp/model/ZPLRDoc.h"

namespace colapp {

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
