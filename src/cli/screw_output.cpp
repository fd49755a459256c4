#include "cli/screw_output.h"

#include <charconv>
#include <span>

#include "cli/calc_numbers.h"
#include "cli/text_columns.h"

namespace {

std::span<const PropertyClass> shown(const std::optional<PropertyClass>& chosen) {
    if (!chosen) return kPropertyClasses;
    return {&kPropertyClasses[static_cast<int>(*chosen)], 1};
}

}  // namespace

void write_screw_json(JsonWriter& w, const ScrewCheck& s, std::optional<PropertyClass> chosen) {
    // Without a verdict every number is null.
    const auto number = [&](const char* name, auto v) {
        w.key(name);
        if (s.checked) w.number(v);
        else w.null();
    };
    w.begin_object();
    if (chosen) w.key("CLASS").text(class_name(*chosen));
    number("SIGMA_M", s.SIGMA_M);
    number("TAU_M", s.TAU_M);
    number("SIGMA_RED", s.SIGMA_RED);
    const std::optional<PropertyClass> lowest = lowest_holding_class(s);
    if (lowest) w.key("LOWEST_CLASS").text(class_name(*lowest));
    else w.key("LOWEST_CLASS").null();
    for (PropertyClass c : shown(chosen)) {
        const ClassCheck& k = s.of(c);
        w.key(class_name(c)).begin_object();
        number("RP02", k.RP02);
        number("UTILISATION", k.utilisation);
        if (s.checked) w.key("OK").boolean(k.ok);
        else w.key("OK").null();
        number("DREHMS_MAX", k.DREHMS_MAX);
        w.end_object();
    }
    w.end_object();
}

std::vector<std::string> screw_csv_header(std::optional<PropertyClass> chosen) {
    std::vector<std::string> out = {"SIGMA_M", "TAU_M", "SIGMA_RED", "LOWEST_CLASS"};
    for (PropertyClass c : shown(chosen))
        for (const char* name : {"RP02_", "UTILISATION_", "OK_", "DREHMS_MAX_"})
            out.push_back(name + std::string(class_name(c)));
    return out;
}

void screw_csv_cells(CsvRow& row, const ScrewCheck& s, std::optional<PropertyClass> chosen) {
    if (!s.checked) return row.empty(4 + 4 * shown(chosen).size());
    row.number(s.SIGMA_M);
    row.number(s.TAU_M);
    row.number(s.SIGMA_RED);
    const std::optional<PropertyClass> lowest = lowest_holding_class(s);
    row.name(lowest ? class_name(*lowest) : "");
    for (PropertyClass c : shown(chosen)) {
        const ClassCheck& k = s.of(c);
        row.number(k.RP02);
        row.number(k.utilisation);
        row.name(k.ok ? "true" : "false");
        row.number(k.DREHMS_MAX);
    }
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
