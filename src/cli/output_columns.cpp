#include "cli/output_columns.h"

#include "cli/text_columns.h"
#include "record/result_fields.h"

std::vector<OutputColumn> result_columns() {
    std::vector<OutputColumn> out;
    for (const ResultField& f : result_fields())
        out.push_back({f.name, f.meaning, f.unit, f.is_single() ? "float" : "double"});
    return out;
}

std::string column_lines(std::span<const OutputColumn> columns) {
    std::string out = "  " + padded("NAME", 14) + padded("UNIT", 7) + padded("STORED", 8) + "MEANING\n";
    for (const OutputColumn& c : columns)
        out += "  " + padded(c.name, 14) + padded(c.unit.empty() ? "-" : c.unit, 7) + padded(c.stored, 8) + c.meaning +
               "\n";
    return out;
}
