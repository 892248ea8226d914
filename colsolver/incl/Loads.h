// The load table, and the routines that lay it on the column.
#pragma once

#include <span>

#include "colsolver/incl/arbr18.h"

namespace colsolver {

enum class LoadKind {
    Unknown,
    Vertical,     // "V ": unit weight, and a force at the start of each segment
    Horizontal,   // "H ": forces in x and y
    Moment,       // "M ": moments about x and y
    LineX,        // "LX": upper and lower value
    LineY,        // "LY"
    LineZ,        // "LZ"
    Temperature,  // "DT": differences across x and y
    ImposedX,     // "ZX": translation in x, rotation about x
    ImposedY,     // "ZY": translation in y, rotation about y
    Inclination,  // "V1": in x and y
    Bow           // "V2": amplitudes in x and y
};

struct Load {
    LoadKind kind = LoadKind::Unknown;
    int first = 0;  // index of a node or a segment
    int last = 0;
    double value1 = 0;  // with the factor of the stage
    double value2 = 0;

    bool Acts() const { return kind != LoadKind::Unknown && first <= last; }
    double ValueIn(Plane plane) const { return plane == Plane::X ? value1 : value2; }
};

Load LoadAt(const ColumnKernelBlock& block, int index, Stage stage);

// Length of the segments first to last.
double LengthOf(const WorkArea& work, int first, int last);

// Axial force at every point of the stage, from the head down, with the point table and resultCount. Beyond the first
// order it also leaves each sub-segment's mean force in the work area.
void norkra(ColumnKernelBlock& block, WorkArea& work);

struct ColumnOutcome {
    KernelError error = KernelError::None;  // SingularSegment or NotFinite
    bool unstable = false;
    bool momentsMoved = false;  // by more than 10 % since the last analysis
};

// Analyses one plane and writes its moments, shears and deflections at the points of the stage, and the moment along
// each sub-segment into the work area. The first analysis after the first order also writes the deflection that the
// pre-deformation alone amounts to.
ColumnOutcome schngr(ColumnKernelBlock& block, WorkArea& work, Plane plane);

// The deflection of the plane under a unit transverse line load over the whole column alone, with the axial forces
// and stiffnesses that the work area holds now: close to the shape of the plane's first buckling mode. Nothing when a
// segment's end relations are singular.
std::optional<FixedList<double, kMaxPoints>> DeflectionUnderUnitLoad(const ColumnKernelBlock& block,
                                                                     const WorkArea& work, Plane plane);

// Whether the plane's system, with the stiffnesses that the work area holds now, has only positive pivots.
bool IsStable(const ColumnKernelBlock& block, const WorkArea& work, Plane plane);

// Runs schngr for each plane and keeps the iteration's instability marks and convergence. Returns UnstableX or
// UnstableY (also when both are), an error of schngr, or None.
KernelError AnalysePlanes(ColumnKernelBlock& block, WorkArea& work);

inline bool IsInstability(KernelError error) {
    return error == KernelError::UnstableX || error == KernelError::UnstableY;
}

// Makes the pre-deformation affine to a deflection shape, scaled so that its largest resultant is the amplitude.
// A negative amplitude takes the shape as it is.
void ugwaus(double amplitude, std::span<const float> shapeX, std::span<const float> shapeY, WorkArea& work);
inline constexpr double kUnscaled = -1;

}  // namespace colsolver
