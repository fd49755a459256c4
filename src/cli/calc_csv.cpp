#include "cli/calc_csv.h"

#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/case_values.h"
#include "cli/csv_row.h"
#include "cli/material_output.h"
#include "cli/screw_output.h"
#include "cli/sizing_output.h"

namespace {

void inputs(CsvRow& row, const InputRecord& r) {
    RecordTextUtf8 utf8;
    each_input(r, [&]<typename V>(const InputField&, const V& v) {
        if constexpr (std::is_same_v<V, std::span<const float>>) {
            for (const float e : v) row.number(e);
            row.empty(kSeriesMax - v.size());
        } else if constexpr (std::is_same_v<V, std::string_view>) {
            row.text(utf8(v, false));
        } else {
            row.number(v);
        }
    });
}

// The input columns: a series takes ten.
std::size_t input_columns() {
    std::size_t n = 0;
    for (const InputField* f : output_fields()) n += f->kind == FieldKind::series ? kSeriesMax : 1;
    return n;
}

}  // namespace

std::string csv_header(bool sized, bool loads, std::optional<PropertyClass> screw_class) {
    std::string out = "file";
    for (const InputField* f : output_fields()) {
        if (f->kind != FieldKind::series) out.append(",").append(f->name);
        else
            for (int i = 1; i <= kSeriesMax; ++i) out.append(",").append(f->name).append(std::to_string(i));
    }
    for (const ResultField& f : result_fields()) out.append(",").append(f.name);
    for (const std::string& name : screw_csv_header(screw_class)) out.append(",").append(name);
    if (sized || loads)
        for (const std::string& name : sizing_csv_header(sized, loads)) out.append(",").append(name);
    for (const std::string& name : material_csv_header(sized)) out.append(",").append(name);
    return out + ",status,errors,warnings\r\n";
}

void csv_row(std::string& out, const CalcCase& c, const std::string* file, bool sized, bool loads) {
    const bool readable = c.unreadable.empty();
    CsvRow row(out);
    if (file) row.text(*file);
    else row.empty(1);
    if (readable) inputs(row, c.input);
    else row.empty(input_columns());
    for (const ResultField& f : result_fields()) {
        if (!readable || !computed(f, c.computed)) row.empty(1);
        else if (f.is_single()) row.number(f.single_value(c.result));
        else row.number(f.double_value(c.result));
    }
    if (readable) screw_csv_cells(row, c.screw, c.screw_class);
    else row.empty(screw_csv_header(c.screw_class).size());
    if (sized || loads) {
        if (c.sizing) sizing_csv_cells(row, *c.sizing);
        else row.empty(sizing_csv_header(sized, loads).size());
    }
    if (readable) material_csv_cells(row, c.materials, sized);
    else row.empty(material_csv_header(sized).size());
    row.name(case_status(c));
    row.joined(readable ? c.errors : std::vector<CalcError>{{"file", c.unreadable}});
    row.joined(c.warnings, true);
}
