// The report command's side that the window's F12 uses: the report written
// beside the data file in use, and why not, in German throughout (it mixed
// in English: "kein Bericht, RD.pdf: cannot write the file (Is a
// directory)"); and klemm report X.pdf X.pdf, which overwrote its own input.
#include "cli/report_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/klm_format.h"
#include "record/record.h"
#include "report/pdf/report_pdf.h"
#include "support/file_bytes.h"
#include "support/reference_cases.h"

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status;
    std::string err;
};

Ran report(const std::vector<std::string>& args) {
    ::testing::internal::CaptureStderr();
    const int status = run_report_command(args, report::render_pdf);
    return {status, ::testing::internal::GetCapturedStderr()};
}

class ReportCommandTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("klemm_report_command_" + std::to_string(::getpid()));
    fs::path was = fs::current_path();
    void SetUp() override {
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(was);
        fs::remove_all(dir);
    }
};

TEST_F(ReportCommandTest, NeverReplacesItsOwnDataFile) {
    const std::string data = write_klm(reference_case());
    std::ofstream("X.pdf", std::ios::binary) << data;
    fs::create_hard_link("X.pdf", "Y.pdf");
    fs::create_symlink("X.pdf", "L.pdf");
    const std::pair<std::string, std::string> kSame[] = {
        {"X.pdf", "X.pdf"}, {"./X.pdf", "X.pdf"}, {(dir / "X.pdf").string(), "X.pdf"},
        {"X.pdf", "Y.pdf"},  // a hard link
        {"X.pdf", "L.pdf"},  // a symbolic one
    };
    for (const auto& [in, out] : kSame) {
        SCOPED_TRACE(in + " " + out);
        const Ran r = report({in, out});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("the report's file is the data file itself"), std::string::npos) << r.err;
        EXPECT_EQ(file_bytes("X.pdf"), data);
    }
    EXPECT_EQ(report({"X.pdf", "Z.pdf"}).status, 0) << "another name is written";
}

TEST_F(ReportCommandTest, F12SaysWhyInGermanAndTheCommandInEnglish) {
    fs::create_directory("RD.pdf");
    fs::create_symlink("/dev/null", "NUL.pdf");
    InputRecord in = reference_case();
    std::snprintf(in.DATEINAME, sizeof in.DATEINAME, "RD.klm");
    EXPECT_EQ(report_from_window(in, report::render_pdf).de,
              "Kein Bericht: RD.pdf: Datei nicht geschrieben (ist ein Ordner)");
    std::snprintf(in.DATEINAME, sizeof in.DATEINAME, "NUL.klm");
    EXPECT_EQ(report_from_window(in, report::render_pdf).de,
              "Kein Bericht: NUL.pdf: Datei nicht geschrieben (keine gewöhnliche Datei)");
    EXPECT_TRUE(fs::is_symlink("NUL.pdf"));
    const Ran r = report({"RD.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "klemm report: RD.pdf: cannot write the file (Is a directory)\n");
}

// F12 in the window: beside the data file in use, else a name of its own.
TEST(ReportFromWindow, BesideTheDataFileElseKlemmBericht) {
    const fs::path dir = fs::temp_directory_path() / ("klemm-f12-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path was = fs::current_path();
    fs::current_path(dir);
    InputRecord in = reference_case();
    const pc::Message unnamed = report_from_window(in, report::render_pdf);
    std::snprintf(in.DATEINAME, sizeof in.DATEINAME, "PROBE.klm");
    const pc::Message named = report_from_window(in, report::render_pdf);
    fs::create_directory(dir / "GONE.pdf");  // a folder in its place: no report, and why
    std::snprintf(in.DATEINAME, sizeof in.DATEINAME, "GONE.klm");
    const pc::Message refused = report_from_window(in, report::render_pdf);
    fs::current_path(was);
    EXPECT_EQ(unnamed.de, "Bericht in " + (dir / "klemm-bericht.pdf").string());
    EXPECT_EQ(unnamed.en, "Report in " + (dir / "klemm-bericht.pdf").string());
    EXPECT_EQ(named.de, "Bericht in " + (dir / "PROBE.pdf").string());
    EXPECT_TRUE(refused.de.starts_with("Kein Bericht: ")) << refused.de;
    EXPECT_NE(refused.de.find("GONE.pdf"), std::string::npos) << refused.de;
    EXPECT_TRUE(fs::file_size(dir / "klemm-bericht.pdf") > 1000);
    EXPECT_TRUE(fs::file_size(dir / "PROBE.pdf") > 1000);
    fs::remove_all(dir);
}

}  // namespace
