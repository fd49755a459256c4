#pragma once
// What `klemm calc` prints of a case: the inputs by name, what was computed,
// why the calculation stopped and what to think about, as JSON or as text
// for a reader, written straight into the output. Each format has one
// function for the whole case, so that further parts of a case go into
// every format at once.
#include <string>

#include "cli/calc_case.h"

// How a case's JSON is written.
struct CaseJson {
    // One of several cases: "file" (null without one), "file_bytes" for a
    // name that is not UTF-8, and "status" ahead of the rest.
    bool one_of_several = false;
    const std::string* file = nullptr;
    // Each part that is an object or list on a line of its own (--json),
    // else the whole case on one line (--jsonl).
    bool parts_on_lines = false;
};

// Appends {"input": {...}, "result": {...}, "screw": {...}, "errors": [...],
// "sizing": {...}, "materials": {...}, "shaft": {...}, "head": {...},
// "warnings": [...]} without a line end; numbers as the shortest decimal
// that reads back to the value in its own type. An unreadable case has no
// inputs or results, its reason as the error of the field "file", and no
// parts beyond the warnings.
void append_case_json(std::string& out, const CalcCase& c, const CaseJson& how);

// Appends the same content as aligned "NAME value unit" lines under
// "input:", "result:" and, if any, "errors:" and "warnings:", then the
// screw's, the materials' and the sizing's tables.
void append_case_text(std::string& out, const CalcCase& c);
