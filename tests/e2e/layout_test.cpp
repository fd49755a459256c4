// The folders of src/ depend on each other in one direction only: each
// includes from the folders below it, never from one above or beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kBelowFrame = {"calc",    "input",  "files",  "print",
                                           "measure", "record", "screen", "platform"};

std::set<std::string> with(std::set<std::string> folders, std::initializer_list<const char*> more) {
    for (const char* folder : more) folders.insert(folder);
    return folders;
}

const std::map<std::string, std::set<std::string>> kMayUse = {
    {"platform", {}},
    {"screen", {"platform"}},
    {"record", {"platform"}},
    {"files", {"record", "screen", "platform"}},
    {"print", {"record", "screen", "platform"}},
    {"measure", {"record", "screen", "platform"}},
    {"png", {"print", "record", "screen", "platform"}},
    {"input", {"files", "print", "record", "screen", "platform"}},
    {"calc", {"input", "print", "record", "screen", "platform"}},
    {"report", kBelowFrame},
    {"frame", kBelowFrame},
    {"window", {"platform"}},
    {"cli", with(kBelowFrame, {"frame", "report", "png"})},
    {"web", {"frame", "report", "print", "record", "platform"}},
};

// main.cpp picks the front end and hands the command line its commands.
const std::set<std::string> kMainMayUse = {"cli", "frame", "window", "png", "record", "platform"};

// The folders a source file includes from, with the headers named.
std::multimap<std::string, std::string> includes_of(const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([a-z_]+)/([^"]+)\")");
    std::multimap<std::string, std::string> out;
    std::ifstream in(file);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, kInclude)) out.emplace(m[1], m[2]);
    return out;
}

TEST(Layout, EveryFolderIncludesOnlyFromTheFoldersBelowIt) {
    const fs::path src = fs::path(KLEMM_SOURCE_DIR) / "src";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), src);
        if (rel.extension() != ".cpp" && rel.extension() != ".h") continue;
        ++files;
        const std::string folder = rel.has_parent_path() ? rel.begin()->string() : "";
        for (const auto& [used, header] : includes_of(entry.path())) {
            if (used == folder) continue;
            if (folder.empty()) {
                EXPECT_TRUE(kMainMayUse.contains(used)) << rel << " includes " << used << "/" << header;
                continue;
            }
            ASSERT_TRUE(kMayUse.contains(folder)) << "a folder of its own: " << folder;
            EXPECT_TRUE(kMayUse.at(folder).contains(used)) << rel << " includes " << used << "/" << header;
            // The records need no more of the platform than its code page.
            if (folder == "record") {
                EXPECT_EQ(header, "cp437.h") << rel;
            }
        }
    }
    EXPECT_GT(files, 50);
}

// The calculation needs the record alone, so that `klemm calc` runs it alone.
TEST(Layout, TheCalculationIncludesTheRecordOnly) {
    const fs::path calc = fs::path(KLEMM_SOURCE_DIR) / "src" / "calc";
    for (const char* file : {"berechnung.h", "berechnung.cpp"}) {
        for (const auto& [used, header] : includes_of(calc / file)) {
            EXPECT_TRUE(used == "record" || (used == "calc" && header == "berechnung.h"))
                << file << " includes " << used << "/" << header;
        }
    }
}

// The window front end is the only code that sees SDL.
TEST(Layout, OnlyTheWindowIncludesSdl) {
    static const std::regex kSdl(R"(^\s*#\s*include\s*[<"]SDL)");
    const fs::path src = fs::path(KLEMM_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), src);
        if (*rel.begin() == "window") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) EXPECT_FALSE(std::regex_search(line, kSdl)) << rel;
    }
}

}  // namespace
