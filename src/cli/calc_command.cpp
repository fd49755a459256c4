#include "cli/calc_command.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "calc/berechnung.h"
#include "files/klm_file.h"
#include "cli/calc_help.h"
#include "cli/calc_output.h"
#include "cli/calc_settings.h"
#include "cli/sizing_options.h"
#include "cli/sizing_output.h"
#include "cli/standard_output.h"
#include "record/record.h"
#include "record/results.h"

const char* const kCalcUsage = "klemm calc [FILE.klm] [NAME=VALUE ...] [--json]";

int run_calc_command(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return write_stdout(calc_help(), "klemm calc") ? 0 : 1;
    InputRecord in{};
    bool json = false;
    SizingOptions sizing;
    try {
        std::vector<std::string_view> settings;
        std::string file;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "--json") json = true;
            else if (sizing.take(args, i)) continue;
            else if (a.find('=') != std::string::npos && a.rfind("--", 0) != 0) settings.push_back(a);
            else if (a.rfind("-", 0) == 0) throw SettingError("unknown option '" + a + "'");
            else if (!file.empty()) throw SettingError("only one data file, not '" + a + "' as well");
            else file = a;
        }
        sizing.request();  // checked before any file is read
        if (!file.empty()) {
            const FileResult read = load_klm_file(file, in);
            if (read.outcome != FileOutcome::done) {
                if (read.outcome == FileOutcome::cannot_open)
                    std::fprintf(stderr, "klemm calc: %s: cannot open the file\n", file.c_str());
                else
                    std::fprintf(stderr, "klemm calc: %s: line %d: malformed%s\n", file.c_str(), read.bad_line,
                                 read.too_large ? " (larger than 1 MiB)" : "");
                return 1;
            }
        }
        for (std::string_view s : settings) apply_setting(in, s);
    } catch (const SettingError& e) {
        std::fprintf(stderr, "klemm calc: %s\n", e.what());
        return 2;
    }

    ResultRecord res{};
    CalcReport report = calculate_clamp1(in, res);
    Computed computed;
    computed.clamp1 = report.outcome == CalcOutcome::done || report.outcome == CalcOutcome::needs_entry;
    if (report.outcome == CalcOutcome::done) {
        report = calculate_clamps2to5(in, res);
        computed.clamps2to5 = report.outcome == CalcOutcome::done;
    }
    nlohmann::ordered_json document = calc_document(in, res, computed, report.errors);
    std::string table;
    if (sizing.any()) {
        const Sizing s = size_clamps(in, sizing.request());
        document["sizing"] = sizing_json(s);
        document["warnings"] = warnings_json(s.warnings);
        table = sizing_table(s);
    }
    if (!write_stdout(json ? json_text(document) : readable_text(document) + table, "klemm calc")) return 1;
    return computed.clamps2to5 ? 0 : 3;
}
