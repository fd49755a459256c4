#include "platform/printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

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
    EXPECT_TRUE(printer.send(kJob1));
    EXPECT_TRUE(printer.send(kJob2));
    EXPECT_EQ(read_file(out), kJob1 + kJob2);
}

TEST_F(PrinterTest, CommandGetsTheJobOnItsInput) {
    const fs::path out = dir / "piped.prn";
    Printer printer("|cat > '" + out.string() + "'");
    EXPECT_TRUE(printer.send(kJob1));
    EXPECT_EQ(read_file(out), kJob1);
}

TEST_F(PrinterTest, FailuresAreReportedNotFatal) {
    EXPECT_FALSE(Printer((dir / "missing" / "x.prn").string()).send(kJob1));
    EXPECT_FALSE(Printer("|cat > /dev/null; exit 3").send(kJob1));
    // A command that reads nothing: the write fails instead of killing us.
    EXPECT_FALSE(Printer("|true").send(std::string(1 << 20, 'x')));
}

}  // namespace
}  // namespace platform
