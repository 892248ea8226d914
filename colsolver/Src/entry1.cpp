/*
 * Stores plrtue's result in the block's errorCode and returns 1 regardless.
 */
#include "colsolver/incl/arbr18.h"

extern "C" int entry1(ColumnKernelBlock* block) {
    block->errorCode = static_cast<std::int16_t>(colsolver::plrtue(*block));
    return 1;
}
