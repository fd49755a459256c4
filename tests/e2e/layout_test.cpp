// The folders of src/ depend on each other in one direction only: each
// includes from the folders whose libraries it links (cmake/libraries.cmake),
// never from one above or beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folders each library's folder may include from, as the CMake files
// link them: every folder of the libraries it uses, directly or through
// others, by their top folder (report/pdf is report's).
struct Layering {
    std::map<std::string, std::set<std::string>> folder_uses;  // top folder -> top folders
    std::set<std::string> main_uses, web_uses;
};

std::string top(const std::string& folder) { return folder.substr(0, folder.find('/')); }

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

Layering layering() {
    const fs::path root = KLEMM_SOURCE_DIR;
    std::map<std::string, std::string> folder_of;             // klemm_pc -> pc
    std::map<std::string, std::vector<std::string>> uses_of;  // klemm_pc -> klemm_os ...
    static const std::regex kLibrary(R"(klemm_library\((klemm_\w+)\s+FOLDER\s+([^\s)]+)([^)]*)\))");
    const std::string libraries = read(root / "cmake" / "libraries.cmake");
    for (std::sregex_iterator it(libraries.begin(), libraries.end(), kLibrary), end; it != end; ++it) {
        folder_of[(*it)[1]] = (*it)[2];
        const auto words = words_of((*it)[3]);
        const auto uses = std::find(words.begin(), words.end(), "USES");
        for (auto w = uses; w != words.end(); ++w)
            if (w->starts_with("klemm_")) uses_of[(*it)[1]].push_back(*w);
    }
    std::function<void(const std::string&, std::set<std::string>&)> reach = [&](const std::string& lib,
                                                                                std::set<std::string>& out) {
        for (const std::string& used : uses_of[lib]) {
            out.insert(top(folder_of.at(used)));
            reach(used, out);
        }
    };
    Layering l;
    for (const auto& [lib, folder] : folder_of) reach(lib, l.folder_uses[top(folder)]);
    // The programs: main.cpp's and the browser's, linked in their own CMake files.
    static const std::regex kLinks(R"(target_link_libraries\((klemm\w*)\s+PRIVATE([^)]*)\))");
    const auto programs = [&](const fs::path& cmake, std::set<std::string>& out) {
        const std::string text = read(cmake);
        for (std::sregex_iterator it(text.begin(), text.end(), kLinks), end; it != end; ++it)
            for (const std::string& w : words_of((*it)[2]))
                if (folder_of.contains(w)) {
                    out.insert(top(folder_of.at(w)));
                    reach(w, out);
                }
    };
    programs(root / "CMakeLists.txt", l.main_uses);
    programs(root / "src" / "web" / "CMakeLists.txt", l.web_uses);
    // The desktop program opens its modules, which it does not link, through
    // their headers.
    static const std::regex kModule(R"(klemm_module\([\w-]+\s+LIBRARY\s+(klemm_\w+))");
    for (std::sregex_iterator it(libraries.begin(), libraries.end(), kModule), end; it != end; ++it)
        l.main_uses.insert(top(folder_of.at((*it)[1])));
    return l;
}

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
    const Layering l = layering();
    ASSERT_TRUE(l.folder_uses.contains("calc"));  // the CMake files were read
    ASSERT_FALSE(l.main_uses.empty());
    ASSERT_FALSE(l.web_uses.empty());
    const fs::path src = fs::path(KLEMM_SOURCE_DIR) / "src";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), src);
        if (rel.extension() != ".cpp" && rel.extension() != ".h") continue;
        ++files;
        const std::string folder = rel.has_parent_path() ? rel.begin()->string() : "";
        const std::set<std::string>* may_use = &l.main_uses;
        if (folder == "web") may_use = &l.web_uses;
        else if (!folder.empty()) {
            ASSERT_TRUE(l.folder_uses.contains(folder)) << "a folder without its library: " << folder;
            may_use = &l.folder_uses.at(folder);
        }
        for (const auto& [used, header] : includes_of(entry.path())) {
            if (used == folder) continue;
            EXPECT_TRUE(may_use->contains(used)) << rel << " includes " << used << "/" << header;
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
