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

// An inclination or a bow is the column's own shape, which the sustained loads find there whole, as they do the
// imperfection: the creep run takes it with the factor of the second order, so that the pre-deformation it leaves holds
// all of it. Taken with its creep factor, it counted with that factor in the second order too: a cantilever under an
// inclination of 1/200 and a creep factor of 0.5 got 23 % less moment with a creep coefficient of 0.01 than without.
Load LoadAt(const ColumnKernelBlock& block, int index, Stage stage) {
    const LoadKind kind = KindOfCode({block.loadCode[index], sizeof block.loadCode[index]});
    const bool shape = kind == LoadKind::Inclination || kind == LoadKind::Bow;
    const double factor = stage == Stage::Creep && !shape ? block.loadFactor2[index] : block.loadFactor1[index];
    return {.kind = kind,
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
