// The clamp calculation.
#include <benchmark/benchmark.h>

#include "calc/berechnung.h"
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

}  // namespace
