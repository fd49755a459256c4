// The input record starts zeroed, and its display texts keep to their capacity.
#include "record/record.h"
#include "calc/input_texts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "record/results.h"

namespace {

// Checks that a default-built record and result read as zeros and empty strings, that two text
// arrays keep their sizes, and that format_input_texts turns a record's numbers into padded
// display strings.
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

TEST(InputTexts, UseTheirConversions) {
    InputRecord r;
    r.DKGEW = 5;
    r.DWELLE = 40;
    r.WELMODUL = 210000;
    r.MY = 0.15f;
    r.DREHMS = 50;
    const InputTexts t = format_input_texts(r);
    // The whole number is filled to two digits, then padded to six columns: 5 gives 05 behind four
    // spaces.
    EXPECT_STREQ(t.DDKGEW, "    05");
    EXPECT_STREQ(t.WEDWELLE, " 40.00");
    EXPECT_STREQ(t.WEWELMODUL, " 210000");
    EXPECT_STREQ(t.MMY, "  0.15");
    EXPECT_STREQ(t.DDREHMS, " 50.00");
}

// Cut to the field, 3e38 would read as 300000000.
TEST(InputTexts, HugeValuesAreShownShortNotCut) {
    InputRecord r;
    r.DWELLE = 3e38f;
    // The sign makes this the longer of the two texts: nine characters, ten with the terminating
    // null.
    r.DREHMS = -3e38f;
    const InputTexts t = format_input_texts(r);
    EXPECT_STREQ(t.WEDWELLE, "3.00e+38");
    EXPECT_STREQ(t.DDREHMS, "-3.00e+38");
}

}  // namespace
