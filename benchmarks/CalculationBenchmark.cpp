// Whole calculations in skew bending, by the number of combinations. The aims for ten are 0.5 s for the model column
// and 1.5 s for the general method, and a time linear in their number.
#include <benchmark/benchmark.h>

#include "colapp/calculation/Calculation.h"
#include "tests/support/column/ColumnBuilder.h"

using namespace colapp;
using namespace testsupport;

namespace {

using enum LoadKind;

// One permanent and three variable actions give 26 combinations, of which the benchmark's argument selects the last.
void TimeCalculation(benchmark::State& state, ZPLRDoc& document, ColumnBuilder column) {
    column.Permanent().Load(VertikalLast, {1000}).Load(HorizontalLast, {8, 10});
    column.Variable("Nutzlast").Load(VertikalLast, {300});
    column.Variable("Wind").Load(HorizontalLast, {10, 6});
    column.Variable("Schnee").Load(VertikalLast, {100}).Finish();
    ZPLR_Combination& combinations = document.GetCombination();
    for (int i = 0; i < combinations.GetCaseCount() - state.range(0); ++i) combinations.SetSelected(i, false);

    for ([[maybe_unused]] auto _ : state) {
        if (Calculate(document) != RunEnd::Succeeded) state.SkipWithError("the calculation failed");
    }
    state.SetComplexityN(state.range(0));
}

void ModelColumn(benchmark::State& state) {
    ZPLRDoc document;
    TimeCalculation(state, document, ColumnBuilder::ModelColumn(document, 4, EndConditionType::KonFrei));
}

void ThreeSegments(benchmark::State& state) {
    ZPLRDoc document;
    TimeCalculation(state, document,
                    ColumnBuilder::General(document, SupportScheme::FreeFixed)
                        .Segment(2, 5, Rectangle(0.4f, 0.4f))
                        .Segment(2, 5, Rectangle(0.4f, 0.5f))
                        .Segment(1, 5, Rectangle(0.5f, 0.5f)));
}

BENCHMARK(ModelColumn)->Arg(5)->Arg(10)->Arg(20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(ThreeSegments)->Arg(5)->Arg(10)->Arg(20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
