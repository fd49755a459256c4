// klemm calc's JSON, written straight into the output, read back by a JSON
// library and held against the case it came from; its texts and numbers
// against the rules every output follows.
#include "cli/calc_output.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "cli/calc_settings.h"
#include "cli/case_values.h"
#include "cli/json_writer.h"
#include "cli/output_cells.h"
#include "os/utf8.h"
#include "pc/cp437.h"
#include "support/calc_run.h"

namespace {

using nlohmann::ordered_json;

CalcCase computed_case(const std::vector<std::string>& settings, const std::optional<SizingRequest>& sizing = {},
                       std::optional<PropertyClass> screw_class = {}) {
    CalcCase c;
    for (const std::string& s : settings) apply_setting(c.input, s);
    compute_case(c, sizing, builtin_material_table(), screw_class);
    return c;
}

// A float or double as the JSON holds it: null where it is not finite, else
// the shortest decimal that reads back to it in its own type.
template <typename T>
void expect_number(const ordered_json& j, T v, const std::string& where) {
    if (!std::isfinite(v)) {
        EXPECT_TRUE(j.is_null()) << where;
        return;
    }
    ASSERT_TRUE(j.is_number()) << where << ": " << j.dump();
    EXPECT_EQ(static_cast<T>(j.get<double>()), v) << where;
}

void expect_entries(const ordered_json& j, const std::vector<CalcError>& entries, const std::string& where) {
    ASSERT_EQ(j.size(), entries.size()) << where;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(j[i]["field"], entries[i].field) << where;
        EXPECT_EQ(j[i]["text"], os::valid_utf8(entries[i].text)) << where;
    }
}

// Everything of the record and the checks the JSON holds, against the case.
void expect_case(const ordered_json& doc, const CalcCase& c) {
    std::vector<std::string> names;
    for (const auto& [name, value] : doc["input"].items()) names.push_back(name);
    ASSERT_EQ(names.size(), output_fields().size());
    std::size_t at = 0;
    each_input(c.input, [&]<typename V>(const InputField& f, const V& v) {
        EXPECT_EQ(names[at++], f.name);
        const ordered_json& j = doc["input"][f.name];
        if constexpr (std::is_same_v<V, int>) {
            EXPECT_EQ(j, v) << f.name;
        } else if constexpr (std::is_same_v<V, float>) {
            expect_number(j, v, f.name);
        } else if constexpr (std::is_same_v<V, std::string_view>) {
            EXPECT_EQ(j, pc::from_cp437(v)) << f.name;
        } else {
            ASSERT_EQ(j.size(), v.size()) << f.name;
            for (std::size_t i = 0; i < v.size(); ++i) expect_number(j[i], v[i], f.name);
        }
    });
    std::size_t results = 0;
    each_result(c.result, c.computed, [&](const ResultField& f, auto v) {
        ++results;
        expect_number(doc["result"][f.name], v, f.name);
    });
    EXPECT_EQ(doc["result"].size(), results);
    expect_entries(doc["errors"], c.errors, "errors");
    expect_entries(doc["warnings"], c.warnings, "warnings");

    const ordered_json& screw = doc["screw"];
    EXPECT_EQ(screw.contains("CLASS"), c.screw_class.has_value());
    if (c.screw.checked) {
        expect_number(screw["SIGMA_RED"], c.screw.SIGMA_RED, "SIGMA_RED");
        for (PropertyClass k : kPropertyClasses) {
            if (c.screw_class && k != *c.screw_class) {
                EXPECT_FALSE(screw.contains(class_name(k)));
                continue;
            }
            expect_number(screw[class_name(k)]["UTILISATION"], c.screw.of(k).utilisation, "UTILISATION");
            expect_number(screw[class_name(k)]["DREHMS_MAX"], c.screw.of(k).DREHMS_MAX, "DREHMS_MAX");
            EXPECT_EQ(screw[class_name(k)]["OK"], c.screw.of(k).ok);
        }
    } else {
        EXPECT_TRUE(screw["SIGMA_M"].is_null());
    }

    EXPECT_EQ(doc.contains("sizing"), c.sizing.has_value());
    if (c.sizing)
        for (int k = 1; k <= kSizedClamps; ++k) {
            const ClampSizing& s = c.sizing->clamps[k - 1];
            const ordered_json& j = doc["sizing"][std::to_string(k)];
            if (s.DREHMS_MAX) expect_number(j["DREHMS_MAX"], *s.DREHMS_MAX, "DREHMS_MAX");
            else EXPECT_TRUE(j["DREHMS_MAX"].is_null());
            if (c.sizing->request.need) {
                if (s.SAFETY) expect_number(j["SAFETY"], *s.SAFETY, "SAFETY");
                else EXPECT_TRUE(j["SAFETY"].is_null());
            }
            EXPECT_EQ(j.contains("F_R"), c.sizing->request.loads);
        }
    for (const MaterialMatch& part : c.materials.parts) {
        const ordered_json& j = doc["materials"][part.field];
        EXPECT_EQ(j["name"], part.entered);
        EXPECT_EQ(j["known"], part.material != nullptr);
        if (part.material) {
            EXPECT_EQ(j["material"], part.material->name());
        }
        EXPECT_EQ(j.contains("row"), part.row != nullptr);
    }
    for (int k = 1; k <= kCheckedClamps; ++k)
        if (c.materials.TAU_T[k - 1])
            expect_number(doc["shaft"][std::to_string(k)]["TAU_T"], *c.materials.TAU_T[k - 1], "TAU_T");
}

// The reference case in each way a case can come out: computed, with series
// and texts, overflowing, stopped and refused, sized, with loads, with one
// class, with known materials.
TEST(CalcOutput, JsonReadsBackToTheCase) {
    const std::vector<std::string> materials = {"WEMAT=St37", "KLMAT=C45", "KLM25=GG25", "H=60", "KL25ZUL=500"};
    const SizingRequest need{300.0, 1.5}, loads{300.0, 1.0, 5.0, 1.6, true};
    const struct {
        const char* what;
        CalcCase c;
    } kCases[] = {
        {"reference", computed_case(kReference)},
        {"series and texts",
         computed_case(with(kReference, {"MOM=10,20,30", "KL3=1,2,3,4,5,6,7,8,9,10", "KOMMENTAR=Prüfung, 2. Teil"}))},
        {"overflow", computed_case(with(kReference, {"DWELLE=3e38", "DREHMS=3e38"}))},
        {"subnormal", computed_case(with(kReference, {"MY=1e-45", "L1=1e-40"}))},
        {"stopped", computed_case(with(kReference, {"DREHMS=0"}))},
        {"refused", computed_case(with(kReference, {"L1=0", "L2=0"}))},
        {"sized", computed_case(with(kReference, materials), need)},
        {"loads and a class", computed_case(with(kReference, materials), loads, PropertyClass::c10_9)},
        {"tiny need", computed_case(kReference, SizingRequest{1e-310})},
    };
    for (const auto& [what, c] : kCases) {
        SCOPED_TRACE(what);
        const std::string file = "odd\xff \"name\".klm";
        std::string line, lines;
        append_case_json(line, c, {.one_of_several = true, .file = &file});
        append_case_json(lines, c, {.one_of_several = true, .file = &file, .parts_on_lines = true});
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const ordered_json doc = ordered_json::parse(line);
        EXPECT_EQ(ordered_json::parse(lines), doc) << "the same case on one line and on several";
        EXPECT_EQ(doc["file"], os::valid_utf8(file));
        EXPECT_EQ(doc["file_bytes"], os::percent_encoded(file));
        EXPECT_EQ(doc["status"], case_status(c));
        expect_case(doc, c);
    }
}

// Each text as the JSON library writes it (json_string) and as a CSV cell,
// whether it is copied as it is or not; the specials at every place of a
// run of eight bytes.
TEST(CalcOutput, TextsAsTheRulesWriteThem) {
    std::vector<std::string> texts = {"",
                                      "plain",
                                      "Flächenpressung zu groß",
                                      "quote\"",
                                      "back\\slash",
                                      "tab\tx",
                                      "ctl\x01",
                                      "del\x7f",
                                      "c1 \xc2\x85",
                                      "nbsp \xc2\xa0",
                                      "bad \xff",
                                      "cut \xc3",
                                      "overlong \xc0\xaf",
                                      "=formula",
                                      "a,b"};
    for (const char special : {'"', '\\', '\x1b', '\x7f', '\xff'})
        for (std::size_t at = 0; at < 18; ++at) {
            std::string t(18, 'x');
            t[at] = special;
            texts.push_back(t);
        }
    for (const std::string& t : texts) {
        std::string json;
        {
            JsonWriter w(json);
            w.text(t);
        }
        EXPECT_EQ(json, json_string(t)) << t;
        const bool plain = t.find_first_of("\"\\\t\x01\x1b\x7f") == std::string::npos && os::is_valid_utf8(t) &&
                           t.find("\xc2\x85") == std::string::npos;
        EXPECT_EQ(plain_text(t), plain) << t;
        // A CSV cell holds the printable text, quoted where the rule says.
        std::string cell;
        append_csv_text(cell, t);
        std::string shown = os::printable(t, U"\t\r\n");
        if (!shown.empty() && csv_formula(shown.front())) shown.insert(0, "'");
        const bool quoted = shown.find_first_of(",\"\r\n") != std::string::npos;
        std::string doubled;
        for (const char ch : shown) doubled += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        EXPECT_EQ(cell, quoted ? "\"" + doubled + "\"" : doubled) << t;
    }
}

// Floats are written as their own shortest decimal, as std::to_chars writes
// them, which reads back to the float and is the decimal of the double the
// output once made of it first (so that 0.15f stays 0.15).
TEST(CalcOutput, FloatsAsTheirOwnShortestDecimal) {
    std::mt19937 bits(32);
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t b = bits();
        float f;
        std::memcpy(&f, &b, sizeof f);
        std::string json;
        {
            JsonWriter w(json);
            w.number(f);
        }
        if (!std::isfinite(f)) {
            EXPECT_EQ(json, "null");
            continue;
        }
        char own[32];
        ASSERT_EQ(json, std::string(own, std::to_chars(own, own + sizeof own, f).ptr));
        ASSERT_EQ(std::strtof(json.c_str(), nullptr), f) << json;
        const double as_double = std::strtod(json.c_str(), nullptr);
        char twice[32];
        ASSERT_EQ(json, std::string(twice, std::to_chars(twice, twice + sizeof twice, as_double).ptr));
    }
}

}  // namespace
