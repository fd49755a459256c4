#pragma once
// What a computed case gives an engineer to think about, beyond what stopped
// the calculation: the pressures that the result screens mark, the clamp 2
// to 5 form's plausibility rules, inputs that the data-entry help calls
// unsuitable, and values without physical sense. Nothing here draws or
// changes the record.
#include <vector>

#include "calc/berechnung.h"
#include "record/record.h"
#include "record/results.h"

// In this order: the pressure verdicts of the clamps computed, then the
// plausibility rules, then the rest; texts are German sentences in UTF-8.
std::vector<CalcError> calc_warnings(const InputRecord& in, const ResultRecord& res, Computed computed);

// The same from the outcome of the whole case: done holds every result,
// needs_entry clamp 1's, stopped and refused none.
std::vector<CalcError> calc_warnings(const InputRecord& in, const ResultRecord& res, CalcOutcome outcome);
