// A form in the real window: a material name with umlauts typed through an
// X server (Xvfb, keys by xdotool) and read back from the window's snapshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/xvfb_display.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> lines_of(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(DataEntryWindow, UmlautsTypedIntoAForm) {
    if (const std::string tool = missing_tool({"Xvfb", "xdotool", "timeout"}); !tool.empty())
        GTEST_SKIP() << tool << " is not installed";
    const fs::path dir = fs::temp_directory_path() / ("klemm-entry-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            if (!std::getenv("KLEMM_KEEP_TEST_DIRS")) fs::remove_all(dir);
        }
    } cleanup{dir};
    const XvfbDisplay x("1024x768x24");
    ASSERT_TRUE(x.ready()) << "no Xvfb server came up on :90 to :99";
    Child klemm({"timeout", "60", KLEMM_BINARY, "--scale", "1", "--snap", "snap", "--trace", "trace"},
                {"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy"}, dir, dir / "stderr");
    const std::string window = x.focused_window("klemm");
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    x.xdotool("key space F10 F2 a");
    // One character at a time: xdotool maps a spare key for each character the
    // keyboard lacks, and the window must see each mapping before its key.
    for (const char* c : {"K", "ü", "h", "l", "g", "u", "ß"}) {
        x.xdotool(std::string("type --delay 50 ") + c);
        std::this_thread::sleep_for(100ms);
    }
    x.xdotool("key Return Escape F2 Escape F10 Escape Escape");
    EXPECT_EQ(klemm.wait_exit(), 0) << std::ifstream(dir / "stderr").rdbuf();

    const std::vector<std::string> trace = lines_of(dir / "trace");
    const auto traced = [&](const std::string& line) {
        return std::find(trace.begin(), trace.end(), line) != trace.end();
    };
    EXPECT_TRUE(traced("key 6 00 81")) << "ü as a character without a key";
    EXPECT_TRUE(traced("key 11 00 E1")) << "ß";
    EXPECT_TRUE(traced("end exit"));

    // Snapshot 15 is taken before the ESC that closes the reopened form: it
    // shows the stored name, drawn by the form from the record.
    const std::vector<std::string> shown = lines_of(dir / "snap" / "0015.txt");
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[8].find("DATEN der WELLE"), 32u) << shown[8];
    EXPECT_NE(shown[9].find("<a> Wellenmaterial      :>Kühlguß  <"), std::string::npos) << shown[9];
}

}  // namespace
