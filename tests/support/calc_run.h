#pragma once
// klemm calc run inside the test's process, with both of its streams captured.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "cli/calc_command.h"

struct CalcRun {
    int status;
    std::string out, err;
};

inline CalcRun run_calc(const std::vector<std::string>& args) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = run_calc_command(args);
    std::string out = ::testing::internal::GetCapturedStdout();
    return {status, std::move(out), ::testing::internal::GetCapturedStderr()};
}

// The reference case as NAME=VALUE arguments.
inline const std::vector<std::string> kReference = {
    "DKGEW=10",       "DREHMS=50", "MY=0.15", "DWELLE=40", "BKHOEHE=30", "KLWINKEL=30", "WELMODUL=2.1e5",
    "KEMODUL=210000", "L1=35",     "L2=45",   "B=36",      "WPZUL=600",  "KPZUL=600",
};

inline std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The number after "NAME": in a JSON section.
inline double value(const std::string& json, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + name + "\": (-?[0-9.e+-]+)"))) {
        ADD_FAILURE() << name << " missing in " << json;
        return 0;
    }
    return std::stod(m[1]);
}

inline std::string section(const std::string& json, const std::string& name) {
    const std::size_t at = json.find("\"" + name + "\": ");
    if (at == std::string::npos) return "";
    const std::size_t open = at + name.size() + 4;
    const std::size_t close = json.find(json[open] == '{' ? '}' : ']', open);
    return json.substr(open, close - open + 1);
}
