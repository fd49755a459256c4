// The first-peak evaluation: one table of measured series and the peaks,
// positions and largest peak they give.
#include "measure/anpassungmd.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Runs ANPASSUNGMD on one record per table row and compares each clamp's peak and position and the
// largest peak. A series peaks at its first scanned value that nothing in the look-ahead behind it
// exceeds, and ZAHL1 bounds the scan for all five clamps.
struct Case {
    const char* what;
    int16_t zahl1;
    std::vector<float> series[5];  // elements 1 on of KL1 to KL5
    // A series left at zeros peaks at once, which gives peak 0 at position 1; peak 0 at position 0
    // means that the scan found none.
    float peak[5];
    int position[5];  // 0: no peak found
    double vergleich1;
};

// clang-format off
const Case kCases[] = {
    {"a peak inside the series", 5, {{5, 8, 12, 11, 9}}, {12, 0, 0, 0, 0}, {3, 1, 1, 1, 1}, 12},
    {"a rising series peaks at its last value", 4, {{1, 2, 3, 4}}, {4, 0, 0, 0, 0}, {4, 1, 1, 1, 1}, 4},
    {"equal values are no greater", 3, {{10, 10, 10}}, {10, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, 10},
    {"a short dip", 3, {{10, 9, 11}}, {11, 0, 0, 0, 0}, {3, 1, 1, 1, 1}, 11},
    {"the largest of five peaks", 3,
     {{12, 5, 1}, {30.5f, 7, 2}, {7}, {}, {}}, {12, 30.5f, 7, 0, 0}, {1, 1, 1, 1, 1}, 30.5},
    {"the scan ends at ZAHL1 for every clamp", 5,
     {{9, 8, 7, 6, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {9, 0, 0, 0, 0}, {1, 0, 1, 1, 1}, 9},
    {"no values at all: no position is scanned", 0, {}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0},
    {"the look-ahead reaches element 14", 10,
     {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 99}}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, 0},
    {"but not element 15", 10,
     {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 99}}, {10, 0, 0, 0, 0}, {10, 1, 1, 1, 1}, 10},
    {"negative values are exceeded by the zeros behind them", 2,
     {{-5, -7}, {-1, -2}}, {0, 0, 0, 0, 0}, {0, 0, 1, 1, 1}, 0},
};
// clang-format on

TEST(Anpassungmd, FirstPeaksAndTheLargest) {
    for (const Case& c : kCases) {
        // A new record for each case keeps zeros behind the filled elements, and the look-ahead
        // reads them: with ZAHL1 at 2, the series -5, -7 has no peak because the zeros after it
        // are greater.
        InputRecord in;
        in.ZAHL1 = c.zahl1;
        float* const series[5] = {in.KL1, in.KL2, in.KL3, in.KL4, in.KL5};
        for (int k = 0; k < 5; ++k)
            for (size_t i = 0; i < c.series[k].size(); ++i) series[k][i + 1] = c.series[k][i];
        const FirstPeaks got = ANPASSUNGMD(in);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(got.peak[k], c.peak[k]) << c.what << ", clamp " << k + 1;
            EXPECT_EQ(got.position[k], c.position[k]) << c.what << ", clamp " << k + 1;
        }
        EXPECT_EQ(got.VERGLEICH1, c.vergleich1) << c.what;
    }
}

}  // namespace
