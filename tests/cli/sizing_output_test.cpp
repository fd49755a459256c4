// Sizing on the command line: --need and --safety, the JSON object, the CSV
// columns and the table; the answers fed back into `klemm calc` itself.
#include "cli/sizing_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/sizing_options.h"
#include "support/calc_run.h"
#include "support/reference_cases.h"

namespace {

const std::vector<std::string> kReference = {
    "DKGEW=10",       "DREHMS=50", "MY=0.15", "DWELLE=40", "BKHOEHE=30", "KLWINKEL=30", "WELMODUL=2.1e5",
    "KEMODUL=210000", "L1=35",     "L2=45",   "B=36",      "WPZUL=600",  "KPZUL=600",
};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

nlohmann::json calc_json(const std::vector<std::string>& args) {
    const CalcRun o = run_calc(with(args, {"--json"}));
    EXPECT_EQ(o.status, 0) << o.out << o.err;
    return nlohmann::json::parse(o.out);
}

// A number as the output printed it, to be typed back in.
std::string printed(const nlohmann::json& number) { return number.dump(); }

TEST(SizingCommand, AnswersFedBackIntoTheCalculation) {
    const nlohmann::json sized = calc_json(with(kReference, {"--need", "300", "--safety=1.5"}));
    EXPECT_EQ(sized["sizing"]["T"], 300);
    EXPECT_EQ(sized["sizing"]["S"], 1.5);
    EXPECT_EQ(sized["warnings"], calc_json(kReference)["warnings"]) << "sizing adds no warning here";
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("clamp " + std::to_string(k));
        const nlohmann::json& c = sized["sizing"][std::to_string(k)];
        const std::string drehm = "DREHM" + std::to_string(k), pres = "PRES" + std::to_string(k);
        const nlohmann::json at_need = calc_json(with(kReference, {"DREHMS=" + printed(c["DREHMS_NEED"])}));
        EXPECT_GE(at_need["result"][drehm].get<double>(), 450);
        EXPECT_NEAR(at_need["result"][drehm].get<double>(), 450, 450e-6);
        EXPECT_EQ(at_need["result"][pres], c["PRES_NEED"]);
        // At DREHMS_MAX the limit named is just reached, the other not.
        const nlohmann::json at_max = calc_json(with(kReference, {"DREHMS=" + printed(c["DREHMS_MAX"])}));
        EXPECT_LT(at_max["result"][pres].get<double>(), 600);
        EXPECT_EQ(at_max["screw"]["12.9"]["OK"], true);
        EXPECT_EQ(c["LIMIT"], k == 1 ? "pressure" : "screw");
        if (k == 1) EXPECT_NEAR(at_max["result"][pres].get<double>(), 600, 600e-6);
        else EXPECT_NEAR(at_max["screw"]["12.9"]["UTILISATION"].get<double>(), 0.9, 1e-6);
        EXPECT_EQ(at_max["result"][drehm], c["DREHM_MAX"]);
    }
}

// The reference case under T 300 Nm, S 1.5, FA 5 kN and αA 1.6, each figure
// typed back into klemm calc at the tightening torque its preload stands for:
// the slip at F_M,min = 2 / 2.6 of the calculation's, the pressures at F_M,max.
TEST(SizingCommand, LoadsFedBackThroughTheCalculation) {
    const nlohmann::json sized = calc_json(
        with(kReference, {"--need", "300", "--safety", "1.5", "--axial", "5", "--alpha-a", "1.6"}));
    const nlohmann::json& s = sized["sizing"];
    EXPECT_EQ(s["FA"], 5);
    EXPECT_EQ(s["ALPHA_A"], 1.6);
    const double least = 2 / 2.6, most = 2 * 1.6 / 2.6, load = std::hypot(300.0, 5 * 40 / 2.0);
    const auto at = [](float drehms, double factor) {
        return calc_json(with(kReference, {"DREHMS=" + printed(static_cast<float>(drehms * factor))}))["result"];
    };
    // The screw is judged at the largest preload.
    const nlohmann::json screw_at_most = calc_json(
        with(kReference, {"DREHMS=" + printed(static_cast<float>(50 * most))}))["screw"];
    EXPECT_EQ(sized["screw"]["SIGMA_RED"], screw_at_most["SIGMA_RED"]);
    EXPECT_EQ(sized["screw"]["LOWEST_CLASS"], screw_at_most["LOWEST_CLASS"]);
    EXPECT_EQ(at(50, least)["FSCHRAUB"], s["F_M_MIN"]);
    EXPECT_EQ(at(50, most)["FSCHRAUB"], s["F_M_MAX"]);
    EXPECT_NEAR(s["F_M_MAX"].get<double>() / s["F_M_MIN"].get<double>(), 1.6, 1e-6);
    EXPECT_NEAR(s["F_M_MIN"].get<double>() + s["F_M_MAX"].get<double>(), 2 * sized["result"]["FSCHRAUB"].get<double>(),
                1e-4)
        << "the nominal preload is their mean";
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("clamp " + std::to_string(k));
        const nlohmann::json& c = s[std::to_string(k)];
        const std::string drehm = "DREHM" + std::to_string(k), pres = "PRES" + std::to_string(k);
        const double transmitted = at(50, least)[drehm].get<double>();
        EXPECT_DOUBLE_EQ(c["SAFETY"].get<double>(), transmitted / load);
        EXPECT_DOUBLE_EQ(c["F_R"].get<double>(), 2 * transmitted / 40);
        EXPECT_EQ(c["PRES_MAX"], at(50, most)[pres]);

        // At DREHMS_NEED the least preload carries S times the combined load.
        const float need = c["DREHMS_NEED"].get<float>();
        EXPECT_GE(at(need, least)[drehm].get<double>(), 1.5 * load);
        EXPECT_NEAR(at(need, least)[drehm].get<double>(), 1.5 * load, 1.5 * load * 1e-6);
        EXPECT_EQ(at(need, most)[pres], c["PRES_NEED"]);

        // At DREHMS_MAX the largest preload stays below the permissible
        // pressure, just so for clamp 1; the screw's limit, at F_M,max too,
        // comes first for the others.
        const float max = c["DREHMS_MAX"].get<float>();
        EXPECT_LT(at(max, most)[pres].get<double>(), 600);
        if (k == 1) EXPECT_NEAR(at(max, most)[pres].get<double>(), 600, 600e-6);
        else EXPECT_EQ(c["LIMIT"], "screw");
        EXPECT_EQ(
            calc_json(with(kReference, {"DREHMS=" + printed(static_cast<float>(max * most))}))["screw"]["12.9"]["OK"],
            true)
            << "the screw holds at F_M,max";
        EXPECT_EQ(at(max, least)[drehm], c["DREHM_MAX"]);
    }
    // Clamp 1 cannot carry it within its pressure: the verdict says so.
    EXPECT_GE(s["1"]["PRES_NEED"].get<double>(), 600);
    // A force pushing the hub is the case of one pulling it.
    EXPECT_EQ(calc_json(with(kReference,
                             {"--need", "300", "--safety", "1.5", "--axial", "-5", "--alpha-a", "1.6"}))["sizing"],
              s);
}

// Without the loads the outputs are those of the sizing alone; with them the
// CSV adds its columns after the sizing's, also with --alpha-a alone.
TEST(SizingCommand, LoadColumnsOnlyWhenAskedFor) {
    const auto header = [](const std::vector<std::string>& args) {
        const CalcRun o = run_calc(with(with(kReference, args), {"--csv"}));
        EXPECT_EQ(o.status, 0) << o.err;
        return o.out.substr(0, o.out.find("\r\n"));
    };
    EXPECT_NE(header({"--need", "300", "--axial", "0"}).find(",LIMIT5,FA,ALPHA_A,F_M_MIN,F_M_MAX,F_R1,PRES_MAX1,F_R2,"),
              std::string::npos);
    EXPECT_EQ(header({"--need", "300"}).find("ALPHA_A"), std::string::npos);
    EXPECT_NE(header({"--alpha-a", "2"}).find(",DREHMS_MAX_12.9,PRES_ZUL1,DREHMS_MAX1,"), std::string::npos);
    EXPECT_NE(header({"--alpha-a", "2"}).find(",LIMIT5,FA,ALPHA_A,"), std::string::npos);
    const nlohmann::json alone = calc_json(with(kReference, {"--alpha-a", "2"}));
    EXPECT_FALSE(alone["sizing"].contains("T"));
    EXPECT_EQ(alone["sizing"]["FA"], 0);
    EXPECT_FALSE(alone["sizing"]["3"]["DREHMS_MAX"].is_null());
    const CalcRun text = run_calc(with(kReference, {"--need", "300", "--axial", "5", "--alpha-a", "1.6"}));
    EXPECT_NE(text.out.find("sizing: T 300 Nm, S 1, FA 5 kN, αA 1.6, preload 24.104126 to 38.5666 kN"),
              std::string::npos)
        << text.out;
}

TEST(SizingCommand, TextTableAndWarnings) {
    const CalcRun o = run_calc(with(kReference, {"KL25ZUL=30", "--need=300"}));
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(
        o.out.find("sizing: T 300 Nm, S 1\n"
                   "  clamp  DREHMS_NEED         PRES_NEED                     PRES_ZUL            SAFETY"
                   "              DREHMS_MAX          DREHM_MAX           LIMIT\n"
                   "         Nm                  N/mm²                         N/mm²                     "
                   "              Nm                  Nm\n"
                   "  1      28.859678           745.1328312400225   zu groß   600                 1.7325211513189622"
                   "  18.712276           194.5164715802228   pressure\n"),
        std::string::npos)
        << o.out;
    // Each number as the other outputs give it: the shortest form of the stored float or double.
    EXPECT_NE(o.out.find("  5      25.39542            22.10485272937351   zulässig  30 "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\n  PRES2      Flächenpressung 38,1 N/mm² der Klemmung 2 erreicht KL25ZUL"),
              std::string::npos)
        << o.out;
}

TEST(SizingCommand, OnlyAskedForWithTheNeed) {
    const CalcRun o = run_calc(with(kReference, {"--json"}));
    EXPECT_EQ(o.out.find("sizing"), std::string::npos);
    EXPECT_EQ(o.out.find("DREHMS_NEED"), std::string::npos);
}

// Every format carries the sizing of every case, and the CSV has its columns
// in every row, also for a file that cannot be read.
TEST(SizingCommand, InEveryFormatOfABatch) {
    const std::vector<std::string> sweep = with(kReference, {"DWELLE=40:50:10", "--need", "300", "--safety", "1.5"});
    const CalcRun jsonl = run_calc(with(sweep, {"--jsonl"}));
    std::istringstream lines(jsonl.out);
    int cases = 0;
    for (std::string line; std::getline(lines, line); ++cases)
        EXPECT_FALSE(nlohmann::json::parse(line)["sizing"]["5"]["DREHMS_NEED"].is_null()) << line;
    EXPECT_EQ(cases, 2);
    const CalcRun csv = run_calc(with(sweep, {"no-such-file.klm", "--csv"}));
    std::istringstream rows(csv.out);
    std::string header, row;
    std::getline(rows, header);
    EXPECT_NE(header.find(",DREHMS_MAX_12.9,T,S,DREHMS_NEED1,"), std::string::npos) << header;
    EXPECT_NE(header.find(",DREHM_MAX5,LIMIT5,WEMAT_MATCH,"), std::string::npos) << header;
    const auto columns = [](const std::string& r) {  // commas outside quotes
        int n = 0;
        bool quoted = false;
        for (char ch : r) {
            if (ch == '"') quoted = !quoted;
            else if (ch == ',' && !quoted) ++n;
        }
        return n;
    };
    for (int i = 0; i < 3 && std::getline(rows, row); ++i) EXPECT_EQ(columns(row), columns(header)) << row;
    EXPECT_NE(run_calc(with(sweep, {})).out.find("sizing: T 300 Nm, S 1.5"), std::string::npos);
}

TEST(SizingCommand, OptionErrorsAreUsageErrors) {
    // clang-format off
    const std::vector<std::string> bad[] = {
        {"--need", "0"},   {"--need", "-300"}, {"--need=inf"},  {"--need", "nan"},    {"--need", "300Nm"},
        {"--need="},       {"--need"},         {"--safety", "2"}, {"--need", "300", "--safety", "0"},
        {"--need", "1", "--need", "2"},
        {"--alpha-a", "0.9"}, {"--alpha-a=nan"}, {"--alpha-a", "inf"}, {"--alpha-a", "1.6x"},
        {"--axial", "5"},  {"--need", "300", "--axial", "inf"}, {"--need", "300", "--axial="},
    };
    // clang-format on
    for (const auto& args : bad) {
        const CalcRun o = run_calc(with(kReference, args));
        EXPECT_EQ(o.status, 2) << args[0];
        EXPECT_NE(o.err.find("klemm calc: --"), std::string::npos) << o.err;
    }
    EXPECT_EQ(run_calc(with(kReference, {"--need", "+2.5e2"})).status, 0);
    EXPECT_EQ(parse_need("2.5e2"), 250);
    EXPECT_THROW(parse_safety("1,5"), SettingError);
}

// The sizing's part of a case's JSON, read back.
nlohmann::ordered_json sizing_json(const Sizing& s) {
    std::string out;
    {
        JsonWriter w(out);
        write_sizing_json(w, s);
    }
    return nlohmann::ordered_json::parse(out);
}

// The sizing's CSV cells, each as written.
std::vector<std::string> sizing_csv_values(const Sizing& s) {
    std::string out;
    {
        CsvRow row(out);
        sizing_csv_cells(row, s);
    }
    std::vector<std::string> cells;
    for (std::size_t at = 0, comma; (comma = out.find(',', at)) != std::string::npos; at = comma + 1)
        cells.push_back(out.substr(at, comma - at));
    return cells;
}

TEST(SizingOutput, JsonAndCsvWithAndWithoutTheNeed) {
    InputRecord in = reference_case();
    const Sizing rated = size_clamps(in, {});
    const nlohmann::ordered_json j = sizing_json(rated);
    EXPECT_FALSE(j.contains("T"));
    std::vector<std::string> keys;
    for (const auto& [name, v] : j["1"].items()) keys.push_back(name);
    EXPECT_EQ(keys, (std::vector<std::string>{"PRES_ZUL", "DREHMS_MAX", "DREHM_MAX", "LIMIT"}));
    EXPECT_EQ(j["1"]["LIMIT"], "pressure") << "no shaft torque given";
    EXPECT_EQ(sizing_csv_header(false).size(), 20u);
    EXPECT_EQ(sizing_csv_values(rated).size(), 20u);
    EXPECT_EQ(sizing_csv_header(false)[1], "DREHMS_MAX1");

    // Nothing to answer: nulls in the JSON, empty CSV fields.
    in.DREHMS = 0;
    const Sizing none = size_clamps(in, {300, 1.5});
    const std::vector<std::string> header = sizing_csv_header(true), values = sizing_csv_values(none);
    ASSERT_EQ(header.size(), 37u);
    ASSERT_EQ(values.size(), header.size());
    EXPECT_EQ(header.front(), "T");
    EXPECT_EQ(header[2], "DREHMS_NEED1");
    EXPECT_EQ(header.back(), "LIMIT5");
    EXPECT_EQ(values[0], "300");
    EXPECT_EQ(values[1], "1.5");
    EXPECT_EQ(values[2], "");
    EXPECT_EQ(values[4], "600") << "PRES_ZUL1 is known without a preload";
    EXPECT_TRUE(sizing_json(none)["3"]["DREHMS_NEED"].is_null());
    EXPECT_TRUE(sizing_json(none)["3"]["LIMIT"].is_null()) << "no largest tightening torque, nothing that sets it";
    EXPECT_EQ(none.warnings.at(0).field, "DREHMS");
}

}  // namespace
