// klemm: calculator for friction clamp joints of shafts and axles.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_command.h"
#include "frame/command_line.h"
#include "frame/main_program.h"
#include "platform/headless.h"
#include "platform/key_script.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace {

std::optional<std::string> read_all(const std::string& path) {
    if (path == "-") {
        return std::string(std::istreambuf_iterator<char>(std::cin), {});
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const char* end_line(platform::EndReason reason) {
    switch (reason) {
    case platform::EndReason::exit: return "end exit";
    case platform::EndReason::keys: return "end keys";
    case platform::EndReason::window: return "end window";
    }
    return "end exit";
}

int run(const Options& o) {
    std::unique_ptr<platform::Frontend> frontend;
    if (o.headless) {
        const std::optional<std::string> script = read_all(o.keys);
        if (!script) {
            std::fprintf(stderr, "klemm: cannot read key script '%s'\n", o.keys.c_str());
            return 2;
        }
        try {
            frontend = std::make_unique<platform::HeadlessFrontend>(platform::parse_key_script(*script));
        } catch (const platform::KeyScriptError& e) {
            std::fprintf(stderr, "klemm: key script %s, %s\n", o.keys.c_str(), e.what());
            return 2;
        }
    }
    platform::Trace trace = o.trace.empty() ? platform::Trace() : platform::Trace(o.trace);
    std::optional<platform::Snapshots> snapshots;
    if (!o.snap.empty()) snapshots.emplace(o.snap);
    if (!o.headless) {
        try {
            frontend = std::make_unique<platform::WindowFrontend>(platform::WindowOptions{o.scale, o.fullscreen});
        } catch (const platform::NoDisplay& e) {
            std::fprintf(stderr, "klemm: no display to open a window on (%s); run headless with: klemm --headless --keys FILE\n",
                         e.what());
            return 1;
        }
    }
    platform::Printer printer(o.printer);
    platform::Platform machine(*frontend, trace, printer, snapshots ? &*snapshots : nullptr);
    platform::bind_platform(&machine);
    platform::EndReason reason = platform::EndReason::exit;
    try {
        MAIN();
    } catch (const platform::ProgramEnd& end) {
        reason = end.reason;
    }
    machine.final_snapshot();
    trace.line(end_line(reason));
    platform::bind_platform(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "calc") {
        return run_calc_command(std::vector<std::string>(argv + 2, argv + argc));
    }
    Options options;
    try {
        options = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::fprintf(stderr, "klemm: %s (see klemm --help)\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("klemm %s\n", KLEMM_VERSION);
        return 0;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "klemm: %s\n", e.what());
        return 1;
    }
}
