// The material table: the built-in rows, the names they answer to, the rows
// by diameter, and a user's table with its malformed rows and overrides.
#include "calc/material_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kHeader =
    "old_name,en_name,other_names,d_over,d_upto,E,E_source,Re,Re_source,Rm,Rm_source,p_G,"
    "p_G_source\n";

MaterialTable parsed(const std::string& csv, std::vector<TableProblem>& problems) {
    return MaterialTable::parse(csv, "mine.csv", problems);
}

TEST(MaterialTable, BuiltInRowsAllReadAndEveryValueHasItsSource) {
    std::vector<TableProblem> problems;
    const MaterialTable table = MaterialTable::parse(kBuiltinMaterialsCsv, "built-in", problems);
    for (const TableProblem& p : problems) ADD_FAILURE() << "line " << p.line << ": " << p.text;
    EXPECT_EQ(table.materials().size(), builtin_material_table().materials().size());
    for (const Material& m : table.materials())
        for (const MaterialRow& r : m.rows)
            for (const Property* p : {&r.E, &r.Re, &r.Rm, &r.p_G}) {
                if (p->value) {
                    EXPECT_FALSE(p->source.empty()) << m.name() << " line " << r.line;
                }
            }
    // The materials asked for, by their EN names.
    for (const char* name : {"S235JR", "S355J2", "E295", "E335", "C45+QT", "42CrMo4+QT", "16MnCr5", "EN-GJL-200",
                             "EN-GJL-250", "EN-GJS-400-15", "EN-GJS-600-3", "EN AW-6082 T6", "EN AW-7075 T6"})
        EXPECT_NE(table.find(name), nullptr) << name;
}

TEST(MaterialTable, NamesMatchWithoutCaseBlanksAndHyphens) {
    struct Case {
        const char* typed;
        const char* material;  // EN name; nullptr: unknown
    };
    // clang-format off
    const Case cases[] = {
        {"St37", "S235JR"},           {"St 37-2", "S235JR"},        {"S235JR", "S235JR"},
        {"s235jr", "S235JR"},         {" ST 37 ", "S235JR"},        {"St52", "S355J2"},
        {"St 52-3 N", "S355J2"},      {"St50", "E295"},             {"St 60-2", "E335"},
        {"C45", "C45+QT"},            {"Ck45", "C45+QT"},           {"C45 +QT", "C45+QT"},
        {"42CrMo4", "42CrMo4+QT"},    {"16MnCr5", "16MnCr5"},       {"GG20", "EN-GJL-200"},
        {"GG-25", "EN-GJL-250"},      {"GJL-250", "EN-GJL-250"},    {"GGG40", "EN-GJS-400-15"},
        {"GGG 60", "EN-GJS-600-3"},   {"AlMgSi1", "EN AW-6082 T6"}, {"AW-6082", "EN AW-6082 T6"},
        {"AlZnMgCu1,5", "EN AW-7075 T6"}, {"AlZnMgCu 1.5", "EN AW-7075 T6"},
        {"St38", nullptr},            {"", nullptr},                {"  -  ", nullptr},
        {"Kühlguß", nullptr},         {"S235", nullptr},            {"GG", nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Material* m = builtin_material_table().find(c.typed);
        if (!c.material) {
            EXPECT_EQ(m, nullptr) << c.typed;
        } else {
            ASSERT_NE(m, nullptr) << c.typed;
            EXPECT_EQ(m->name(), c.material) << c.typed;
        }
    }
}

TEST(MaterialTable, RowsByDiameter) {
    struct Case {
        const char* material;
        double d;
        double Re;  // 0: no row
    };
    const Case cases[] = {
        {"C45", 16, 490},    {"C45", 16.01, 430}, {"C45", 40, 430},    {"C45", 100, 370},     {"C45", 101, 0},
        {"S235JR", 10, 235}, {"S235JR", 40, 225}, {"S235JR", 41, 215}, {"42CrMo4", 250, 500},
    };
    for (const Case& c : cases) {
        const MaterialRow* row = builtin_material_table().find(c.material)->row_for(c.d);
        if (c.Re == 0) {
            EXPECT_EQ(row, nullptr) << c.material << " " << c.d;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.material << " " << c.d;
        EXPECT_EQ(row->Re.value->lo, c.Re) << c.material << " " << c.d;
    }
    // One row for all diameters, a range as a value.
    const MaterialRow* grey = builtin_material_table().find("GG25")->row_for(1000);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->E.value->lo, 103000);
    EXPECT_EQ(grey->E.value->hi, 118000);
    EXPECT_FALSE(grey->Re.value) << "grey iron has no yield point";
}

// Each malformed row is left out with its line; the rows around it stay.
TEST(MaterialTable, MalformedRowsAreReportedWithTheirLineAndLeftOut) {
    struct Case {
        const char* row;
        const char* problem;
    };
    // clang-format off
    const Case cases[] = {
        {"Foo,Bar,,,,210000,src", "7 fields, not 13"},
        {",,x,,,210000,src,,,,,,", "neither an old nor an EN name"},
        {"Foo,,,,,abc,src,,,,,,", "E 'abc' is neither a number above 0 nor a range LOW-HIGH"},
        {"Foo,,,,,0,src,,,,,,", "E '0' is neither"},
        {"Foo,,,,,-5,src,,,,,,", "E '-5' is neither"},
        {"Foo,,,,,510-360,src,,,,,,", "E '510-360' is neither"},
        {"Foo,,,,,inf,src,,,,,,", "E 'inf' is neither"},
        {"Foo,,,,,210000,,,,,,,", "E 210000 has no source"},
        {"Foo,,,40,16,210000,src,,,,,,", "d_over must lie below d_upto"},
        {"Foo,,,x,,210000,src,,,,,,", "d_over 'x' is not a diameter in mm"},
        {"St 37,,,,,210000,src,,,,,,", "a name of it names the material of line 3 already"},
        {"Neu,,ST-37,,,210000,src,,,,,,", "a name of it names the material of line 3 already"},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<TableProblem> problems;
        const std::string csv = "# mine\n" + kHeader + "St37,,,,,200000,own,,,,,,\n" + c.row + "\nBaz,,,,,1,x,,,,,,\n";
        const MaterialTable t = parsed(csv, problems);
        ASSERT_EQ(problems.size(), 1u) << c.row;
        EXPECT_EQ(problems[0].origin, "mine.csv");
        EXPECT_EQ(problems[0].line, 4) << c.row;
        EXPECT_NE(problems[0].text.find(c.problem), std::string::npos) << c.row << ": " << problems[0].text;
        EXPECT_NE(problems[0].text.find("row left out"), std::string::npos);
        EXPECT_EQ(t.materials().size(), 2u) << c.row;
    }
    // Diameters of one material that overlap; a quote never closed.
    std::vector<TableProblem> problems;
    parsed(kHeader + "Foo,,,,16,1,x,,,,,,\nFoo,,,10,40,1,x,,,,,,\n", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_NE(problems[0].text.find("overlap those of line 2"), std::string::npos) << problems[0].text;
    problems.clear();
    parsed(kHeader + "Foo,,,,,1,\"x,,,,,,\n", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].text, "a quote is not closed");
    problems.clear();
    EXPECT_TRUE(parsed("name,E\nFoo,1\n", problems).materials().empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 1);
    EXPECT_NE(problems[0].text.find("the header must read old_name,en_name,"), std::string::npos);
}

TEST(MaterialTable, QuotedFieldsRangesAndRowsOfOneMaterial) {
    std::vector<TableProblem> problems;
    const MaterialTable t = parsed(kHeader +
                                       "\"My, steel\",,alias; other ,,16,200000,\"data sheet \"\"A\"\"\",300,sheet,"
                                       "400-500,sheet,,\r\n"
                                       "\"My, steel\",,,16,,200000,sheet,280,sheet,,,,\r\n",
                                   problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(t.materials().size(), 1u);
    const Material& m = t.materials()[0];
    EXPECT_EQ(m.old_name, "My, steel");
    EXPECT_EQ(m.other_names, (std::vector<std::string>{"alias", "other"}));
    ASSERT_EQ(m.rows.size(), 2u);
    EXPECT_EQ(m.rows[0].E.source, "data sheet \"A\"");
    EXPECT_EQ(m.rows[0].Rm.value->hi, 500);
    EXPECT_EQ(m.row_for(17)->Re.value->lo, 280);
    EXPECT_EQ(t.find("OTHER"), &m);
}

// How a number and a source are written: what strtod reads, and quotes and
// carriage returns anywhere in a field.
TEST(MaterialTable, NumbersAndFieldsInEveryForm) {
    struct Case {
        const char* e;
        const char* source;
        double lo, hi;
        const char* read_source;
    };
    // clang-format off
    const Case cases[] = {
        {"+5",        "s",                 5,       5,       "s"},
        {"1e+5",      "s",                 1e5,     1e5,     "s"},
        {"2.1E5",     "s",                 2.1e5,   2.1e5,   "s"},
        {".5",        "s",                 0.5,     0.5,     "s"},
        {"5.",        "s",                 5,       5,       "s"},
        {" 360 - 510 ", "s",               360,     510,     "s"},
        {"\"7\"",     "a\rb",             7,       7,       "ab"},
        {"7",         "\"a\"\"b\"c",         7,       7,       "a\"bc"},
        {"7",         "x\"y,z\"",          7,       7,       "xy,z"},
        {"7",         "\"\"",              7,       7,       ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<TableProblem> problems;
        const std::string row = std::string("Foo,,,,,") + c.e + "," + c.source + ",,,,,,";
        const MaterialTable t = parsed(kHeader + row + "\n", problems);
        if (std::string(c.read_source).empty()) {
            ASSERT_EQ(problems.size(), 1u) << row;
            EXPECT_NE(problems[0].text.find("has no source"), std::string::npos) << problems[0].text;
            continue;
        }
        ASSERT_TRUE(problems.empty()) << row << ": " << problems[0].text;
        ASSERT_EQ(t.materials().size(), 1u) << row;
        const Property& e = t.materials()[0].rows[0].E;
        ASSERT_TRUE(e.value) << row;
        EXPECT_EQ(e.value->lo, c.lo) << row;
        EXPECT_EQ(e.value->hi, c.hi) << row;
        EXPECT_EQ(e.source, c.read_source) << row;
    }
    std::vector<TableProblem> problems;
    for (const char* e : {"++5", "5e", "1e400", "0x10", "5+"}) {
        parsed(kHeader + "Foo,,,,," + e + ",s,,,,,,\n", problems);
        EXPECT_EQ(problems.size(), 1u) << e;
        problems.clear();
    }
}

// A user's row replaces the built-in material of the same name, which keeps
// answering to its other names; a new name is added.
TEST(MaterialTable, AUserRowOverridesABuiltInOne) {
    std::vector<TableProblem> problems;
    MaterialTable table = builtin_material_table();
    const std::size_t before = table.materials().size();
    table.merge(parsed(kHeader + "St37,,,,,200000,my own test,250,my own test,,,300,my own test\n"
                                 "Kupfer,Cu-ETP,,,,110000,a sheet,,,,,,\n",
                       problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(table.materials().size(), before + 1);
    for (const char* name : {"St37", "S235JR", "St 37-2"}) {
        const Material* m = table.find(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->origin, "mine.csv") << name;
        ASSERT_EQ(m->rows.size(), 1u);
        EXPECT_EQ(m->row_for(40)->p_G.value->lo, 300) << name;
        EXPECT_EQ(m->row_for(40)->p_G.source, "my own test");
    }
    EXPECT_EQ(table.find("Cu-ETP")->origin, "mine.csv");
    EXPECT_EQ(table.find("S355J2")->origin, "built-in");
}

}  // namespace
