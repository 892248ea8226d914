/*
 * Appends a load to the kernel's table, which is a set of parallel arrays: the same index in each
 * of them makes up one record.
 */
#include "colapp/model/loads/KernelLoadRecord.h"

#include "colsolver/incl/ColumnKernelBlock.h"

namespace colapp {

bool AppendLoadRecord(ColumnKernelBlock& block, const KernelLoadRecord& record) {
    if (block.loadCount >= colsolver::kMaxLoads) return false;
    const int index = block.loadCount++;
    // copy adds no terminator and writes no more than the field holds.
    record.code.copy(block.loadCode[index], sizeof block.loadCode[index]);
    block.loadPosA[index] = static_cast<std::int16_t>(record.posA);
    block.loadPosB[index] = static_cast<std::int16_t>(record.posB);
    block.loadValue1[index] = record.value1;
    block.loadValue2[index] = record.value2;
    block.loadFactor1[index] = record.factor;
    block.loadFactor2[index] = record.creepFactor;
    return true;
}

}  // namespace colapp
