#include "cli/calc_output.h"

#include <string_view>
#include <vector>

#include "cli/case_values.h"
#include "cli/json_writer.h"
#include "cli/material_output.h"
#include "cli/output_cells.h"
#include "cli/screw_output.h"
#include "cli/sizing_output.h"
#include "cli/text_columns.h"
#include "os/utf8.h"

namespace {

void inputs(JsonWriter& w, const InputRecord& r) {
    RecordTextUtf8 utf8;
    w.begin_object();
    each_input(r, [&]<typename V>(const InputField& f, const V& v) {
        w.key(f.name);
        if constexpr (std::is_same_v<V, int>) {
            w.integer(v);
        } else if constexpr (std::is_same_v<V, float>) {
            w.number(v);
        } else if constexpr (std::is_same_v<V, std::string_view>) {
            w.text(utf8(v));
        } else {
            w.begin_array();
            for (const float e : v) w.number(e);
            w.end_array();
        }
    });
    w.end_object();
}

void results(JsonWriter& w, const CalcCase& c) {
    w.begin_object();
    if (c.unreadable.empty())
        each_result(c.result, c.computed, [&](const ResultField& f, auto v) { w.key(f.name).number(v); });
    w.end_object();
}

void listed(JsonWriter& w, const std::vector<CalcError>& entries) {
    w.begin_array();
    for (const CalcError& e : entries) {
        w.begin_object();
        w.key("field").text(e.field);
        w.key("text").text(e.text);  // a reason may name a file, whose name need not be UTF-8
        w.end_object();
    }
    w.end_array();
}

// A line of the text whose value is empty (a series without elements): the
// name alone, not in its ten columns.
void name_alone(OutputBuffer& o, std::string_view name) {
    o.put("  ");
    o.put(name);
    o.put('\n');
}

// A number for a reader: as in the JSON, with its unit.
template <typename T>
void text_number(OutputBuffer& o, T v) {
    if (finite_number(v)) o.number(v);
    else o.put("null");
}
void unit(OutputBuffer& o, std::string_view u) {
    if (u.empty()) return;
    o.put(' ');
    o.put(u);
}

// Text for a terminal (os::printable), which leaves most texts as they are.
void put_printable(OutputBuffer& o, std::string_view text) {
    if (plain_text(text)) o.put(text);
    else o.put(os::printable(text));
}

void text_entries(OutputBuffer& o, const char* part, const std::vector<CalcError>& entries) {
    if (entries.empty()) return;
    o.put(part);
    for (const CalcError& e : entries) {
        if (e.text.empty()) {
            name_alone(o, e.field);
            continue;
        }
        put_line_head(o, e.field);
        put_printable(o, e.text);
        o.put('\n');
    }
}

}  // namespace

void append_case_json(std::string& out, const CalcCase& c, const CaseJson& how) {
    JsonWriter w(out, how.parts_on_lines);
    w.begin_object();
    if (how.one_of_several) {
        if (how.file) w.part("file", false).text(*how.file);
        else w.part("file", false).null();
        // A name that is not UTF-8 (file names are bytes) also as its very bytes.
        if (how.file && !os::is_valid_utf8(*how.file)) w.part("file_bytes", false).text(os::percent_encoded(*how.file));
        w.part("status", false).text(case_status(c));
    }
    const bool readable = c.unreadable.empty();
    w.part("input", true);
    if (readable) {
        inputs(w, c.input);
    } else {
        w.begin_object();
        w.end_object();
    }
    results(w.part("result", true), c);
    if (readable) write_screw_json(w.part("screw", true), c.screw, c.screw_class);
    w.part("errors", true);
    listed(w, readable ? c.errors : std::vector<CalcError>{{"file", c.unreadable}});
    if (readable) {
        if (c.sizing) write_sizing_json(w.part("sizing", true), *c.sizing);
        write_materials_json(w.part("materials", true), c.materials);
        write_shaft_json(w.part("shaft", true), c.materials, c.sizing && c.sizing->request.need);
        write_head_json(w.part("head", true), c.materials);
    }
    listed(w.part("warnings", true), c.warnings);
    w.end_object();
}

void append_case_text(std::string& out, const CalcCase& c) {
    OutputBuffer o(out);
    RecordTextUtf8 utf8;
    o.put("input:\n");
    each_input(c.input, [&]<typename V>(const InputField& f, const V& v) {
        if constexpr (std::is_same_v<V, std::span<const float>>) {
            if (v.empty()) return name_alone(o, f.name);
            put_line_head(o, f.name);
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i) o.put(", ");
                text_number(o, v[i]);
            }
            unit(o, f.unit);
        } else if constexpr (std::is_same_v<V, std::string_view>) {
            put_line_head(o, f.name);
            o.put('"');
            put_printable(o, utf8(v));
            o.put('"');
        } else if constexpr (std::is_same_v<V, int>) {
            put_line_head(o, f.name);
            o.integer(v);
            unit(o, f.unit);
        } else {
            put_line_head(o, f.name);
            text_number(o, v);
            unit(o, f.unit);
        }
        o.put('\n');
    });
    o.put("result:\n");
    each_result(c.result, c.computed, [&](const ResultField& f, auto v) {
        put_line_head(o, f.name);
        text_number(o, v);
        unit(o, f.unit);
        o.put('\n');
    });
    text_entries(o, "errors:\n", c.errors);
    text_entries(o, "warnings:\n", c.warnings);
    put_screw_table(o, c.screw, c.screw_class);
    put_material_text(o, c.materials, c.sizing && c.sizing->request.need);
    if (c.sizing) put_sizing_table(o, *c.sizing);
}
