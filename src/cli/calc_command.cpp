#include "cli/calc_command.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "cli/calc_case.h"
#include "cli/calc_csv.h"
#include "cli/calc_help.h"
#include "cli/calc_output.h"
#include "cli/calc_settings.h"
#include "cli/calc_sweep.h"
#include "cli/material_files.h"
#include "cli/sizing_options.h"
#include "cli/standard_output.h"
#include "os/end_signals.h"
#include "os/utf8.h"

const char* const kCalcUsage =
    "klemm calc [FILE.klm ...] [NAME=VALUE ...] [--json|--jsonl|--csv] [--strict] [--need T [--safety S] [--axial FA]] "
    "[--alpha-a A] [--class 8.8|10.9|12.9] [--materials FILE] [--] [FILE ...]";

namespace {

enum class Format { text, json, jsonl, csv };

struct Run {
    std::vector<std::string> files;
    std::vector<std::string_view> settings;  // in their order
    std::vector<Sweep> sweeps;               // the first varies slowest
    Format format = Format::text;
    bool strict = false;
    std::optional<SizingRequest> sizing;       // with --need or --alpha-a
    std::optional<PropertyClass> screw_class;  // with --class
    std::optional<std::string> materials;      // --materials FILE
    std::int64_t cases = 1;
};

Run parse(const std::vector<std::string>& args) {
    Run run;
    const char* chosen = nullptr;
    SizingOptions sizing;
    bool files_only = false;  // after "--"
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (files_only || (a != "--" && !a.starts_with('-') && !is_setting(a))) {
            run.files.push_back(a);
            continue;
        }
        if (a == "--") {
            files_only = true;
            continue;
        }
        if (sizing.take(args, i) || take_materials_option(args, i, run.materials)) continue;
        Format format = Format::text;
        if (a == "--json") format = Format::json;
        else if (a == "--jsonl") format = Format::jsonl;
        else if (a == "--csv") format = Format::csv;
        else if (a == "--strict") {
            run.strict = true;
            continue;
        } else if (is_setting(a)) {
            if (std::optional<Sweep> s = parse_sweep(a)) run.sweeps.push_back(*s);
            else run.settings.push_back(a);
            continue;
        } else {
            throw SettingError("unknown option '" + a + "'");
        }
        if (chosen && a != chosen) throw SettingError(std::string("one output format, not ") + chosen + " and " + a);
        chosen = a.c_str();
        run.format = format;
    }
    if (sizing.any()) run.sizing = sizing.request();
    run.screw_class = sizing.screw_class;
    // Every setting is checked before anything is computed.
    InputRecord checked{};
    for (std::string_view s : run.settings) apply_setting(checked, s);
    for (std::size_t i = 0; i < run.sweeps.size(); ++i) {
        const std::string_view name = run.sweeps[i].field->name;
        for (std::size_t j = 0; j < i; ++j)
            if (run.sweeps[j].field == run.sweeps[i].field) throw SettingError(std::string(name) + " is swept twice");
    }
    // In integers, each factor checked: the product of four sweeps leaves every integer type.
    std::uint64_t cases = run.files.empty() ? 1 : run.files.size();
    bool beyond = false;
    for (const Sweep& s : run.sweeps) {
        const auto count = static_cast<std::uint64_t>(s.count);  // at least 1
        beyond = beyond || cases > std::numeric_limits<std::uint64_t>::max() / count;
        if (!beyond) cases *= count;
    }
    if (beyond)
        throw SettingError("more than " + std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                           " cases: at most 1000000 in one run");
    if (cases > static_cast<std::uint64_t>(kMaxCases))
        throw SettingError(std::to_string(cases) + " cases: at most 1000000 in one run");
    run.cases = static_cast<std::int64_t>(cases);
    return run;
}

// Writes the cases of a run in its format as they come.
class Writer {
public:
    Writer(Format format, std::int64_t cases, bool sized, bool loads, std::optional<PropertyClass> screw_class)
        : format_(format), single_(cases == 1), sized_(sized), loads_(loads) {
        if (format_ == Format::csv) out_.buffer() = csv_header(sized_, loads_, screw_class);
        if (format_ == Format::json && !single_) out_.buffer() = "[\n";
    }

    // header: the swept values, for the text's heading.
    void write(const CalcCase& c, const std::string* file, const std::string& header) {
        std::string& out = out_.buffer();
        switch (format_) {
        case Format::csv: csv_row(out, c, file, sized_, loads_); break;
        case Format::jsonl:
            append_case_json(out, c, {.one_of_several = true, .file = file});
            out += '\n';
            break;
        case Format::json:
            // One case: the case alone, and nothing for a file not read, as always.
            if (single_) {
                if (c.unreadable.empty()) {
                    append_case_json(out, c, {.parts_on_lines = true});
                    out += '\n';
                }
            } else {
                if (written_) out += ",\n";  // the last case's newline closes the array
                append_case_json(out, c, {.one_of_several = true, .file = file, .parts_on_lines = true});
            }
            break;
        case Format::text:
            if (single_) {
                if (c.unreadable.empty()) append_case_text(out, c);
            } else {
                if (written_) out += "\n";
                out += "case " + std::to_string(written_ + 1) + ":";
                if (file) out += " " + os::printable(*file);
                out += header + "\n";
                if (c.unreadable.empty()) append_case_text(out, c);
                else out += "unreadable: " + os::printable(c.unreadable) + "\n";
            }
            break;
        }
        ++written_;
        out_.written();
    }

    // false when the output could not be written.
    bool finish() {
        if (format_ == Format::json && !single_) out_.buffer() += "\n]\n";
        return out_.flush();
    }
    // Nothing more to write: a write failed or the reader has gone.
    bool done() const { return out_.done(); }
    std::int64_t written() const { return written_; }

private:
    Format format_;
    bool single_;
    bool sized_, loads_;
    std::int64_t written_ = 0;
    StdoutStream out_{"klemm calc"};
};

struct Tally {
    bool unreadable = false, incomplete = false, warned = false;
};

void tally(Tally& t, const CalcCase& c) {
    t.unreadable = t.unreadable || !c.unreadable.empty();
    t.incomplete = t.incomplete || incomplete(c);
    t.warned = t.warned || !c.warnings.empty();
}

// Every combination of the sweeps for the case as it stands, the last sweep
// varying fastest.
void sweep_all(const Run& run, const MaterialTable& table, CalcCase& c, const std::string* file, Writer& writer,
               Tally& t) {
    std::vector<std::int64_t> at(run.sweeps.size(), 0);
    for (const Sweep& s : run.sweeps) s.apply(c.input, 0);
    for (;;) {
        compute_case(c, run.sizing, table, run.screw_class);
        tally(t, c);
        std::string header;
        if (!run.sweeps.empty() && run.format == Format::text)
            for (std::size_t k = 0; k < run.sweeps.size(); ++k) header.append(" ").append(run.sweeps[k].setting(at[k]));
        writer.write(c, file, header);
        if (writer.done() || os::end_signal()) return;
        std::size_t k = run.sweeps.size();
        while (k > 0 && ++at[k - 1] == run.sweeps[k - 1].count) {
            at[k - 1] = 0;
            run.sweeps[k - 1].apply(c.input, 0);
            --k;
        }
        if (k == 0) return;
        run.sweeps[k - 1].apply(c.input, at[k - 1]);
    }
}

}  // namespace

int run_calc_command(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") return write_stdout(calc_help(), "klemm calc") ? 0 : 1;
    }
    Run run;
    try {
        run = parse(args);
    } catch (const SettingError& e) {
        std::fprintf(stderr, "klemm calc: %s\n", e.what());
        return 2;
    }

    LoadedMaterials materials;
    if (!load_materials_for("klemm calc", run.materials, materials)) return 1;

    Writer writer(run.format, run.cases, run.sizing && run.sizing->need, run.sizing && run.sizing->loads,
                  run.screw_class);
    Tally t;
    // A record of 7 KiB: one for the run, each file loaded over a zeroed one.
    const auto c = std::make_unique<CalcCase>();
    const std::vector<std::string> none(1);
    for (const std::string& file : run.files.empty() ? none : run.files) {
        *c = CalcCase{};
        const std::string* named = run.files.empty() ? nullptr : &file;
        if (named && !load_case_file(*c, file)) {
            std::fprintf(stderr, "klemm calc: %s\n", os::printable(c->unreadable).c_str());
            tally(t, *c);
            writer.write(*c, named, "");
        } else {
            for (std::string_view s : run.settings) apply_setting(c->input, s);
            sweep_all(run, materials.table, *c, named, writer, t);
        }
        if (writer.done() || os::end_signal()) break;
    }
    // A signal ends the run after the case at hand, its output complete so far.
    if (const int signal = os::end_signal()) {
        writer.finish();
        std::fprintf(stderr, "klemm calc: ended by signal %d after %lld of %lld cases\n", signal,
                     static_cast<long long>(writer.written()), static_cast<long long>(run.cases));
        return os::end_signal_status(signal);
    }
    if (!writer.finish() || t.unreadable) return 1;
    if (t.incomplete) return 3;
    if (run.strict && t.warned) return 4;
    return 0;
}
