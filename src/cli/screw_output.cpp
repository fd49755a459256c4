#include "cli/screw_output.h"

#include <charconv>
#include <span>
#include <type_traits>

#include "cli/calc_numbers.h"
#include "cli/text_columns.h"

namespace {

std::span<const PropertyClass> shown(const std::optional<PropertyClass>& chosen) {
    if (!chosen) return kPropertyClasses;
    return {&kPropertyClasses[static_cast<int>(*chosen)], 1};
}

// The check's fields in output order, each once for JSON, CSV and its
// header: the stresses and the lowest class that holds (a class's name, or
// none), then each class's fields, with the class.
template <typename Visit>
void each_screw_field(const ScrewCheck& s, std::optional<PropertyClass> chosen, Visit visit) {
    const std::optional<PropertyClass> none;
    visit(none, "SIGMA_M", s.SIGMA_M);
    visit(none, "TAU_M", s.TAU_M);
    visit(none, "SIGMA_RED", s.SIGMA_RED);
    const std::optional<PropertyClass> lowest = lowest_holding_class(s);
    visit(none, "LOWEST_CLASS", lowest ? class_name(*lowest) : nullptr);
    for (PropertyClass c : shown(chosen)) {
        const ClassCheck& k = s.of(c);
        visit(c, "RP02", k.RP02);
        visit(c, "UTILISATION", k.utilisation);
        visit(c, "OK", k.ok);
        visit(c, "DREHMS_MAX", k.DREHMS_MAX);
    }
}

}  // namespace

void write_screw_json(JsonWriter& w, const ScrewCheck& s, std::optional<PropertyClass> chosen) {
    w.begin_object();
    if (chosen) w.key("CLASS").text(class_name(*chosen));
    std::optional<PropertyClass> in;  // the class whose object is open
    each_screw_field(s, chosen, [&](std::optional<PropertyClass> c, const char* name, auto v) {
        if (c != in) {
            if (in) w.end_object();
            w.key(class_name(*c)).begin_object();
            in = c;
        }
        w.key(name);
        // Without a verdict everything is null.
        if constexpr (std::is_same_v<decltype(v), bool>) {
            if (s.checked) w.boolean(v);
            else w.null();
        } else if constexpr (std::is_same_v<decltype(v), const char*>) {
            if (v) w.text(v);
            else w.null();
        } else {
            if (s.checked) w.number(v);
            else w.null();
        }
    });
    if (in) w.end_object();
    w.end_object();
}

std::vector<std::string> screw_csv_header(std::optional<PropertyClass> chosen) {
    std::vector<std::string> out;
    each_screw_field(ScrewCheck{}, chosen, [&](std::optional<PropertyClass> c, const char* name, auto) {
        out.push_back(c ? std::string(name) + "_" + class_name(*c) : name);
    });
    return out;
}

void screw_csv_cells(CsvRow& row, const ScrewCheck& s, std::optional<PropertyClass> chosen) {
    if (!s.checked) {
        std::size_t cells = 0;
        each_screw_field(s, chosen, [&](std::optional<PropertyClass>, const char*, auto) { ++cells; });
        return row.empty(cells);
    }
    each_screw_field(s, chosen, [&](std::optional<PropertyClass>, const char*, auto v) {
        if constexpr (std::is_same_v<decltype(v), bool>) row.name(v ? "true" : "false");
        else if constexpr (std::is_same_v<decltype(v), const char*>) row.name(v ? v : "");
        else row.number(v);
    });
}

void put_screw_table(OutputBuffer& o, const ScrewCheck& s, std::optional<PropertyClass> chosen) {
    if (!s.checked) {
        o.put("screw: ");
        o.put(s.reason);
        o.put('\n');
        return;
    }
    o.put("screw:\n");
    const auto stress = [&](const char* name, double v) {
        put_line_head(o, name);
        put_fixed(o, v, 1);
        o.put(" N/mm²\n");
    };
    stress("SIGMA_M", s.SIGMA_M);
    stress("TAU_M", s.TAU_M);
    stress("SIGMA_RED", s.SIGMA_RED);
    o.put("  class  RP02   UTILISATION  verdict   DREHMS_MAX\n");
    char cell[340];
    const auto fixed = [&](double v, int digits, std::string_view after = "") {
        std::string_view text(
            cell,
            static_cast<std::size_t>(std::to_chars(cell, cell + 330, v, std::chars_format::fixed, digits).ptr - cell));
        return std::string(text).append(after);
    };
    for (PropertyClass c : shown(chosen)) {
        const ClassCheck& k = s.of(c);
        o.put("  ");
        put_padded(o, class_name(c), 7);
        put_padded(o, fixed(k.RP02, 0), 7);
        put_padded(o, fixed(k.utilisation * 100, 1, " %"), 13);
        put_padded(o, k.ok ? "zulässig" : "zu hoch", 10);
        put_fixed(o, k.DREHMS_MAX, 1);
        o.put(" Nm\n");
    }
}

std::vector<OutputColumn> screw_columns() {
    std::vector<OutputColumn> out = {
        {"SIGMA_M", "tension in the screw's stress area while tightened", "N/mm²", "double"},
        {"TAU_M", "torsion from the thread torque while tightened", "N/mm²", "double"},
        {"SIGMA_RED", "reduced stress (von Mises) of the two", "N/mm²", "double"},
        {"LOWEST_CLASS", "lowest property class within 90 % (empty: none)", "", "text"},
    };
    for (PropertyClass c : kPropertyClasses) {
        const std::string n = class_name(c);
        out.push_back({"RP02_" + n, "minimum 0.2 % proof strength of class " + n, "N/mm²", "double"});
        out.push_back({"UTILISATION_" + n, "SIGMA_RED / RP02_" + n, "", "double"});
        out.push_back({"OK_" + n, "UTILISATION_" + n + " at most 0.9 (true or false)", "", "text"});
        out.push_back({"DREHMS_MAX_" + n, "largest tightening torque class " + n + " takes", "Nm", "float"});
    }
    return out;
}
