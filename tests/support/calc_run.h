#pragma once
// klemm calc run inside the test's process, with both of its streams captured.
#include <gtest/gtest.h>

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
