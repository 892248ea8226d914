#include "colsolver/incl/Loads.h"

#include <string_view>
#include <utility>

namespace colsolver {
namespace {

constexpr std::pair<std::string_view, LoadKind> kLoadCodes[] = {
    {"V ", LoadKind::Vertical},    {"H ", LoadKind::Horizontal}, {"M ", LoadKind::Moment},
    {"LX", LoadKind::LineX},       {"LY", LoadKind::LineY},      {"LZ", LoadKind::LineZ},
    {"DT", LoadKind::Temperature}, {"ZX", LoadKind::ImposedX},   {"ZY", LoadKind::ImposedY},
    {"V1", LoadKind::Inclination}, {"V2", LoadKind::Bow}};

LoadKind KindOfCode(std::string_view code) {
    for (const auto& [known, kind] : kLoadCodes) {
        if (code == known) return kind;
    }
    return LoadKind::Unknown;
}

}  // namespace

Load LoadAt(const ColumnKernelBlock& block, int index, Stage stage) {
    const double factor = stage == Stage::Creep ? block.loadFactor2[index] : block.loadFactor1[index];
    return {.kind = KindOfCode({block.loadCode[index], sizeof block.loadCode[index]}),
            .first = block.loadPosA[index] - 1,
            .last = block.loadPosB[index] - 1,
            .value1 = factor * block.loadValue1[index],
            .value2 = factor * block.loadValue2[index]};
}

double LengthOf(const WorkArea& work, int first, int last) {
    double length = 0;
    for (int i = first; i <= last; ++i) length += work.segments[i].length;
    return length;
}

}  // namespace colsolver
