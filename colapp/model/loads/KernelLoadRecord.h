#pragma once

#include <string_view>

struct ColumnKernelBlock;

namespace colapp {

// One entry of the kernel's load table. The positions are nodes or segments, depending on the code.
struct KernelLoadRecord {
    std::string_view code;  // two characters
    int posA = 0;
    int posB = 0;
    float value1 = 0;
    float value2 = 0;
    float factor = 1;
    float creepFactor = 0;
};

// Writes the record behind the block's loadCount and counts it. False, with nothing written, when the table is full.
[[nodiscard]] bool AppendLoadRecord(ColumnKernelBlock& block, const KernelLoadRecord& record);

}  // namespace colapp
