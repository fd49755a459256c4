// One report of a record with measured series: the pages of drawing
// operations, and those pages made into the PDF with its fonts.
#include <benchmark/benchmark.h>

#include "report/document_json.h"
#include "report/pdf/report_pdf.h"
#include "report/report_data.h"
#include "report/report_layout.h"
#include "support/reference_cases.h"

namespace {

InputRecord measured_case() {
    InputRecord in = reference_case();
    in.H = 72;
    in.ZAHLM = in.ZAHL1 = in.ZAHL2 = in.ZAHL5 = 10;
    for (int i = 1; i <= 10; ++i) {
        in.MOM[i] = 5.0f * static_cast<float>(i);
        in.KL1[i] = 50.0f * static_cast<float>(i);
        in.KL2[i] = 48.0f * static_cast<float>(i);
        in.KL5[i] = 55.0f * static_cast<float>(i);
    }
    return in;
}

void BM_ReportModel(benchmark::State& state) {
    const InputRecord in = measured_case();
    for (auto _ : state) benchmark::DoNotOptimize(report::layout_report(report::report_data(in, "PROBE.klm")));
}
BENCHMARK(BM_ReportModel)->Unit(benchmark::kMicrosecond);

void BM_ReportJson(benchmark::State& state) {
    const report::Document doc = report::layout_report(report::report_data(measured_case(), "PROBE.klm"));
    for (auto _ : state) benchmark::DoNotOptimize(report::to_json(doc).dump());
}
BENCHMARK(BM_ReportJson)->Unit(benchmark::kMicrosecond);

// The whole report as F12 and `klemm report` make it, short of the disk.
void BM_ReportPdf(benchmark::State& state) {
    const InputRecord in = measured_case();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf = report::render_pdf(report::layout_report(report::report_data(in, "PROBE.klm")));
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace
