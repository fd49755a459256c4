#pragma once
// `klemm calc [FILE.klm ...] [NAME=VALUE ...] [--json|--jsonl|--csv]`: the calculation alone,
// from the zeroed record, with no screen.
#include <string>
#include <vector>

extern const char* const kCalcUsage;  // the command line, for the usages

// args are those after "calc". Prints inputs, results and errors to standard
// output, a usage message to standard error; returns the exit status.
int run_calc_command(const std::vector<std::string>& args);
