// klemm calc over many cases: a case with its warnings, a CSV row, a sweep of
// 100,000 cases in each format and beside the CSV its floor, 1,000 data
// files to CSV.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/warnings.h"
#include "cli/calc_case.h"
#include "cli/calc_command.h"
#include "cli/calc_csv.h"
#include "cli/calc_settings.h"
#include "cli/case_values.h"
#include "files/klm_format.h"
#include "support/reference_cases.h"

namespace {

// The reference case draws three warnings: clamp 1's pressure, h/D and h.
void BM_CaseWithWarnings(benchmark::State& state) {
    CalcCase c;
    c.input = reference_case();
    for (auto _ : state) {
        compute_case(c);
        benchmark::DoNotOptimize(c.warnings.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CaseWithWarnings);

void BM_WarningsAlone(benchmark::State& state) {
    CalcCase c;
    c.input = reference_case();
    compute_case(c);
    for (auto _ : state) benchmark::DoNotOptimize(calc_warnings(c.input, c.result, c.computed));
}
BENCHMARK(BM_WarningsAlone);

void BM_CsvRow(benchmark::State& state) {
    CalcCase c;
    c.input = reference_case();
    c.input.ZAHLM = 3;  // a short series too
    c.input.MOM[1] = 10, c.input.MOM[2] = 20, c.input.MOM[3] = 30;
    compute_case(c);
    const std::string file = "archiv/probe.klm";
    std::string row;
    for (auto _ : state) {
        row.clear();
        csv_row(row, c, &file);
        benchmark::DoNotOptimize(row.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(row.size()));
}
BENCHMARK(BM_CsvRow);

// The command with its standard output sent to /dev/null.
int calc_to_null(const std::vector<std::string>& args) {
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::close(null);
    const int status = run_calc_command(args);
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    return status;
}

std::vector<std::string> reference_settings() {
    return {"DKGEW=10",      "MY=0.15", "DWELLE=40", "BKHOEHE=30", "KLWINKEL=30", "WELMODUL=2.1e5",
            "KEMODUL=2.1e5", "L1=35",   "L2=45",     "B=36",       "WPZUL=600",   "KPZUL=600"};
}

// A sweep of 100,000 cases in each output format (no option: the text).
void BM_Sweep(benchmark::State& state, const char* format) {
    std::vector<std::string> args = reference_settings();
    args.push_back("DREHMS=1:100000:1");
    if (*format) args.push_back(format);
    for (auto _ : state)
        if (calc_to_null(args) != 0) state.SkipWithError("klemm calc failed");
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK_CAPTURE(BM_Sweep, ToCsv, "--csv")->Name("BM_SweepToCsv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sweep, ToJsonl, "--jsonl")->Name("BM_SweepToJsonl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sweep, ToJson, "--json")->Name("BM_SweepToJson")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sweep, ToText, "")->Name("BM_SweepToText")->Unit(benchmark::kMillisecond);

// The CSV sweep's floor: the same cases computed, and the same bytes and
// numbers written with std::to_chars and memcpy alone, no rule for a text,
// no check of a number. It checks that its rows are the CSV's.
class FloorRow {
public:
    explicit FloorRow(char* at) : p_(at) {}
    char* end() const { return p_; }
    template <typename T>
    void number(T v) {
        p_ = std::to_chars(p_, p_ + 32, v).ptr;
        *p_++ = ',';
    }
    template <typename T>
    void number(const std::optional<T>& v) {
        if (v) p_ = std::to_chars(p_, p_ + 32, *v).ptr;
        *p_++ = ',';
    }
    void text(std::string_view v) {
        std::memcpy(p_, v.data(), v.size());
        p_ += v.size();
        *p_++ = ',';
    }
    void empty(std::size_t n) {
        std::memset(p_, ',', n);
        p_ += n;
    }
    void joined(const std::vector<CalcError>& entries, char end) {
        if (!entries.empty()) *p_++ = '"';
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i) *p_++ = ';', *p_++ = ' ';
            std::memcpy(p_, entries[i].text.data(), entries[i].text.size());
            p_ += entries[i].text.size();
        }
        if (!entries.empty()) *p_++ = '"';
        *p_++ = end;
    }

private:
    char* p_;
};

void floor_row(FloorRow& row, const CalcCase& c) {
    row.empty(1);  // no file
    each_input(c.input, [&]<typename V>(const InputField&, const V& v) {
        if constexpr (std::is_same_v<V, std::span<const float>>) {
            for (const float e : v) row.number(e);
            row.empty(kSeriesMax - v.size());
        } else if constexpr (std::is_same_v<V, std::string_view>) {
            row.text(v);
        } else {
            row.number(v);
        }
    });
    for (const ResultField& f : result_fields()) {
        if (!computed(f, c.computed)) row.empty(1);
        else if (f.is_single()) row.number(f.single_value(c.result));
        else row.number(f.double_value(c.result));
    }
    const ScrewCheck& s = c.screw;
    row.number(s.SIGMA_M), row.number(s.TAU_M), row.number(s.SIGMA_RED);
    const std::optional<PropertyClass> lowest = lowest_holding_class(s);
    row.text(lowest ? class_name(*lowest) : "");
    for (PropertyClass k : kPropertyClasses) {
        row.number(s.of(k).RP02), row.number(s.of(k).utilisation);
        row.text(s.of(k).ok ? "true" : "false");
        row.number(s.of(k).DREHMS_MAX);
    }
    const MaterialChecks& m = c.materials;
    for (const MaterialMatch& part : m.parts) row.text(part.material ? part.material->name() : "");
    row.number(m.TAU_ZUL), row.number(m.DREHM_SHAFT);
    for (const auto& v : m.TAU_T) row.number(v);
    row.number(m.P_HEAD);
    for (const auto& v : m.P_G) row.number(v);
    row.text(case_status(c));
    row.joined(c.errors, ',');
    row.joined(c.warnings, '\r');
    row.text("\n");
    row.empty(0);
}

void BM_SweepToCharsFloor(benchmark::State& state) {
    CalcCase c;
    for (const std::string& s : reference_settings()) apply_setting(c.input, s);
    std::string out(1 << 17, '\0');
    std::FILE* null = std::fopen("/dev/null", "wb");
    for (auto _ : state) {
        std::size_t used = 0;
        for (int i = 1; i <= 100000; ++i) {
            c.input.DREHMS = static_cast<float>(i);
            compute_case(c);
            FloorRow row(out.data() + used);
            floor_row(row, c);
            used = static_cast<std::size_t>(row.end() - out.data()) - 1;  // the comma after the line end
            if (used >= 1 << 16) {
                std::fwrite(out.data(), 1, used, null);
                used = 0;
            }
        }
        std::fwrite(out.data(), 1, used, null);
    }
    std::fclose(null);
    std::string csv, floor(4096, '\0');
    csv_row(csv, c, nullptr);
    FloorRow row(floor.data());
    floor_row(row, c);
    floor.resize(static_cast<std::size_t>(row.end() - floor.data()) - 1);
    if (floor != csv) state.SkipWithError(("not the CSV's row: " + floor + " for " + csv).c_str());
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_SweepToCharsFloor)->Unit(benchmark::kMillisecond);

void BM_FilesToCsv(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("klemm_bench_files_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> args;
    InputRecord r = unequal_moduli_case();
    for (int i = 0; i < 1000; ++i) {
        r.DREHMS = static_cast<float>(10 + i % 40);
        r.ZAHLM = static_cast<int16_t>(i % 11);
        for (int k = 1; k <= r.ZAHLM; ++k) r.MOM[k] = static_cast<float>(5 * k);
        const fs::path path = dir / std::string("p").append(std::to_string(i)).append(".klm");
        std::ofstream(path, std::ios::binary) << write_klm(r);
        args.push_back(path.string());
    }
    args.push_back("--csv");
    for (auto _ : state)
        if (calc_to_null(args) != 0) state.SkipWithError("klemm calc failed");
    state.SetItemsProcessed(state.iterations() * 1000);
    fs::remove_all(dir);
}
BENCHMARK(BM_FilesToCsv)->Unit(benchmark::kMillisecond);

}  // namespace
