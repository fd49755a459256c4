#include "cli/materials_command.h"

#include <cstdio>
#include <optional>

#include "cli/material_files.h"
#include "cli/material_output.h"
#include "cli/standard_output.h"

const char* const kMaterialsUsage = "klemm materials [--json|--csv] [--materials FILE]";

namespace {

const char* const kHelp =
    "usage: klemm materials [--json|--csv] [--materials FILE]\n"
    "\n"
    "Lists the material table that klemm calc and klemm report check the\n"
    "material fields WEMAT, KLMAT and KLM25 against: the built-in rows, then\n"
    "those of $XDG_CONFIG_HOME/klemm/materials.csv (~/.config/klemm when\n"
    "XDG_CONFIG_HOME is unset), then those of --materials FILE. A material of a\n"
    "later table replaces the one of the same name. Every value names its source.\n"
    "\n"
    "  (none)   text: each material with its names and rows, the sources below\n"
    "  --json   {\"materials\": [{\"old_name\", \"en_name\", \"other_names\", \"origin\",\n"
    "           \"rows\": [{\"d_over\", \"d_upto\", \"E\", \"Re\", \"Rm\", \"p_G\"}]}]}\n"
    "  --csv    the columns of the table files, to start a table of your own\n"
    "\n"
    "The built-in table is installed as share/klemm/materials.csv; man klemm says\n"
    "how to write your own. Rows that cannot be read are named on standard error\n"
    "with their line and left out. Exit status 0 listed; 1 FILE cannot be read or\n"
    "the output cannot be written; 2 usage.\n";

}  // namespace

int run_materials_command(const std::vector<std::string>& args) {
    enum class Format { text, json, csv } format = Format::text;
    const char* chosen = nullptr;
    std::optional<std::string> file;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "--help" || a == "-h") return write_stdout(kHelp, "klemm materials") ? 0 : 1;
            if (take_materials_option(args, i, file)) continue;
            Format f;
            if (a == "--json") f = Format::json;
            else if (a == "--csv") f = Format::csv;
            else throw SettingError("unknown argument '" + a + "'");
            if (chosen && a != chosen)
                throw SettingError("one output format, not " + std::string(chosen) + " and " + a);
            chosen = a.c_str();
            format = f;
        }
    } catch (const SettingError& e) {
        std::fprintf(stderr, "klemm materials: %s\nusage: %s\n", e.what(), kMaterialsUsage);
        return 2;
    }
    LoadedMaterials m;
    if (!load_materials_for("klemm materials", file, m)) return 1;
    std::string out;
    switch (format) {
    case Format::text: out = table_text(m.table); break;
    case Format::json: append_table_json(out, m.table); break;
    case Format::csv: out = table_csv(m.table); break;
    }
    return write_stdout(out, "klemm materials") ? 0 : 1;
}
