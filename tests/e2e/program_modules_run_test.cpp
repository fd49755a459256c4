// The window and the PDF writers are the program's own modules, beside its
// file: the program links none of their libraries, finds them from its own
// file only, and without them names the module it misses while every other
// command keeps working.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/calc_run.h"
#include "support/run_klemm.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own holding a copy of the program, and what else a test puts there.
class ProgramCopy : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("klemm-modules-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        program_ = dir_ / "klemm";
        fs::copy_file(KLEMM_BINARY, program_);
        prn_ = dir_ / "job.prn";
        std::ofstream(prn_, std::ios::binary) << "klemm\r\n\f";
    }
    void TearDown() override { fs::remove_all(dir_); }
    void add_module(const char* file) { fs::copy_file(fs::path(KLEMM_BINARY).parent_path() / file, dir_ / file); }
    KlemmRun run(const std::vector<std::string>& args) const { return run_program_args(program_.string(), args); }
    // Without a display: the window's module is loaded, SDL finds nothing to open.
    KlemmRun run_window() const {
        return run_program_args("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", program_.string()});
    }

    fs::path dir_, program_, prn_;
};

TEST(ProgramModules, TheProgramLinksNoneOfTheirLibraries) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen("readelf -d '" KLEMM_BINARY "' 2>&1", "r"), ::pclose);
    ASSERT_TRUE(pipe);
    std::string needed;
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get()))
        if (std::string(line).find("(NEEDED)") != std::string::npos) needed += line;
    ASSERT_NE(needed.find("libc.so"), std::string::npos) << needed;
    for (const char* library :
         {"SDL", "asound", "pulse", "X11", "wayland", "cairo", "pango", "fontconfig", "glib", "harfbuzz", "freetype"})
        EXPECT_EQ(needed.find(library), std::string::npos) << library << " in\n" << needed;
}

TEST_F(ProgramCopy, WithoutItsModulesEveryOtherCommandWorks) {
    const KlemmRun version = run({"--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    const KlemmRun calc = run(with({"calc"}, kReference));
    EXPECT_EQ(calc.status, 0) << calc.err;
    const KlemmRun help = run({"report", "--help"});
    EXPECT_EQ(help.status, 0) << help.err;
    const KlemmRun headless = run({"--headless", "--keys", "-"});  // no keys: the title, then the end
    EXPECT_EQ(headless.status, 0) << headless.err;
    const KlemmRun pages = run({"print-preview", prn_.string(), "pages"});
    EXPECT_EQ(pages.status, 0) << pages.err;
    EXPECT_TRUE(fs::exists(pages.dir / "pages" / "page-001.png"));
}

// One line that names the module and where it was looked for; nothing written.
TEST_F(ProgramCopy, AMissingModuleIsNamedInOneLine) {
    const std::string missing = " (cannot open shared object file: No such file or directory)\n";
    const KlemmRun report = run(with({"report"}, with(kReference, {"r.pdf"})));
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.err, "klemm report: cannot make the PDF: cannot load the module " +
                              (dir_ / "klemm-report-pdf.so").string() + missing);
    EXPECT_FALSE(fs::exists(report.dir / "r.pdf"));
    const KlemmRun preview = run({"print-preview", prn_.string(), "p.pdf"});
    EXPECT_EQ(preview.status, 1);
    EXPECT_EQ(preview.err, "klemm: cannot load the module " + (dir_ / "klemm-print-pdf.so").string() + missing);
    EXPECT_FALSE(fs::exists(preview.dir / "p.pdf"));
    const KlemmRun window = run_window();
    EXPECT_EQ(window.status, 1);
    EXPECT_EQ(window.err,
              "klemm: cannot open the window: cannot load the module " + (dir_ / "klemm-window.so").string() + missing);
}

TEST_F(ProgramCopy, ABrokenOrForeignModuleIsRefusedInOneLine) {
    std::ofstream(dir_ / "klemm-report-pdf.so") << "not a shared object\n";
    const KlemmRun broken = run(with({"report"}, with(kReference, {"r.pdf"})));
    EXPECT_EQ(broken.status, 1);
    EXPECT_TRUE(broken.err.starts_with("klemm report: cannot make the PDF: cannot load the module " +
                                       (dir_ / "klemm-report-pdf.so").string() + " ("))
        << broken.err;
    EXPECT_EQ(std::count(broken.err.begin(), broken.err.end(), '\n'), 1) << broken.err;
    // Another module under the window's name holds no window.
    fs::copy_file(fs::path(KLEMM_BINARY).parent_path() / "klemm-print-pdf.so", dir_ / "klemm-window.so");
    const KlemmRun foreign = run_window();
    EXPECT_EQ(foreign.status, 1);
    EXPECT_EQ(foreign.err, "klemm: cannot open the window: the module " + (dir_ / "klemm-window.so").string() +
                               " has no klemm_window_module: it is not this program's\n");
}

// Found beside the program's own file, through a link to it too, never in
// the working folder.
TEST_F(ProgramCopy, ModulesAreFoundBesideTheProgramsFileOnly) {
    for (const char* file : {"klemm-report-pdf.so", "klemm-print-pdf.so", "klemm-window.so"}) add_module(file);
    const fs::path elsewhere = dir_ / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_symlink(program_, elsewhere / "klemm");
    const KlemmRun linked = run_program_args((elsewhere / "klemm").string(),
                                             with({"report"}, with(kReference, {"r.pdf"})));
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_GT(fs::file_size(linked.dir / "r.pdf"), 1000u);
    const KlemmRun preview = run({"print-preview", prn_.string(), "p.pdf"});
    EXPECT_EQ(preview.status, 0) << preview.err;
    const KlemmRun window = run_window();
    EXPECT_EQ(window.status, 1);
    EXPECT_TRUE(window.err.starts_with("klemm: no display to open a window on")) << window.err;

    // The modules in the working folder, none beside the program.
    const fs::path bare = dir_ / "bare";
    fs::create_directories(bare);
    fs::copy_file(program_, bare / "klemm");
    const KlemmRun here = run_program_args(
        "env", with({"--chdir=" + dir_.string(), (bare / "klemm").string(), "report"}, with(kReference, {"r.pdf"})));
    EXPECT_EQ(here.status, 1);
    EXPECT_NE(here.err.find((bare / "klemm-report-pdf.so").string()), std::string::npos) << here.err;
}

}  // namespace
