#include "platform/printer.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class PrinterTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("klemm_printer_test_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

// Printer streams hold NUL, ESC and bytes above 127; nothing may be lost or translated.
const std::string kJob1("\x1B@\x1B*\x04\x80\x02\x00\xFF\r\n", 11);
const std::string kJob2("\x1BG\x84\x94\x81\n", 6);

TEST_F(PrinterTest, FileGetsEachJobAppended) {
    const fs::path out = dir / "klemm.prn";
    Printer printer(out.string());
    EXPECT_EQ(printer.send(kJob1), std::nullopt);
    EXPECT_EQ(printer.send(kJob2), std::nullopt);
    EXPECT_EQ(file_bytes(out), kJob1 + kJob2);
}

TEST_F(PrinterTest, CommandGetsTheJobOnItsInput) {
    const fs::path out = dir / "piped.prn";
    Printer printer("|cat > '" + out.string() + "'");
    EXPECT_EQ(printer.send(kJob1), std::nullopt);
    EXPECT_EQ(file_bytes(out), kJob1);
}

TEST_F(PrinterTest, TakerGetsEachJobWholeAndMaySayWhyNot) {
    std::vector<std::string> jobs;
    Printer printer([&](std::string_view bytes) -> std::optional<std::string> {
        jobs.emplace_back(bytes);
        if (jobs.size() == 2) return "the page is gone";
        return std::nullopt;
    });
    EXPECT_EQ(printer.send(kJob1), std::nullopt);
    EXPECT_EQ(printer.send(kJob2), "the page is gone");
    EXPECT_EQ(jobs, (std::vector<std::string>{kJob1, kJob2}));
}

TEST_F(PrinterTest, FailuresSayWhy) {
    const std::string missing = (dir / "missing" / "x.prn").string();
    EXPECT_EQ(Printer(missing).send(kJob1), "cannot open " + missing + ": No such file or directory");
    EXPECT_EQ(Printer("|cat > /dev/null; exit 3").send(kJob1), "'cat > /dev/null; exit 3' ended with status 3");
    EXPECT_EQ(Printer("|").send(kJob1), "no command after '|'");
    EXPECT_EQ(Printer("|no-such-command-for-klemm 2>/dev/null").send(kJob1),
              "'no-such-command-for-klemm 2>/dev/null' ended with status 127");
    // A command that reads nothing: the write fails instead of killing us.
    const std::optional<std::string> unread = Printer("|true").send(std::string(1 << 20, 'x'));
    ASSERT_TRUE(unread.has_value());
    EXPECT_TRUE(unread->starts_with("'true' did not take the job")) << *unread;
}

}  // namespace
}  // namespace platform
