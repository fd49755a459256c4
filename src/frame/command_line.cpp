#include "frame/command_line.h"

#include <charconv>

const char* const kUsage =
    "usage: klemm [--snap DIR] [--trace FILE] [--printer DEST] [--scale N] [--fullscreen]\n"
    "       klemm --headless --keys FILE [--snap DIR] [--trace FILE] [--printer DEST]\n"
    "       klemm calc [NAME=VALUE ...] [--json]\n"
    "       klemm --help | --version\n"
    "  --keys FILE     key script (- for standard input), headless runs only\n"
    "  --snap DIR      a snapshot of the screen before every key\n"
    "  --trace FILE    one line for every event of the run\n"
    "  --printer DEST  a file to append print jobs to, or |COMMAND (default klemm.prn)\n"
    "  --scale N       window size as a multiple of 640 x 480\n"
    "  --fullscreen    the whole screen, in whole multiples of 640 x 480\n"
    "  calc            the calculation alone: input fields by name, results on standard output\n";

Options parse_command_line(const std::vector<std::string>& args) {
    Options o;
    bool keys_given = false, scale_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError("option " + a + " needs an argument");
            return args[++i];
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--keys") { o.keys = value(); keys_given = true; }
        else if (a == "--snap") o.snap = value();
        else if (a == "--trace") o.trace = value();
        else if (a == "--printer") o.printer = value();
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--scale") {
            const std::string& v = value();
            int n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size() || n < 1 || n > 16)
                throw UsageError("--scale takes a whole number from 1 to 16, not '" + v + "'");
            o.scale = n;
            scale_given = true;
        } else throw UsageError("unknown argument '" + a + "'");
    }
    if (o.help || o.version) return o;
    if (o.headless && !keys_given) throw UsageError("--headless needs --keys FILE");
    if (!o.headless && keys_given) throw UsageError("--keys works only with --headless");
    if (o.headless && (scale_given || o.fullscreen)) throw UsageError("--scale and --fullscreen are for the window only");
    return o;
}
