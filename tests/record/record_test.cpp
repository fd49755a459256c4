// The records start zeroed, their texts empty.
#include "record/record.h"

#include <gtest/gtest.h>

#include "record/results.h"

namespace {

TEST(InputRecord, StartsZeroedAndEmpty) {
    const InputRecord r;
    EXPECT_EQ(r.DKGEW, 0);
    EXPECT_EQ(r.DREHMS, 0.0f);
    EXPECT_STREQ(r.WEMAT, "");
    EXPECT_STREQ(r.KLM25, "");
    EXPECT_STREQ(r.DATEINAME, "");
    for (float v : r.MOM) EXPECT_EQ(v, 0.0f);
    for (float v : r.KL5) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(sizeof r.KOMMENTAR, 30u);
    EXPECT_EQ(sizeof r.KLM25, 20u);
    const ResultRecord res;
    EXPECT_EQ(res.FSCHRAUB, 0.0f);
    EXPECT_EQ(res.PRES5, 0.0);
}

}  // namespace
