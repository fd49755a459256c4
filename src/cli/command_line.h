#pragma once
// The program's command line.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string keys;   // key script, "-" for standard input
    std::string snap;   // snapshot folder, empty for none
    std::string trace;  // trace file, empty for none
    std::string printer = "klemm.prn";
    int scale = 0;  // 0: fit the screen
    bool fullscreen = false;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UsageError with a one-line message.
Options parse_command_line(const std::vector<std::string>& args);

extern const std::string kUsage;
