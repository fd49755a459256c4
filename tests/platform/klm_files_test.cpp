#include "platform/klm_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class KlmFilesTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("klemm_klm_files_test_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir / "X.KLM");  // a folder is no data file
        // Eight characters with an umlaut are ten bytes in a UTF-8 name.
        for (const char* name : {"beta.klm", "Zeta.klm", "Alpha.KLM", "gamma.Klm", "eightchr.klm", "ninechars.klm",
                                 "müller12.klm", "müller123.klm", ".hidden.klm", "notes.txt", "klm", "a.klm.bak",
                                 "daten.klmx"})
            std::ofstream(dir / name) << "0\n";
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(KlmFilesTest, ListsDataFilesInUpperCaseSortedWithoutCase) {
    EXPECT_EQ(list_klm_files(dir), (std::vector<std::string>{"ALPHA.KLM", "BETA.KLM", "EIGHTCHR.KLM", "GAMMA.KLM",
                                                             "MüLLER12.KLM", "ZETA.KLM"}));
}

TEST_F(KlmFilesTest, MissingFolderListsNothing) { EXPECT_TRUE(list_klm_files(dir / "missing").empty()); }

TEST_F(KlmFilesTest, FindsFilesWithoutRegardToCase) {
    EXPECT_EQ(find_file_nocase(dir, "ALPHA.KLM"), dir / "Alpha.KLM");
    EXPECT_EQ(find_file_nocase(dir, "gamma.Klm"), dir / "gamma.Klm");
    EXPECT_EQ(find_file_nocase(dir, "DELTA.KLM"), std::nullopt);
    EXPECT_EQ(find_file_nocase(dir, "x.klm"), std::nullopt);  // the folder
    EXPECT_EQ(find_file_nocase(dir / "missing", "BETA.KLM"), std::nullopt);
}

}  // namespace
}  // namespace platform
