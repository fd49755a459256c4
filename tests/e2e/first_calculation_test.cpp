// The README's first calculation: its key script, run as a user would, ends
// on the comparison screen pictured beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/file_bytes.h"
#include "support/run_klemm.h"

namespace {

TEST(FirstCalculation, TheDocumentedWalkEndsOnTheComparisonScreen) {
    const std::string keys = file_bytes(KLEMM_SOURCE_DIR "/docs/first-calculation.keys");
    ASSERT_FALSE(keys.empty()) << "docs/first-calculation.keys";
    const KlemmRun run = run_klemm_snapped(keys);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_GE(run.trace.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(run.trace.end() - 3, run.trace.end()),
              (std::vector<std::string>{"calc done", "screen KLEMM12", "end keys"}))
        << "every value typed, the calculation complete, the comparison shown";
    EXPECT_EQ(run.lines("calc ").size(), 1u) << "no detour through data entry";

    const Picture shown = read_png(run.snap(run.snapshot_count()));
    const Picture pictured = read_png(KLEMM_SOURCE_DIR "/docs/comparison.png");
    EXPECT_EQ(shown.width, pictured.width);
    EXPECT_EQ(shown.height, pictured.height);
    EXPECT_TRUE(shown.pixels == pictured.pixels) << "docs/comparison.png is not what the script shows";
}

}  // namespace
