#pragma once

namespace colapp::section {

// The sections of the printed calculation, in their order. The numbers are stored.
enum Number : int {
    kPositionText = 0,
    kInputHeading = 1,
    kMaterials = 2,
    kOptions = 3,
    kCrossSectionsText = 4,
    kCrossSectionsDrawing = 5,
    kGeometryText = 6,
    kGeometryDrawing = 7,
    kSupportsText = 8,
    kSystemSketch = 9,
    kLoadsText = 10,
    kLoadsDrawing = 11,
    kResultsHeading = 12,
    kCombinations = 13,
    kForcesI = 14,
    kForcesII = 15,
    kN = 16,
    kMx = 17,
    kMy = 18,
    kQx = 19,
    kQy = 20,
    kDeflectionsI = 21,  // model column: the eccentricities
    kDeflectionsII = 22,
    kCreepDeflections = 23,
    kWx = 24,  // model column: eo
    kWy = 25,
    kWvx = 26,  // model column: e2
    kWvy = 27,
    kWkx = 28,
    kWky = 29,
    kDesignI = 30,   // model column: the characteristic values
    kDesignII = 31,  // model column: the design
    kReinforcement = 32,

    kCount = 33,
    kFirstResult = kCombinations,
};

}  // namespace colapp::section
