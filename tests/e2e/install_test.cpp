// `cmake --install` into a scratch prefix: the program, its manual page, the
// menu entry, the icons and the metadata where desktops look for them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool installed(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; gives its exit status and what it printed (both streams).
std::pair<int, std::string> shell(const std::string& command) {
    std::string out;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, out};
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int raw = ::pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

class Install : public ::testing::Test {
protected:
    void SetUp() override {
        prefix_ = fs::temp_directory_path() / ("klemm-install-" + std::to_string(::getpid()));
        fs::remove_all(prefix_);
        const auto [status, out] = shell("'" KLEMM_CMAKE "' --install '" KLEMM_BUILD_DIR "' --prefix '" +
                                         prefix_.string() + "'");
        ASSERT_EQ(status, 0) << out;
    }
    void TearDown() override { fs::remove_all(prefix_); }
    fs::path prefix_;
};

TEST_F(Install, PutsProgramManualEntryAndIconUnderThePrefix) {
    // The program beside its modules, where it finds them; on the PATH through a link.
    EXPECT_EQ(fs::read_symlink(prefix_ / "bin/klemm"), "../lib/klemm/klemm");
    for (const char* file :
         {"lib/klemm/klemm", "lib/klemm/klemm-window.so", "lib/klemm/klemm-report-pdf.so",
          "lib/klemm/klemm-print-pdf.so", "share/man/man1/klemm.1", "share/applications/klemm.desktop",
          "share/metainfo/io.github.klemm.klemm.metainfo.xml", "share/icons/hicolor/scalable/apps/klemm.svg",
          "share/icons/hicolor/16x16/apps/klemm.png", "share/icons/hicolor/256x256/apps/klemm.png"})
        EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
    const auto [status, out] = shell(std::string("'").append((prefix_ / "bin/klemm").string()).append("' --version"));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "klemm " KLEMM_VERSION "\n");
    const auto [reported, said] = shell("cd '" + prefix_.string() +
                                        "' && bin/klemm report DKGEW=10 DREHMS=50 MY=0.15 "
                                        "DWELLE=40 BKHOEHE=30 KLWINKEL=30 WPZUL=600 KPZUL=600 WELMODUL=2.1e5 "
                                        "KEMODUL=2.1e5 L1=35 L2=45 B=36 r.pdf");
    EXPECT_EQ(reported, 0) << said;
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "r.pdf"));
    // The manual page's header names the version the program says it is.
    std::ifstream page(prefix_ / "share/man/man1/klemm.1");
    std::string header;
    std::getline(page, header);
    EXPECT_NE(header.find(std::string("\"").append(out, 0, out.size() - 1).append("\"")), std::string::npos) << header;
    if (installed("desktop-file-validate")) {
        const auto [valid, said] = shell("desktop-file-validate '" +
                                         (prefix_ / "share/applications/klemm.desktop").string() + "'");
        EXPECT_EQ(valid, 0) << said;
        EXPECT_EQ(said, "");
    }
}

TEST_F(Install, ManualPageFormatsWithoutWarnings) {
    if (!installed("man")) GTEST_SKIP() << "man is not installed";
    const std::string page = (prefix_ / "share/man/man1/klemm.1").string();
    const auto [status, warnings] = shell("MANWIDTH=80 man --warnings -l '" + page + "' >/dev/null");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(warnings, "");
    const auto [shown, text] = shell("MANWIDTH=80 man -l '" + page + "'");  // plain text: not a terminal
    ASSERT_EQ(shown, 0) << text;
    // What a reader comes for: every option, the key-script tokens, the exit statuses, an example.
    for (const char* part : {"--headless", "--keys FILE",   "--snap DIR",     "--trace FILE", "--printer DEST",
                             "--scale N",  "--fullscreen",  "--help",         "--version",    "klemm calc",
                             "--json",     "print-preview", "--option=VALUE", "KEY SCRIPTS",  "S-F1",
                             "KEY:SS:CC",  "PGUP",          "EXIT STATUS",    "EXAMPLES",     "F11"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

}  // namespace
