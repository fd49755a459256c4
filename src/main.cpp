// klemm: calculator for friction clamp joints of shafts and axles.
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/main_program.h"
#include "cli/calc_command.h"
#include "cli/command_line.h"
#include "cli/materials_command.h"
#include "cli/print_preview_command.h"
#include "cli/report_command.h"
#include "cli/standard_output.h"
#include "frontend/headless.h"
#include "frontend/key_script.h"
#include "os/end_signals.h"
#include "os/file_store.h"
#include "os/present_memory.h"
#include "os/program_modules.h"
#include "pc/platform.h"
#include "png/snapshots.h"
#include "print/pdf/printout_pdf.h"
#include "report/pdf/report_pdf.h"
#include "window/window.h"

namespace {

// The window and the PDF writers are the program's modules, each opened when
// first needed, so that no other command loads SDL, cairo or Pango.
std::string render_pdf_in_module(const report::Document& document) {
    return os::module_table<report::PdfModule>().render_pdf(document);
}

std::unique_ptr<PdfPages> open_pdf_pages_in_module(std::string path) {
    return os::module_table<PrintPdfModule>().open_pdf_pages(std::move(path));
}

// No one types this many keys; a larger script is a mistake (--keys /dev/zero).
constexpr std::size_t kMaxKeyScriptBytes = 16u << 20;

const char* end_line(pc::EndReason reason) {
    switch (reason) {
    case pc::EndReason::exit: return "end exit";
    case pc::EndReason::keys: return "end keys";
    case pc::EndReason::window: return "end window";
    case pc::EndReason::signal: return "end signal";
    }
    return "end exit";
}

int run(const Options& o) {
    std::unique_ptr<pc::Frontend> frontend;
    if (o.headless) {
        std::string script;
        try {
            script = os::read_stream(o.keys, kMaxKeyScriptBytes);
        } catch (const os::StreamTooLarge&) {
            std::fprintf(stderr, "klemm: key script '%s' is larger than 16 MiB\n", o.keys.c_str());
            return 2;
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "klemm: cannot read key script '%s': %s\n", o.keys.c_str(), e.what());
            return 2;
        }
        try {
            frontend = std::make_unique<frontend::HeadlessFrontend>(frontend::parse_key_script(script));
        } catch (const frontend::KeyScriptError& e) {
            std::fprintf(stderr, "klemm: key script %s, %s\n", o.keys.c_str(), e.what());
            return 2;
        }
    }
    // From here on a signal ends the run as the end of its keys does: before,
    // there is nothing to finish.
    os::catch_end_signals();
    os::Trace trace = o.trace.empty() ? os::Trace() : os::Trace(o.trace);
    std::optional<png::Snapshots> snapshots;
    if (!o.snap.empty()) snapshots.emplace(o.snap);
    if (!o.headless) {
        try {
            window::WindowOptions window;
            window.scale = o.scale;
            window.fullscreen = o.fullscreen;
            frontend = os::module_table<window::WindowModule>().open_window(window);
        } catch (const os::ModuleMissing& e) {
            std::fprintf(stderr, "klemm: cannot open the window: %s\n", e.what());
            return 1;
        } catch (const window::NoDisplay& e) {
            std::fprintf(
                stderr, "klemm: no display to open a window on (%s); run headless with: klemm --headless --keys FILE\n",
                e.what());
            return 1;
        }
    }
    os::Printer printer(o.printer);
    const os::PresentPtr<pc::Platform> present = os::make_present<pc::Platform>(*frontend, trace, printer,
                                                                                snapshots ? &*snapshots : nullptr);
    pc::Platform& machine = *present;
    machine.set_report_writer([] { return report_from_window(input, render_pdf_in_module); });
    pc::bind_platform(&machine);
    pc::EndReason reason = pc::EndReason::exit;
    try {
        MAIN();
    } catch (const pc::ProgramEnd& end) {
        reason = end.reason;
    }
    machine.final_snapshot();
    machine.finish_printing();
    // A signal that came while the jobs had their time ends the run too.
    const int signal = os::end_signal();
    if (signal) reason = pc::EndReason::signal;
    trace.line(end_line(reason));
    trace.close();
    pc::bind_platform(nullptr);
    if (!trace.failure().empty()) {
        std::fprintf(stderr, "klemm: %s\n", trace.failure().c_str());
        return 1;
    }
    return signal ? os::end_signal_status(signal) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that goes away (klemm ... | head) is a failed write to report,
    // not a signal that ends the program unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    // Likewise a file size limit (ulimit -f): the write fails with EFBIG and
    // is refused as on a full disk, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc > 1 && std::string(argv[1]) == "calc") {
        os::catch_end_signals();
        return run_calc_command(std::vector<std::string>(argv + 2, argv + argc));
    }
    if (argc > 1 && std::string(argv[1]) == "report") {
        return run_report_command(std::vector<std::string>(argv + 2, argv + argc), render_pdf_in_module);
    }
    if (argc > 1 && std::string(argv[1]) == "materials") {
        return run_materials_command(std::vector<std::string>(argv + 2, argv + argc));
    }
    if (argc > 1 && std::string(argv[1]) == "print-preview") {
        return run_print_preview_command(std::vector<std::string>(argv + 2, argv + argc), open_pdf_pages_in_module);
    }
    Options options;
    try {
        options = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::fprintf(stderr, "klemm: %s (see klemm --help)\n", e.what());
        return 2;
    }
    if (options.help) {
        return write_stdout(kUsage, "klemm") ? 0 : 1;
    }
    if (options.version) {
        return write_stdout(std::string("klemm ") + KLEMM_VERSION + "\n", "klemm") ? 0 : 1;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "klemm: %s\n", e.what());
        return 1;
    }
}
