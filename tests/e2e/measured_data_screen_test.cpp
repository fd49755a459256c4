// The measured-data screen in the running program: reached with F4 from the
// menu and the other screens, F4 there opens data entry, any other key ends
// at the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measure/messdaten.h"
#include "platform/bgi.h"
#include "support/run_klemm.h"
#include "support/saved_globals.h"
#include "support/test_machine.h"

namespace {

TEST(MeasuredDataScreen, ReachedWithF4AndLeftByItsKeys) {
    const KlemmRun run = run_klemm_snapped("SPACE F4 F4 F10 F5 F4 F7 F4 ESC ESC ESC");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines("screen"),
              (std::vector<std::string>{"screen TITLE", "screen MENU", "screen MESSDATEN", "screen KOPFDATEN",
                                        "screen MENU", "screen KRAEFTE", "screen MESSDATEN", "screen HILFE",
                                        "screen MESSDATEN", "screen MENU", "screen EXIT"}));

    // Snapshot 3 is taken before the key read by the screen from the menu.
    SavedGlobals saved;
    input = InputRecord{};
    std::vector<uint8_t> drawn;
    {
        TestMachine m;
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        draw_messdaten();
        const auto& px = m.machine.display().graphics.pixels;
        drawn.assign(px.begin(), px.end());
    }
    EXPECT_EQ(read_png(run.snap(3)).pixels, drawn);
    EXPECT_EQ(read_png(run.snap(7)).pixels, drawn) << "the same from the forces screen";
}

}  // namespace
