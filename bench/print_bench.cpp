// The hardcopy of a drawn screen (HARD, read back through getpixel, sent to
// the printer), the report's bytes, and the print preview's rendering and its
// PNG and PDF files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/selection_menu.h"
#include "pc/bgi.h"
#include "png/printout_png.h"
#include "print/drucken.h"
#include "print/hardcopy_stream.h"
#include "print/pdf/printout_pdf.h"
#include "print/printout.h"
#include "print/report_stream.h"
#include "support/test_machine.h"

namespace {

struct MenuOnScreen {
    TestMachine m;
    MenuOnScreen() {
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        draw_selection_menu();
    }
    std::string hardcopy() const {
        return hardcopy_stream(479, [](int x, int y) { return getpixel(x, y); });
    }
};

void BM_HardcopyStream(benchmark::State& state) {
    const MenuOnScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(screen.hardcopy());
}
BENCHMARK(BM_HardcopyStream)->Unit(benchmark::kMillisecond);

// The whole job as Shift+F6 runs it, to the printer.
void BM_DRUCKTEIL1(benchmark::State& state) {
    const MenuOnScreen screen;
    for (auto _ : state) DRUCKTEIL1();
}
BENCHMARK(BM_DRUCKTEIL1)->Unit(benchmark::kMillisecond);

void BM_ReportStream(benchmark::State& state) {
    const InputRecord in;
    for (auto _ : state) benchmark::DoNotOptimize(report_stream(in));
}
BENCHMARK(BM_ReportStream);

// A hardcopy followed by a report: two A4 sheets.
std::string hardcopy_and_report() { return MenuOnScreen().hardcopy() + report_stream(InputRecord{}); }

void BM_RenderPrintout(benchmark::State& state) {
    const std::string stream = hardcopy_and_report();
    for (auto _ : state) {
        int inked = 0;
        printout::render_printout(stream, [&](const printout::Sheet& s) { inked += s.at(200, 200); });
        benchmark::DoNotOptimize(inked);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_RenderPrintout)->Unit(benchmark::kMillisecond);

// The whole preview of the same two sheets, as klemm print-preview writes it.
void BM_PreviewPngPages(benchmark::State& state) {
    const std::string stream = hardcopy_and_report();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "klemm-bench-pages";
    for (auto _ : state) {
        PngPages pages(dir.string());
        printout::render_printout(stream, [&](const printout::Sheet& s) { pages.add(s); });
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreviewPngPages)->Unit(benchmark::kMillisecond);

void BM_PreviewPdf(benchmark::State& state) {
    const std::string stream = hardcopy_and_report();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "klemm-bench.pdf";
    for (auto _ : state) {
        const std::unique_ptr<PdfPages> pdf = open_pdf_pages(file.string());
        printout::render_printout(stream, [&](const printout::Sheet& s) { pdf->add(s); });
        pdf->finish();
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_PreviewPdf)->Unit(benchmark::kMillisecond);

}  // namespace
