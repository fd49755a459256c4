// Drawing the selection menu, and a headless run through many menu redraws.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/main_program.h"
#include "frame/selection_menu.h"
#include "platform/bgi.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

void BM_DrawSelectionMenu(benchmark::State& state) {
    platform::HeadlessFrontend frontend({});
    platform::Trace trace;
    platform::Printer printer("/dev/null");
    platform::Platform machine(frontend, trace, printer);
    platform::bind_platform(&machine);
    for (auto _ : state) {
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        draw_selection_menu();
        benchmark::DoNotOptimize(getpixel(110, 65));
    }
    platform::bind_platform(nullptr);
}
BENCHMARK(BM_DrawSelectionMenu);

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
