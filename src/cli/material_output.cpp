#include "cli/material_output.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "cli/calc_numbers.h"
#include "cli/output_cells.h"
#include "cli/text_columns.h"

namespace {

// A value is written where there is one.
void put(JsonWriter& w, const char* name, const std::optional<double>& v) {
    if (v) w.key(name).number(*v);
}

// A value of the table as it was written there: whole numbers in full
// (210000, not 2.1e+05), others at their shortest.
bool whole(double v) { return v == std::trunc(v) && std::fabs(v) < 1e15; }
std::string plain(double v) { return whole(v) ? std::to_string(static_cast<long long>(v)) : shortest(v); }
void table_number(JsonWriter& w, double v) {
    if (whole(v)) w.integer(static_cast<long long>(v));
    else w.number(v);
}
std::string plain(const std::optional<double>& v) { return v ? plain(*v) : std::string(); }

// The fields of the shaft and head checks, each once for JSON, CSV and text:
// the case's own, then each clamp's.
template <typename Visit>
void each_shaft_field(const MaterialChecks& m, bool with_need, Visit visit) {
    visit("TAU_ZUL", m.TAU_ZUL);
    visit("DREHM_SHAFT", m.DREHM_SHAFT);
    if (with_need) visit("TAU_NEED", m.TAU_NEED);
}
template <typename Visit>
void each_shaft_clamp_field(const MaterialChecks& m, int k, Visit visit) {
    visit("TAU_T", m.TAU_T[k - 1]);
}
template <typename Visit>
void each_head_field(const MaterialChecks& m, Visit visit) {
    visit("P_HEAD", m.P_HEAD);
}
template <typename Visit>
void each_head_clamp_field(const MaterialChecks& m, int k, Visit visit) {
    visit("P_G", m.P_G[k - 1]);
}

// The unit of a shaft or head check: a torque or a stress.
const char* check_unit(std::string_view name) { return name == "DREHM_SHAFT" ? "Nm" : "N/mm²"; }

std::string bounds_text(const Bounds& b) { return b.lo == b.hi ? plain(b.lo) : plain(b.lo) + "-" + plain(b.hi); }

// The properties of a row in the table's order.
template <typename Visit>
void each_property(const MaterialRow& r, Visit visit) {
    visit("E", r.E);
    visit("Re", r.Re);
    visit("Rm", r.Rm);
    visit("p_G", r.p_G);
}

// A property without a value is left out, as an open end of the range is.
void write_row_json(JsonWriter& w, const MaterialRow& r) {
    w.begin_object();
    if (r.d_over) table_number(w.key("d_over"), *r.d_over);
    if (r.d_upto) table_number(w.key("d_upto"), *r.d_upto);
    each_property(r, [&](const char* name, const Property& p) {
        if (!p.value) return;
        w.key(name).begin_object();
        table_number(w.key("min"), p.value->lo);
        table_number(w.key("max"), p.value->hi);
        w.key("source").text(p.source);
        w.end_object();
    });
    w.end_object();
}

// The key of clamp k's object.
std::string_view clamp_key(int k) { return {&"12345"[k - 1], 1}; }

// "over 16 up to 40 mm", "up to 16 mm", "all diameters".
std::string range_text(const MaterialRow& r) {
    if (!r.d_over && !r.d_upto) return "all diameters";
    std::string out;
    if (r.d_over) out += "over " + plain(*r.d_over);
    if (r.d_over && r.d_upto) out += " ";
    if (r.d_upto) out += "up to " + plain(*r.d_upto);
    return out + " mm";
}

std::string values_text(const MaterialRow& r) {
    std::string out;
    each_property(r, [&](const char* name, const Property& p) {
        if (!out.empty()) out += ", ";
        out += std::string(name) + " " + (p.value ? bounds_text(*p.value) : "-");
    });
    return out + " N/mm²";
}

std::string names_text(const Material& m) {
    std::string out = m.name();
    std::vector<std::string> others;
    if (!m.en_name.empty() && !m.old_name.empty()) others.push_back(m.old_name);
    for (const std::string& n : m.other_names) others.push_back(n);
    for (std::size_t i = 0; i < others.size(); ++i) out += (i ? ", " : " (") + others[i];
    return others.empty() ? out : out + ")";
}


// A CSV text cell by the one rule of every CSV klemm writes (output_cells.h).
std::string csv_cell(const std::string& v) {
    std::string out;
    append_csv_text(out, v);
    return out;
}

std::string joined_names(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ";" : "") + names[i];
    return out;
}

}  // namespace

void write_materials_json(JsonWriter& w, const MaterialChecks& m) {
    w.begin_object();
    for (const MaterialMatch& part : m.parts) {
        w.key(part.field).begin_object();
        w.key("name").text(part.entered);
        w.key("known").boolean(part.material != nullptr);
        if (part.material) {
            w.key("material").text(part.material->name());
            w.key("old_name").text(part.material->old_name);
            w.key("origin").text(part.material->origin);
            if (part.row) write_row_json(w.key("row"), *part.row);
        }
        w.end_object();
    }
    w.end_object();
}

void write_shaft_json(JsonWriter& w, const MaterialChecks& m, bool with_need) {
    const auto value = [&](const char* name, const auto& v) { put(w, name, v); };
    w.begin_object();
    each_shaft_field(m, with_need, value);
    for (int k = 1; k <= kCheckedClamps; ++k) {
        w.key(clamp_key(k)).begin_object();
        each_shaft_clamp_field(m, k, value);
        w.end_object();
    }
    w.end_object();
}

void write_head_json(JsonWriter& w, const MaterialChecks& m) {
    const auto value = [&](const char* name, const auto& v) { put(w, name, v); };
    w.begin_object();
    each_head_field(m, value);
    for (int k = 1; k <= kCheckedClamps; ++k) {
        w.key(clamp_key(k)).begin_object();
        each_head_clamp_field(m, k, value);
        w.end_object();
    }
    w.end_object();
}

std::vector<OutputColumn> material_columns() {
    std::vector<OutputColumn> out;
    for (const char* field : kMaterialFields)
        out.push_back(
            {std::string(field) + "_MATCH",
             "the material table's name for " + std::string(field) + " (empty when the table does not know it)", "",
             "text"});
    const MaterialChecks none;
    const auto add = [&](const std::string& name, const char* meaning) {
        out.push_back({name, meaning, check_unit(name), "double"});
    };
    const char* const kMeanings[][2] = {
        {"TAU_ZUL", "permissible torsion stress of the shaft, Re / √3 of its material's row"},
        {"DREHM_SHAFT", "torque at which the shaft's torsion stress reaches TAU_ZUL"},
        {"TAU_NEED", "torsion stress of the shaft at S · T (--need)"},
        {"TAU_T", "torsion stress of the shaft at the torque clamp k transmits"},
        {"P_HEAD", "pressure under the head of the clamp screw"},
        {"P_G", "limiting pressure p_G of the part under the head (the jaws for clamp 1, the hub for 2 to 5)"},
    };
    const auto meaning = [&](const char* name) {
        for (const auto& m : kMeanings)
            if (std::string_view(name) == m[0]) return m[1];
        return "";
    };
    const auto field = [&](const char* name, const auto&) { add(name, meaning(name)); };
    const auto clamp_field = [&](const char* name, const auto&) { add(std::string(name) + "k", meaning(name)); };
    each_shaft_field(none, true, field);
    each_shaft_clamp_field(none, 1, clamp_field);
    each_head_field(none, field);
    each_head_clamp_field(none, 1, clamp_field);
    return out;
}

std::vector<std::string> material_csv_header(bool with_need) {
    std::vector<std::string> out;
    const MaterialChecks none;
    for (const char* field : kMaterialFields) out.push_back(std::string(field) + "_MATCH");
    each_shaft_field(none, with_need, [&](const char* name, const auto&) { out.push_back(name); });
    for (int k = 1; k <= kCheckedClamps; ++k)
        each_shaft_clamp_field(none, k,
                               [&](const char* name, const auto&) { out.push_back(name + std::to_string(k)); });
    each_head_field(none, [&](const char* name, const auto&) { out.push_back(name); });
    for (int k = 1; k <= kCheckedClamps; ++k)
        each_head_clamp_field(none, k, [&](const char* name, const auto&) { out.push_back(name + std::to_string(k)); });
    return out;
}

void material_csv_cells(CsvRow& row, const MaterialChecks& m, bool with_need) {
    for (const MaterialMatch& part : m.parts) row.text(part.material ? part.material->name() : "");
    const auto value = [&](const char*, const auto& v) { row.number(v); };
    each_shaft_field(m, with_need, value);
    for (int k = 1; k <= kCheckedClamps; ++k) each_shaft_clamp_field(m, k, value);
    each_head_field(m, value);
    for (int k = 1; k <= kCheckedClamps; ++k) each_head_clamp_field(m, k, value);
}

void put_material_text(OutputBuffer& o, const MaterialChecks& m, bool with_need) {
    o.put("materials:\n");
    for (const MaterialMatch& part : m.parts) {
        put_line_head(o, part.field);
        o.put('"');
        o.put(part.entered);
        o.put("\": ");
        if (!part.material) o.put("not in the table");
        else {
            o.put(names_text(*part.material));
            if (part.row) {
                o.put(", ");
                o.put(range_text(*part.row));
                o.put(": ");
                o.put(values_text(*part.row));
            } else {
                o.put(": no row for the shaft's diameter");
            }
            o.put(" (");
            o.put(part.material->origin);
            o.put(')');
        }
        o.put('\n');
    }
    // With their units, as the rest of the text: "-" for none stays bare;
    // a clamp's field with its number.
    const auto text = [&](std::string_view name, const std::optional<double>& v, int k = 0) {
        char named[16];  // TAU_T1
        std::size_t length = name.copy(named, sizeof named - 1);
        if (k) named[length++] = static_cast<char>('0' + k);
        put_line_head(o, {named, length});
        if (v && finite_number(*v)) o.number(*v);
        else o.put('-');
        if (v) {
            o.put(' ');
            o.put(check_unit(name));
        }
        o.put('\n');
    };
    const auto field = [&](const char* name, const std::optional<double>& v) { text(name, v); };
    o.put("shaft:\n");
    each_shaft_field(m, with_need, field);
    for (int k = 1; k <= kCheckedClamps; ++k)
        each_shaft_clamp_field(m, k, [&](const char* name, const std::optional<double>& v) { text(name, v, k); });
    o.put("head:\n");
    each_head_field(m, field);
    for (int k = 1; k <= kCheckedClamps; ++k)
        each_head_clamp_field(m, k, [&](const char* name, const std::optional<double>& v) { text(name, v, k); });
}

void append_table_json(std::string& out, const MaterialTable& t) {
    JsonWriter w(out, true);
    w.begin_object();
    w.part("materials", true).begin_array();
    for (const Material& m : t.materials()) {
        w.begin_object();
        w.key("old_name").text(m.old_name);
        w.key("en_name").text(m.en_name);
        w.key("other_names").begin_array();
        for (const std::string& name : m.other_names) w.text(name);
        w.end_array();
        w.key("origin").text(m.origin);
        w.key("rows").begin_array();
        for (const MaterialRow& r : m.rows) write_row_json(w, r);
        w.end_array();
        w.end_object();
    }
    w.end_array();
    w.end_object();
    w.buffer().put('\n');
}

std::string table_csv(const MaterialTable& t) {
    std::string out;
    for (int i = 0; i < kMaterialColumnCount; ++i) out += (i ? "," : "") + std::string(kMaterialColumns[i]);
    out += "\r\n";
    for (const Material& m : t.materials())
        for (const MaterialRow& r : m.rows) {
            out += csv_cell(m.old_name) + "," + csv_cell(m.en_name) + "," + csv_cell(joined_names(m.other_names)) +
                   "," + plain(r.d_over) + "," + plain(r.d_upto);
            each_property(r, [&](const char*, const Property& p) {
                out += "," + (p.value ? bounds_text(*p.value) : "") + "," + csv_cell(p.source);
            });
            out += "\r\n";
        }
    return out;
}

std::string table_text(const MaterialTable& t) {
    std::string out;
    for (const Material& m : t.materials()) {
        out += names_text(m) + " (" + m.origin + ")\n";
        for (const MaterialRow& r : m.rows) {
            out += "  " + range_text(r) + ": " + values_text(r) + "\n";
            each_property(r, [&](const char* name, const Property& p) {
                if (!p.source.empty()) out += "    " + std::string(name) + ": " + p.source + "\n";
            });
        }
    }
    return out;
}
