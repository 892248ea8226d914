// The columns of examples/Beispielprojekt. colapp-examples writes their files.
#pragma once

#include <array>

#include "colapp/model/ZPLRDoc.h"

namespace testsupport {

// A cantilever of 5 m by the model-column method, small enough to be checked by hand.
void EnterKragstuetze(colapp::ZPLRDoc& document);
// The stepped column of a hall with a crane, by the general method.
void EnterHallenstuetze(colapp::ZPLRDoc& document);
// A circular model column that the adjoining beams and columns restrain.
void EnterRundstuetze(colapp::ZPLRDoc& document);

struct ExampleColumn {
    const char* fileName;
    void (*enter)(colapp::ZPLRDoc&);
};

inline constexpr std::array<ExampleColumn, 3> kExampleColumns{{{"Kragstuetze.stu", EnterKragstuetze},
                                                               {"Hallenstuetze.stu", EnterHallenstuetze},
                                                               {"Rundstuetze.stu", EnterRundstuetze}}};

}  // namespace testsupport
