// What the program says and returns for its command line and key scripts.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_klemm.h"

namespace {

TEST(CommandLineRun, HelpAndVersionSucceed) {
    EXPECT_EQ(run_klemm_args({"--help"}).status, 0);
    EXPECT_EQ(run_klemm_args({"--version"}).status, 0);
}

TEST(CommandLineRun, MisuseIsOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--headless"}, {"--keys", "k"}, {"--headless", "--keys", "k", "--scale", "2"}};
    for (const auto& args : bad) {
        const KlemmRun run = run_klemm_args(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(CommandLineRun, UnreadableOrMalformedKeyScriptsAreNamed) {
    const KlemmRun missing = run_klemm_args({"--headless", "--keys", "no-such-script"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no-such-script"), std::string::npos) << missing.err;

    const KlemmRun malformed = run_klemm("SPACE\n  KEY:1:22");
    EXPECT_EQ(malformed.status, 2);
    EXPECT_NE(malformed.err.find("line 2, column 3"), std::string::npos) << malformed.err;
    EXPECT_TRUE(malformed.trace.empty()) << "nothing runs with a bad script";
}

TEST(CommandLineRun, PrinterDestinationIsCreatedOnlyWhenSomethingIsPrinted) {
    const KlemmRun run = run_klemm("ESC ESC", {"--printer", "out.prn"});
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(std::filesystem::exists(run.dir / "out.prn"));
}

}  // namespace
