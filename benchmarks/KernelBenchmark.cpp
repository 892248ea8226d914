// The kernel is called once for every variant of every combination.
// Aims: a cantilever of five divisions in 2 ms in one plane and 15 ms in skew bending; the largest column in 1 s.
#include <benchmark/benchmark.h>

#include "tests/support/kernel/KernelColumn.h"

namespace {

using testsupport::KernelColumn;

void Run(benchmark::State& state, const KernelColumn& column) {
    for ([[maybe_unused]] auto _ : state) {
        ColumnKernelBlock block = column.block;
        entry1(&block);
        if (block.errorCode != 0) return state.SkipWithError("the column was refused");
    }
}

KernelColumn Cantilever(KernelColumn column, char plane, int segments, int divisions) {
    for (int i = 0; i < segments; ++i) column.Segment(4.0f / segments, divisions);
    return column.Cantilever().Plane(plane).Imperfection(0.02f).HeadLoad("V ", 0, 1000).HeadLoad("H ", 50, 20);
}

KernelColumn Square() { return KernelColumn().Rectangle(0.4f, 0.4f); }

void OnePlane(benchmark::State& state) { Run(state, Cantilever(Square(), 'X', 1, 5)); }
void SkewBending(benchmark::State& state) { Run(state, Cantilever(Square(), 'S', 1, 5)); }
void CircleInSkewBending(benchmark::State& state) { Run(state, Cantilever(KernelColumn().Circle(0.25f), 'S', 1, 5)); }

void SegmentsOfEightDivisions(benchmark::State& state) {
    Run(state, Cantilever(Square(), 'S', static_cast<int>(state.range(0)), 8));
    state.SetComplexityN(9 * state.range(0));
}

BENCHMARK(OnePlane)->Unit(benchmark::kMillisecond);
BENCHMARK(SkewBending)->Unit(benchmark::kMillisecond);
BENCHMARK(CircleInSkewBending)->Unit(benchmark::kMillisecond);
BENCHMARK(SegmentsOfEightDivisions)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
