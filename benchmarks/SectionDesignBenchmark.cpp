// One design under biaxial bending. The aim is 0.2 ms.
#include <benchmark/benchmark.h>

#include "tests/biaxdesign/DesignCase.h"

namespace {

void BiaxialDesign(benchmark::State& state, const DesignCase& section) {
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(section.Design({-1000, 100, 200}));
}

BENCHMARK_CAPTURE(BiaxialDesign, Rectangle, DesignCase::Rectangle(0.3f, 0.5f))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BiaxialDesign, Circle, DesignCase::Circle(0.4f, 0.15f))->Unit(benchmark::kMillisecond);

}  // namespace
