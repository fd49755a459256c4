#include "cli/material_files.h"

#include <cstdio>
#include <cstdlib>

#include "os/file_store.h"

namespace fs = std::filesystem;

namespace {

// No hand-made table comes near this; a larger file is a mistake.
constexpr std::size_t kMaxTableBytes = 1u << 20;

// The table of one file added to m; false when the file cannot be read.
bool add_file(LoadedMaterials& m, const fs::path& path) {
    const os::FileRead read = os::read_file(path, kMaxTableBytes);
    const std::string name = path.string();
    if (read.status == os::FileRead::cannot_open) return false;
    if (read.status == os::FileRead::too_large) {
        m.problems.push_back({name, 0, "larger than 1 MiB; not read"});
        return true;
    }
    m.table.merge(MaterialTable::parse(read.bytes, name, m.problems));
    return true;
}

}  // namespace

fs::path user_materials_path() {
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config && fs::path(config).is_absolute()) return fs::path(config) / "klemm" / "materials.csv";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config" / "klemm" / "materials.csv";
    return {};
}

LoadedMaterials load_materials(const std::optional<std::string>& file) {
    LoadedMaterials m;
    m.table = read_builtin_material_table();
    const fs::path user = user_materials_path();
    std::error_code ec;
    if (!user.empty() && fs::exists(user, ec) && !add_file(m, user))
        m.problems.push_back({user.string(), 0, "cannot open the file; not read"});
    if (file && !add_file(m, *file)) m.error = *file + ": cannot open the file";
    return m;
}

bool load_materials_for(const char* who, const std::optional<std::string>& file, LoadedMaterials& out) {
    out = load_materials(file);
    for (const TableProblem& p : out.problems) {
        if (p.line > 0) std::fprintf(stderr, "%s: %s: line %d: %s\n", who, p.origin.c_str(), p.line, p.text.c_str());
        else std::fprintf(stderr, "%s: %s: %s\n", who, p.origin.c_str(), p.text.c_str());
    }
    if (out.error.empty()) return true;
    std::fprintf(stderr, "%s: %s\n", who, out.error.c_str());
    return false;
}

bool take_materials_option(const std::vector<std::string>& args, std::size_t& i, std::optional<std::string>& file) {
    const std::string_view a = args[i], name = "--materials";
    std::string value;
    if (a == name) {
        if (i + 1 == args.size() || args[i + 1].empty()) throw SettingError("--materials needs a file");
        value = args[++i];
    } else if (a.substr(0, name.size() + 1) == "--materials=") {
        value = std::string(a.substr(name.size() + 1));
        if (value.empty()) throw SettingError("--materials needs a file");
    } else {
        return false;
    }
    if (file) throw SettingError("--materials given twice");
    file = value;
    return true;
}
