#pragma once
// Sizing in `klemm calc`'s outputs: the JSON object, the CSV columns and the
// text table of one case. Numbers as the rest of the output writes them:
// the shortest decimal that reads back to the value in its own type (a
// tightening torque is a float, as DREHMS is).
#include <string>
#include <vector>

#include "calc/sizing.h"
#include "cli/csv_row.h"
#include "cli/json_writer.h"
#include "cli/output_columns.h"

// "sizing": {"T": 300, "S": 1.5,
//            "1": {"DREHMS_NEED": 43.292545, "PRES_NEED": 912.6, "PRES_ZUL": 600,
//                  "SAFETY": 1.73, "DREHMS_MAX": 18.712, "DREHM_MAX": 194.5, "LIMIT": "pressure"},
//            "2": {...}, ..., "5": {...}}
// One object per clamp, keyed by its number as the CSV's column suffix is.
// Without T: no "T" and "S", and each clamp only PRES_ZUL, DREHMS_MAX,
// DREHM_MAX and LIMIT (what sets DREHMS_MAX: "pressure", "shaft" where the
// shaft's shear yield comes first, or "screw" where the screw's does). A field without an answer is null; the
// warnings say why. With the loads asked for (--axial, --alpha-a), "FA",
// "ALPHA_A", "F_M_MIN" and "F_M_MAX" (the preload's scatter at DREHMS, kN)
// after "S", and each clamp's "F_R" (friction resultant at F_M,min, kN) and
// "PRES_MAX" (pressure at F_M,max, N/mm²) after "LIMIT".
void write_sizing_json(JsonWriter& w, const Sizing& s);

// With T: T, S, then for each clamp k DREHMS_NEEDk, PRES_NEEDk, PRES_ZULk,
// SAFETYk, DREHMS_MAXk, DREHM_MAXk, LIMITk; without: PRES_ZULk, DREHMS_MAXk,
// DREHM_MAXk, LIMITk; with the loads then FA, ALPHA_A, F_M_MIN, F_M_MAX and
// F_Rk, PRES_MAXk. The cells follow the same order; a field without an answer is
// an empty cell. The header depends only on whether T and the loads were
// asked for, so every row of a run matches it.
std::vector<std::string> sizing_csv_header(bool with_need, bool with_loads = false);
void sizing_csv_cells(CsvRow& row, const Sizing& s);

// "sizing: T 300 Nm, S 1.5" and a row per clamp under the field names and
// their units, the verdict beside PRES_NEED; "-" for a field without an answer.
void put_sizing_table(OutputBuffer& o, const Sizing& s);

// T, S and each clamp's fields (DREHMS_NEEDk ...), for the help.
std::vector<OutputColumn> sizing_columns();
