// A headless run through many menu redraws.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/main_program.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// A whole run: title, then the menu redrawn for every key, then the exit.
void BM_HeadlessMenuRedraws(benchmark::State& state) {
    const int redraws = static_cast<int>(state.range(0));
    std::vector<platform::KeyEvent> keys = {{0x39, 0x20}};
    for (int i = 0; i < redraws; ++i) keys.push_back({0x3B, 0});
    keys.push_back({0x01, 0x1B});
    keys.push_back({0x01, 0x1B});
    for (auto _ : state) {
        platform::HeadlessFrontend frontend(keys);
        platform::Trace trace;
        platform::Printer printer("/dev/null");
        platform::Platform machine(frontend, trace, printer);
        platform::bind_platform(&machine);
        MAIN();
        platform::bind_platform(nullptr);
    }
    state.SetItemsProcessed(state.iterations() * redraws);
}
BENCHMARK(BM_HeadlessMenuRedraws)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
