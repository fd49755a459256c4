#pragma once
// The screw check in `klemm calc`'s outputs: the JSON object, the CSV
// columns and the text table of one case. All three classes, or only the one
// of --class. Numbers as the rest of the output writes them.
#include <optional>
#include <string>
#include <vector>

#include "calc/screw_check.h"
#include "cli/csv_row.h"
#include "cli/json_writer.h"
#include "cli/output_columns.h"

// "screw": {"SIGMA_M": 540.37, "TAU_M": 173.66, "SIGMA_RED": 618.5,
//           "LOWEST_CLASS": "10.9",
//           "8.8": {"RP02": 640, "UTILISATION": 0.966, "OK": false, "DREHMS_MAX": 46.58},
//           "10.9": {...}, "12.9": {...}}
// with "CLASS" first when one is given. Without a verdict every number and
// LOWEST_CLASS is null; the warnings say why.
void write_screw_json(JsonWriter& w, const ScrewCheck& s, std::optional<PropertyClass> chosen);

// SIGMA_M, TAU_M, SIGMA_RED, LOWEST_CLASS, then for each class C RP02_C,
// UTILISATION_C, OK_C, DREHMS_MAX_C; the cells in the same order, empty
// without a verdict.
std::vector<std::string> screw_csv_header(std::optional<PropertyClass> chosen);
void screw_csv_cells(CsvRow& row, const ScrewCheck& s, std::optional<PropertyClass> chosen);

// The columns above with their meaning, unit and type, for the help and the manual page.
std::vector<OutputColumn> screw_columns();

// "screw:" with the stresses and a row per class: its proof strength, the
// utilisation in percent, the verdict and the largest tightening torque.
void put_screw_table(OutputBuffer& o, const ScrewCheck& s, std::optional<PropertyClass> chosen);
