#pragma once
// The material table and its checks in `klemm calc`'s outputs and `klemm
// materials`' listing: JSON, CSV columns and text, each from one list of
// fields. Numbers as the rest of the output writes them.
#include <string>
#include <vector>

#include "calc/material_checks.h"
#include "calc/material_table.h"
#include "cli/csv_row.h"
#include "cli/json_writer.h"
#include "cli/output_columns.h"

// "materials": {"WEMAT": {"name": "St37", "known": true, "material": "S235JR",
//                         "old_name": "St 37-2", "origin": "built-in",
//                         "row": {"d_over": 16, "d_upto": 40, "E": {"min": 210000,
//                                 "max": 210000, "source": "..."}, "Re": ..., "Rm": ..., "p_G": ...}},
//               "KLMAT": {...}, "KLM25": {"name": "", "known": false}}
// A value that is not there is left out, never null: "row" when no row of
// the material holds the shaft's diameter, a property no source gave a
// value, an open end of the diameters, a check without a figure.
void write_materials_json(JsonWriter& w, const MaterialChecks& m);
// "shaft": {"TAU_ZUL": 129.9, "DREHM_SHAFT": 1632.6, "TAU_NEED": ...,
//           "1": {"TAU_T": 41.36}, ..., "5": {"TAU_T": 47.0}}, TAU_NEED with a need only;
// "head": {"P_HEAD": 295.55, "1": {"P_G": 490}, ..., "5": {}}.
void write_shaft_json(JsonWriter& w, const MaterialChecks& m, bool with_need);
void write_head_json(JsonWriter& w, const MaterialChecks& m);

// WEMAT_MATCH, KLMAT_MATCH, KLM25_MATCH (the material's name, empty when
// unknown), TAU_ZUL, DREHM_SHAFT, TAU_NEED (with a need), TAU_T1 ... TAU_T5,
// P_HEAD, P_G1 ... P_G5; the cells in the same order, empty where none.
std::vector<std::string> material_csv_header(bool with_need);
// The same columns for the help, k for a clamp's number.
std::vector<OutputColumn> material_columns();
void material_csv_cells(CsvRow& row, const MaterialChecks& m, bool with_need);

// "materials:", "shaft:" and "head:" with a line per field, as the rest of
// the text is written.
void put_material_text(OutputBuffer& o, const MaterialChecks& m, bool with_need);

// `klemm materials`: the whole table as JSON ({"materials": [{"old_name", "en_name",
// "other_names", "origin", "rows": [...]}]}), as CSV in the columns of
// data/materials.csv (so that it can start a user's table), or as text.
void append_table_json(std::string& out, const MaterialTable& t);
std::string table_csv(const MaterialTable& t);
std::string table_text(const MaterialTable& t);
