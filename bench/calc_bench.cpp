// The clamp calculation.
#include <benchmark/benchmark.h>

#include "calc/berechnung.h"
#include "calc/sizing.h"
#include "record/record.h"
#include "support/reference_cases.h"

namespace {

void BM_Calculation(benchmark::State& state) {
    const InputRecord in = reference_case();
    ResultRecord out;
    for (auto _ : state) {
        calculate_clamp1(in, out);
        calculate_clamps2to5(in, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_Calculation);

// A case's sizing runs the calculation once at the entered torque and again
// at each answer: a batch of cases pays this per case.
void BM_Sizing(benchmark::State& state) {
    const InputRecord in = reference_case();
    for (auto _ : state) benchmark::DoNotOptimize(size_clamps(in, {300.0, 1.5}));
}
BENCHMARK(BM_Sizing);

}  // namespace
