// The clamp calculation and the drawing of both result screens.
#include <benchmark/benchmark.h>

#include "calc/berechnung.h"
#include "calc/klemm1.h"
#include "calc/klemm12.h"
#include "input/record.h"
#include "platform/bgi.h"
#include "platform/headless.h"
#include "platform/platform.h"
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

// A result screen drawn from scratch on a headless machine.
template <void (*Draw)()>
void BM_DrawResultScreen(benchmark::State& state) {
    platform::HeadlessFrontend frontend({});
    platform::Trace trace;
    platform::Printer printer("/dev/null");
    platform::Platform machine(frontend, trace, printer);
    platform::bind_platform(&machine);
    input = reference_case();
    calculate_clamp1(input, result);
    calculate_clamps2to5(input, result);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    for (auto _ : state) {
        Draw();
        benchmark::DoNotOptimize(getpixel(347, 215));
    }
    input = {};
    result = {};
    platform::bind_platform(nullptr);
}
BENCHMARK(BM_DrawResultScreen<draw_klemm1>)->Name("BM_DrawKlemm1");
BENCHMARK(BM_DrawResultScreen<draw_klemm12>)->Name("BM_DrawKlemm12");

}  // namespace
