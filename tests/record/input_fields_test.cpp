// The table of input fields: file order, and each entry reaching its own field.
#include "record/input_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(InputFields, InFileOrderWithTheirKinds) {
    std::string order;
    for (const InputField& f : input_fields()) order += std::string(f.name) + " ";
    EXPECT_EQ(order,
              "DKGEW DREHMS MY WEMAT DWELLE WPZUL WELMODUL KLMAT BKHOEHE KLWINKEL KPZUL KEMODUL L1 B KLM25 KL25ZUL "
              "L2 H ZAHLM MOM ZAHL1 KL1 ZAHL2 KL2 ZAHL3 KL3 ZAHL4 KL4 ZAHL5 KL5 KOMMENTAR ");
    EXPECT_EQ(find_input_field("WEMAT")->capacity, 10u);
    EXPECT_EQ(find_input_field("KLM25")->capacity, 20u);
    EXPECT_EQ(find_input_field("KOMMENTAR")->kind, FieldKind::comment);
    EXPECT_EQ(find_input_field("ZAHL3")->kind, FieldKind::count);
    EXPECT_STREQ(find_input_field("L1")->read, "%7f");
    EXPECT_STREQ(find_input_field("WELMODUL")->shown, "%6.2f");
    EXPECT_STREQ(find_input_field("MOM")->read, "%4f");
    EXPECT_EQ(find_input_field("DATEINAME"), nullptr);
}

// Writing a distinct value through every entry lands in the field of that name.
TEST(InputFields, AccessorsReachTheNamedFields) {
    InputRecord r;
    int n = 1;
    for (const InputField& f : input_fields()) {
        switch (f.kind) {
        case FieldKind::integer: f.integer(r) = static_cast<int16_t>(n); break;
        case FieldKind::count: f.integer(r) = static_cast<int16_t>(n % 10); break;
        case FieldKind::real: f.real(r) = static_cast<float>(n); break;
        case FieldKind::series: f.series(r)[1] = static_cast<float>(n); break;
        case FieldKind::word:
        case FieldKind::comment: std::strcpy(f.text(r), std::to_string(n).c_str()); break;
        }
        ++n;
    }
    EXPECT_EQ(r.DKGEW, 1);
    EXPECT_EQ(r.MY, 3.0f);
    EXPECT_STREQ(r.WEMAT, "4");
    EXPECT_EQ(r.KEMODUL, 12.0f);
    EXPECT_EQ(r.L1, 13.0f);
    EXPECT_EQ(r.B, 14.0f);
    EXPECT_STREQ(r.KLM25, "15");
    EXPECT_EQ(r.H, 18.0f);
    EXPECT_EQ(r.ZAHLM, 9);
    EXPECT_EQ(r.MOM[1], 20.0f);
    EXPECT_EQ(r.ZAHL5, 9);
    EXPECT_EQ(r.KL5[1], 30.0f);
    EXPECT_STREQ(r.KOMMENTAR, "31");
    // A series entry counts through its count field.
    EXPECT_EQ(&find_input_field("KL2")->integer(r), &r.ZAHL2);
}

TEST(InputFields, CommentCharacterSet) {
    std::string accepted;
    for (int c = 1; c < 256; ++c)
        if (is_comment_char(static_cast<unsigned char>(c)) && !std::isalnum(c)) accepted += static_cast<char>(c);
    EXPECT_EQ(accepted, " *+,-./\x81\x84\x8E\x94\x99\x9A\xE1");
}

}  // namespace
