// klemm calc and klemm report given what a hostile user gives them: file
// names that are not UTF-8 or hold control bytes, texts a spreadsheet would
// run, answers that overflow, paths that look like settings or options, and
// sweeps whose product leaves every integer type.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "cli/calc_settings.h"
#include "cli/output_cells.h"
#include "cli/report_command.h"
#include "files/klm_format.h"
#include "os/utf8.h"
#include "report/pdf/report_pdf.h"
#include "report/report_data.h"
#include "report/report_layout.h"
#include "support/calc_run.h"
#include "support/reference_cases.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class OddInput : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("klemm_odd_input_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string& name) const {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << write_klm(reference_case());
        return (dir / name).string();
    }
};

// cp ref.klm "$(printf 'bad\xff.klm')"; klemm calc bad*.klm ref.klm --json
// aborted with type_error.316 and wrote nothing.
TEST_F(OddInput, NamesThatAreNotUtf8InEveryFormat) {
    const std::string bad = file("bad\xff\x1b[31m.klm"), ref = file("ref.klm");
    const std::string missing = (dir / "gone\xfe.klm").string();  // its reason names it
    const std::string shown = os::valid_utf8(bad);
    ASSERT_NE(shown.find("\uFFFD"), std::string::npos);

    const CalcRun array = run_calc({bad, ref, missing, "--json"});
    EXPECT_EQ(array.status, 1) << array.err;    // the missing file
    const json cases = json::parse(array.out);  // throws on bytes that are not UTF-8
    ASSERT_EQ(cases.size(), 3u);
    EXPECT_EQ(cases[0]["file"], shown);
    EXPECT_EQ(cases[0]["file_bytes"], os::percent_encoded(bad));
    EXPECT_NE(cases[0]["file_bytes"].get<std::string>().find("bad%FF%1B%5B31m.klm"), std::string::npos);
    EXPECT_EQ(cases[0]["result"], cases[1]["result"]);
    EXPECT_FALSE(cases[1].contains("file_bytes")) << "a UTF-8 name is its own bytes";
    EXPECT_EQ(cases[2]["status"], "unreadable");

    const CalcRun lines = run_calc({bad, missing, "--jsonl"});
    std::istringstream each(lines.out);
    int n = 0;
    for (std::string line; std::getline(each, line); ++n) EXPECT_EQ(json::parse(line)["file"].is_string(), true);
    EXPECT_EQ(n, 2);

    for (const char* format : {"--csv", "--text"}) {
        SCOPED_TRACE(format);
        const CalcRun o = run_calc(std::string(format) == "--csv" ? std::vector<std::string>{bad, missing, format}
                                                                  : std::vector<std::string>{bad, missing});
        EXPECT_TRUE(os::is_valid_utf8(o.out));
        EXPECT_EQ(o.out.find('\x1b'), std::string::npos) << "an ESC sequence reaches the terminal";
        EXPECT_NE(o.out.find("\\x1B[31m.klm"), std::string::npos) << o.out.substr(0, 400);
        EXPECT_EQ(o.err.find('\x1b'), std::string::npos) << o.err;
    }

    // The report of such a file shows its name with the replacement character.
    const report::ReportData data = report::report_data(reference_case(), os::valid_utf8("bad\xff.klm"));
    EXPECT_TRUE(os::is_valid_utf8(data.file_name));
    ::testing::internal::CaptureStderr();
    const int status = run_report_command({bad, (dir / "bad.pdf").string()}, report::render_pdf);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(status, 0);
    EXPECT_GT(fs::file_size(dir / "bad.pdf"), 1000u);
}

// A material name, comment or file name starting with = + - @ went into the
// CSV as it was: =cmd|'/c calc'!A1 runs in the spreadsheet that opens it.
TEST(CsvCells, TextNeverRunsAndControlBytesAreEscaped) {
    const struct {
        std::string text, cell;
    } kCases[] = {
        {"=cmd|'/c calc'!A1", "'=cmd|'/c calc'!A1"},
        {"+St37", "'+St37"},
        {"-1+2", "'-1+2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"a=1", "a=1"},  // only the first character matters
        {"St,37", "\"St,37\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"e\x1b[31m\x07", "e\\x1B[31m\\x07"},
        {"two\nlines", "\"two\nlines\""},
        {"bad\xff", "bad\uFFFD"},
        {"", ""},
    };
    for (const auto& c : kCases) {
        std::string cell;
        append_csv_text(cell, c.text);
        EXPECT_EQ(cell, c.cell) << c.text;
        EXPECT_LE(cell.size(), csv_text_room(c.text.size()));
    }
    EXPECT_EQ(json_string("a\"\xff"), "\"a\\\"\uFFFD\"");
}

TEST_F(OddInput, CsvOfTextsThatLookLikeFormulas) {
    file("=cmd.klm");
    const fs::path was = fs::current_path();
    fs::current_path(dir);
    const CalcRun o = run_calc(with(kReference, {"=cmd.klm", "KOMMENTAR=-1+2", "WEMAT=+St", "DKGEW=-5", "--csv"}));
    fs::current_path(was);
    ASSERT_EQ(o.out.substr(0, 5), "file,");
    const std::string row = o.out.substr(o.out.find("\r\n") + 2);
    EXPECT_NE(row.find("'=cmd.klm,-5,"), std::string::npos) << "a negative number stays a number: " << row;
    EXPECT_NE(row.find(",'+St,"), std::string::npos) << row;
    EXPECT_NE(row.find(",'-1+2,"), std::string::npos) << row;
}

// --need 1e-310 wrote "SAFETY": inf, which no JSON reader takes; the report
// said "S = inf".
TEST(FiniteNumbers, AnOverflowIsNullWithAWarning) {
    const std::vector<std::string> tiny = with(kReference, {"--need", "1e-310"});
    const CalcRun o = run_calc(with(tiny, {"--json"}));
    const json doc = json::parse(o.out);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(doc["sizing"][std::to_string(k)]["SAFETY"].is_null()) << k;
    bool warned = false;
    for (const json& w : doc["warnings"])
        warned = warned ||
                 (w["field"] == "SAFETY1" && w["text"].get<std::string>().find("Zahlenbereich") != std::string::npos);
    EXPECT_TRUE(warned) << doc["warnings"].dump();
    for (const char* format : {"--csv", "--jsonl"}) {
        const std::string out = run_calc(with(tiny, {format})).out;
        EXPECT_EQ(out.find("inf"), std::string::npos) << format;
        EXPECT_EQ(out.find("nan"), std::string::npos) << format;
    }
    EXPECT_EQ(run_calc(tiny).out.find("inf"), std::string::npos);

    // S times T beyond the doubles is no torque at all.
    const CalcRun huge = run_calc(with(kReference, {"--need", "1e300", "--safety", "1e300"}));
    EXPECT_EQ(huge.status, 2);
    EXPECT_NE(huge.err.find("--need T times --safety S"), std::string::npos) << huge.err;

    SizingRequest request;
    request.need = 1e-310;
    const std::regex no_value("\\b(inf|infinity|nan)\\b|∞", std::regex::icase);
    const report::Document doc_pdf = report::layout_report(report::report_data(reference_case(), "", request));
    for (const report::Page& p : doc_pdf.pages)
        for (const report::Op& op : p.ops)
            if (const report::Text* t = std::get_if<report::Text>(&op)) {
                EXPECT_FALSE(std::regex_search(t->text, no_value)) << t->text;
            }
}

// klemm calc ./a=b.klm said "no input field named './a'"; -x.klm was an
// unknown option with no -- to end the options.
TEST_F(OddInput, PathsThatLookLikeSettingsOrOptions) {
    const std::string a = file("a=b.klm"), run = file("run=3/x.klm"), dash = file("-x.klm");
    const fs::path was = fs::current_path();
    fs::current_path(dir);
    const CalcRun o = run_calc({"./a=b.klm", "run=3/x.klm", "DWELLE=40", "--jsonl", "--", "-x.klm", "B=36"});
    EXPECT_EQ(o.err, "klemm calc: B=36: cannot open the file\n");
    std::istringstream each(o.out);
    std::vector<std::string> names;
    for (std::string line; std::getline(each, line);) names.push_back(json::parse(line)["file"]);
    EXPECT_EQ(names, (std::vector<std::string>{"./a=b.klm", "run=3/x.klm", "-x.klm", "B=36"}));
    EXPECT_EQ(run_calc({"-x.klm"}).status, 2) << "an option, without --";

    const struct {
        const char* arg;
        bool setting;
    } kArgs[] = {
        {"DWELLE=40", true}, {"KL1=1,2", true},   {"ZAHL_1=3", true},      {"./a=b.klm", false}, {"run=3/x.klm", false},
        {"a=b.klm", false},  {"Dwelle=4", false}, {"3D=4", false},         {"=4", false},        {"DWELLE", false},
        {"D/X=4", false},    {"DKGEW=", true},    {"KOMMENTAR=a=b", true},
    };
    for (const auto& c : kArgs) EXPECT_EQ(is_setting(c.arg), c.setting) << c.arg;

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run_report_command({"--", "-x.klm", "-r.pdf"}, report::render_pdf), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::exists(dir / "-r.pdf"));
    fs::current_path(was);
}

// Four sweeps of 65,536 values were refused as "-9223372036854775808 cases".
TEST(CaseCount, ExactOrMoreThanNeverWrappedAround) {
    const std::string sweep = "=1:65536:1";
    const CalcRun three = run_calc({"DWELLE" + sweep, "DREHMS" + sweep, "MY" + sweep});
    EXPECT_EQ(three.status, 2);
    EXPECT_EQ(three.err, "klemm calc: 281474976710656 cases: at most 1000000 in one run\n");
    const CalcRun four = run_calc({"DWELLE" + sweep, "DREHMS" + sweep, "MY" + sweep, "B" + sweep});
    EXPECT_EQ(four.status, 2);
    EXPECT_EQ(four.err, "klemm calc: more than 18446744073709551615 cases: at most 1000000 in one run\n");
}

}  // namespace
