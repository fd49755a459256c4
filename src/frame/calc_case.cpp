#include "frame/calc_case.h"

#include "calc/warnings.h"
#include "files/klm_file.h"
#include "frame/calc_settings.h"

const char* case_status(const CalcCase& c) {
    if (!c.unreadable.empty()) return "unreadable";
    switch (c.outcome) {
    case CalcOutcome::done: return "done";
    case CalcOutcome::stopped:
    case CalcOutcome::needs_entry: return "stopped";
    case CalcOutcome::refused: return "refused";
    }
    return "";
}

bool load_case_file(CalcCase& c, const std::string& file) {
    const FileResult read = load_klm_file(file, c.input);
    if (read.outcome == FileOutcome::done) return true;
    c.unreadable = read.outcome == FileOutcome::cannot_open
                       ? file + ": cannot open the file"
                       : file + ": line " + std::to_string(read.bad_line) + ": malformed";
    return false;
}

void compute_case(CalcCase& c) {
    c.result = {};
    CalcReport report = calculate_clamp1(c.input, c.result);
    c.computed.clamp1 = report.outcome == CalcOutcome::done || report.outcome == CalcOutcome::needs_entry;
    c.computed.clamps2to5 = false;
    if (report.outcome == CalcOutcome::done) {
        report = calculate_clamps2to5(c.input, c.result);
        c.computed.clamps2to5 = report.outcome == CalcOutcome::done;
    }
    c.outcome = report.outcome;
    c.errors = std::move(report.errors);
    c.warnings = calc_warnings(c.input, c.result, c.computed);
}

CalcCase calc_case(const std::string& file, std::span<const std::string_view> settings) {
    CalcCase c;
    InputRecord checked{};  // a setting the field cannot take is an error whatever the file holds
    for (std::string_view s : settings) apply_setting(checked, s);
    if (!file.empty() && !load_case_file(c, file)) return c;
    for (std::string_view s : settings) apply_setting(c.input, s);
    compute_case(c);
    return c;
}
