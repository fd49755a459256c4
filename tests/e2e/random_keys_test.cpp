// Any sequence of keys ends normally: no screen hangs, crashes or loses the
// way back to the selection menu, whatever the user presses.
#include <gtest/gtest.h>

#include <random>

#include "support/run_klemm.h"

namespace {

// Keys weighted towards what moves between screens and into fields.
const char* const kKeys[] = {
    "F1", "F2",    "F3",    "F4",    "F5",   "F7",        "F8",   "F9",   "F10", "S-F4", "S-F5", "S-F6", "ESC",  "ESC",
    "Q",  "ENTER", "ENTER", "SPACE", "BKSP", "KEY:0D:3D", "PGDN", "C-F4", "a",   "b",    "c",    "d",    "e",    "f",
    "W",  "X",     "1",     "2",     "0",    "5",         "9",    ".",    "-",   "x",    "12",   "0x1F", "1e39", "ä",
};

std::string random_script(unsigned seed, int length) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
    std::string script = "SPACE";
    for (int i = 0; i < length; ++i) script += std::string(" ") + kKeys[pick(rng)];
    return script;
}

TEST(RandomKeys, EveryRunEndsNormally) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::string script = random_script(seed, 150);
        const KlemmRun run = run_klemm(script);
        ASSERT_EQ(run.status, 0) << "seed " << seed << ": " << script << "\n" << run.err;
        ASSERT_FALSE(run.trace.empty());
        EXPECT_TRUE(run.trace.back() == "end keys" || run.trace.back() == "end exit") << "seed " << seed;
        EXPECT_TRUE(run.lines("calc refused").size() + run.lines("calc done").size() +
                        run.lines("calc stopped").size() >=
                    run.lines("calc detour").size())
            << "every detour ends in a result, seed " << seed;
    }
}

}  // namespace
