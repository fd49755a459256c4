#include "cli/sizing_output.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <type_traits>

#include "cli/calc_numbers.h"
#include "cli/text_columns.h"

namespace {

void json_value(JsonWriter& w, const std::optional<std::string>& v) { w.text_or_null(v); }
template <typename T>
void json_value(JsonWriter& w, const std::optional<T>& v) {
    w.number_or_null(v);
}

// LIMIT's names need no CSV rule.
void csv_cell(CsvRow& row, const std::optional<std::string>& v) { row.name(v ? std::string_view(*v) : ""); }
template <typename T>
void csv_cell(CsvRow& row, const std::optional<T>& v) {
    row.number(v);
}

// What sets DREHMS_MAX, where there is one.
std::optional<std::string> limit(const ClampSizing& c) {
    if (!c.DREHMS_MAX) return {};
    return limit_name(c.LIMIT);
}

// A clamp's figures of the scatter and the axial force.
template <typename Visit>
void each_load_field(const ClampSizing& c, Visit visit) {
    visit("F_R", c.F_R);
    visit("PRES_MAX", c.PRES_MAX);
}

// A clamp's fields in output order, each once for JSON, CSV and table; the
// CSV puts the load fields after every clamp's sizing fields.
template <typename Visit>
void each_field(const ClampSizing& c, bool with_need, bool with_loads, Visit visit) {
    if (with_need) {
        visit("DREHMS_NEED", c.DREHMS_NEED);
        visit("PRES_NEED", c.PRES_NEED);
    }
    visit("PRES_ZUL", c.PRES_ZUL);
    if (with_need) visit("SAFETY", c.SAFETY);
    visit("DREHMS_MAX", c.DREHMS_MAX);
    visit("DREHM_MAX", c.DREHM_MAX);
    visit("LIMIT", limit(c));
    if (with_loads) each_load_field(c, visit);
}

// The loads as they were asked for, and the preload's scatter.
template <typename Visit>
void each_load(const Sizing& s, Visit visit) {
    visit("FA", std::optional<double>(s.request.axial));
    visit("ALPHA_A", std::optional<double>(s.request.alpha_a));
    visit("F_M_MIN", s.F_M_MIN);
    visit("F_M_MAX", s.F_M_MAX);
}

// What each field is, for the help and the table's units.
struct About {
    const char* name;
    const char* meaning;
    const char* unit;
};
constexpr About kAbout[] = {
    {"T", "the torque the joint must transmit (--need)", "Nm"},
    {"S", "the slip safety asked for (--safety, default 1)", ""},
    {"FA", "the axial force beside T (--axial)", "kN"},
    {"ALPHA_A", "the tightening factor (--alpha-a, default 1)", ""},
    {"F_M_MIN", "the least preload at DREHMS in the scatter the tightening factor gives", "kN"},
    {"F_M_MAX", "the largest preload at DREHMS in that scatter", "kN"},
    {"DREHMS_NEED", "tightening torque that transmits S · T", "Nm"},
    {"PRES_NEED", "pressure at DREHMS_NEED (verdict beside it in the text)", "N/mm²"},
    {"PRES_ZUL", "permissible pressure of the clamp's materials (WPZUL, KPZUL or KL25ZUL)", "N/mm²"},
    {"SAFETY", "slip safety at DREHMS: transmitted torque / T", ""},
    {"DREHMS_MAX", "largest tightening torque whose pressure stays below PRES_ZUL", "Nm"},
    {"DREHM_MAX", "torque transmitted at DREHMS_MAX", "Nm"},
    {"LIMIT", "what sets DREHMS_MAX: pressure (the permissible pressure) or shaft (its yield in torsion)", ""},
    {"F_R", "friction resultant at DREHMS at the least preload", "kN"},
    {"PRES_MAX", "pressure at DREHMS at the largest preload", "N/mm²"},
};
const About& about(std::string_view name) {
    for (const About& a : kAbout)
        if (name == a.name) return a;
    static const About none{"", "", ""};
    return none;
}

template <typename T>
const char* stored(const std::optional<T>&) {
    return std::is_same_v<T, float> ? "float" : std::is_same_v<T, double> ? "double" : "text";
}

}  // namespace

void write_sizing_json(JsonWriter& w, const Sizing& s) {
    const bool with_need = s.request.need.has_value();
    const auto value = [&](const char* name, const auto& v) { json_value(w.key(name), v); };
    w.begin_object();
    if (with_need) {
        w.key("T").number(*s.request.need);
        w.key("S").number(s.request.safety);
    }
    if (s.request.loads) each_load(s, value);
    for (int k = 1; k <= kSizedClamps; ++k) {
        w.key(std::string_view(&"12345"[k - 1], 1)).begin_object();
        each_field(s.clamps[k - 1], with_need, s.request.loads, value);
        w.end_object();
    }
    w.end_object();
}

std::vector<std::string> sizing_csv_header(bool with_need, bool with_loads) {
    std::vector<std::string> out;
    if (with_need) out = {"T", "S"};
    const ClampSizing none;
    const auto column = [&](int k) {
        return [&, k](const char* name, const auto&) { out.push_back(name + std::to_string(k)); };
    };
    for (int k = 1; k <= kSizedClamps; ++k) each_field(none, with_need, false, column(k));
    if (!with_loads) return out;
    each_load(Sizing{}, [&](const char* name, const auto&) { out.push_back(name); });
    for (int k = 1; k <= kSizedClamps; ++k) each_load_field(none, column(k));
    return out;
}

void sizing_csv_cells(CsvRow& row, const Sizing& s) {
    const bool with_need = s.request.need.has_value();
    if (with_need) {
        row.number(*s.request.need);
        row.number(s.request.safety);
    }
    const auto cell = [&](const char*, const auto& v) { csv_cell(row, v); };
    for (const ClampSizing& c : s.clamps) each_field(c, with_need, false, cell);
    if (!s.request.loads) return;
    each_load(s, cell);
    for (const ClampSizing& c : s.clamps) each_load_field(c, cell);
}

std::vector<OutputColumn> sizing_columns() {
    std::vector<OutputColumn> out;
    const auto add = [&](const std::string& name, const std::string& shown, const char* how) {
        const About& a = about(name);
        out.push_back({shown, a.meaning, a.unit, how});
    };
    add("T", "T", "double");
    add("S", "S", "double");
    const Sizing none;
    each_load(none, [&](const char* name, const auto& v) { add(name, name, stored(v)); });
    each_field(none.clamps[0], true, true,
               [&](const char* name, const auto& v) { add(name, std::string(name) + "k", stored(v)); });
    return out;
}

namespace {

constexpr std::size_t kWidth = 20;  // a double's shortest form and a blank

// The table's heading and units lines, the same for every case of a run.
std::string table_head(bool with_need, bool with_loads) {
    std::string head = "  " + padded("clamp", 7), units = "  " + padded("", 7);
    each_field(ClampSizing{}, with_need, with_loads, [&](const char* name, const auto&) {
        head += padded(name, kWidth);
        units += padded(about(name).unit, kWidth);
        if (std::string_view(name) == "PRES_NEED") head += padded("", 10), units += padded("", 10);  // the verdict
    });
    return head.substr(0, head.find_last_not_of(' ') + 1) + "\n" + units.substr(0, units.find_last_not_of(' ') + 1) +
           "\n";
}

// A cell of the table: the shortest decimal of the stored value, the
// limit's name, or "-".
template <typename T>
std::string_view table_cell(const std::optional<T>& v, char* room) {
    if (!v || !finite_number(*v)) return "-";
    return {room, static_cast<std::size_t>(shortest_chars(room, *v) - room)};
}
std::string_view table_cell(const std::optional<std::string>& v, char*) {
    return v ? std::string_view(*v) : std::string_view("-");
}

}  // namespace

void put_sizing_table(OutputBuffer& o, const Sizing& s) {
    const bool with_need = s.request.need.has_value(), with_loads = s.request.loads;
    o.put("sizing:");
    if (with_need) {
        o.put(" T ");
        o.number(*s.request.need);
        o.put(" Nm, S ");
        o.number(s.request.safety);
    }
    if (with_loads) {
        if (with_need) o.put(',');
        o.put(" FA ");
        o.number(s.request.axial);
        o.put(" kN, αA ");
        o.number(s.request.alpha_a);
        if (s.F_M_MIN && s.F_M_MAX) {
            o.put(", preload ");
            o.number(*s.F_M_MIN);
            o.put(" to ");
            o.number(*s.F_M_MAX);
            o.put(" kN (SAFETY, DREHMS_NEED, DREHM_MAX at the least; PRES_NEED, PRES_MAX at the most)");
        }
    }
    o.put('\n');
    static const std::string kHeads[] = {table_head(false, false), table_head(false, true), table_head(true, false),
                                         table_head(true, true)};
    o.put(kHeads[2 * with_need + with_loads]);
    std::size_t fields = 0;
    each_field(ClampSizing{}, with_need, with_loads, [&](const char*, const auto&) { ++fields; });
    for (int k = 1; k <= kSizedClamps; ++k) {
        const ClampSizing& c = s.clamps[k - 1];
        o.put("  ");
        put_padded(o, std::string_view(&"12345"[k - 1], 1), 7);
        std::size_t at = 0;
        each_field(c, with_need, with_loads, [&](const char* name, const auto& v) {
            char room[32];
            const std::string_view cell = table_cell(v, room);
            if (++at == fields) o.put(cell);  // the line ends without blanks
            else put_padded(o, cell, kWidth);
            if (std::string_view(name) == "PRES_NEED")
                put_padded(o,
                           c.PRES_NEED ? (c.pressure_ok()    ? "zulässig"
                                          : *c.PRES_NEED < 0 ? "negativ"
                                                             : "zu groß")
                                       : "",
                           10);
        });
        o.put('\n');
    }
}
