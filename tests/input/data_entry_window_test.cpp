// A form in the real window: a material name with umlauts typed through an
// X server (Xvfb, keys by xdotool) and read back from the window's snapshot.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_klemm.h"

namespace fs = std::filesystem;

namespace {

bool installed(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::vector<std::string> lines_of(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The server picks a free display itself and tells it through -displayfd;
// without a window manager the window gets the focus from xdotool.
const char* const kSession = R"sh(
cd "$1" || exit 9
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display 2>/dev/null &
xpid=$!
trap 'kill $xpid 2>/dev/null; wait $xpid 2>/dev/null' EXIT
for i in $(seq 100); do [ -s display ] && break; sleep 0.1; done
export DISPLAY=:$(cat display)
SDL_AUDIODRIVER=dummy timeout 60 "$2" --scale 1 --snap snap --trace trace 2>stderr &
kpid=$!
id=$(timeout 10 xdotool search --sync --name '^klemm$' | head -n 1)
[ -n "$id" ] || exit 8
for i in $(seq 100); do
  xdotool windowfocus "$id" 2>/dev/null
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && break
  sleep 0.1
done
xdotool key space F10 F2 a
# One character at a time: xdotool maps a spare key for each character the
# keyboard lacks, and the window must see each mapping before its key.
for c in K ü h l g u ß; do xdotool type --delay 50 "$c"; sleep 0.1; done
xdotool key Return Escape F2 Escape F10 Escape Escape
wait $kpid
)sh";

TEST(DataEntryWindow, UmlautsTypedIntoAForm) {
    for (const char* tool : {"Xvfb", "xdotool", "timeout"})
        if (!installed(tool)) GTEST_SKIP() << tool << " is not installed";
    const fs::path dir = fs::temp_directory_path() / ("klemm-entry-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            if (!std::getenv("KLEMM_KEEP_TEST_DIRS")) fs::remove_all(dir);
        }
    } cleanup{dir};
    const fs::path script = dir / "session.sh";
    std::ofstream(script) << kSession;
    const int status = std::system(("sh " + script.string() + " " + dir.string() + " " KLEMM_BINARY).c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_NE(WEXITSTATUS(status), 8) << "no window named klemm";
    EXPECT_EQ(WEXITSTATUS(status), 0) << std::ifstream(dir / "stderr").rdbuf();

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
