#pragma once
// The materials the program knows: moduli, strengths and the limiting
// pressure under a screw head, each with the page it was read from. The
// built-in rows come from data/materials.csv, compiled in; a user's table of
// the same columns adds materials or replaces those of the same name. Pure:
// text in, rows out; reading files is the caller's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A value of the table: a number, or a range LOW-HIGH as data sheets give
// tensile strengths (lo == hi for a number).
struct Bounds {
    double lo = 0, hi = 0;
};

// One value with the source it was read from; no value where no source
// confirmed one.
struct Property {
    std::optional<Bounds> value;
    std::string source;
};

// One row: a material over a range of diameters (both open when empty).
struct MaterialRow {
    std::optional<double> d_over;  // mm, exclusive
    std::optional<double> d_upto;  // mm, inclusive
    Property E, Re, Rm, p_G;       // N/mm²; Re is ReH or, without one, Rp0.2
    int line = 0;                  // in the file it came from

    bool holds(double d) const { return (!d_over || d > *d_over) && (!d_upto || d <= *d_upto); }
};

// A material: its names and its rows, in the order of their diameters.
struct Material {
    std::string old_name;                  // the old German name, "St 37-2"
    std::string en_name;                   // today's EN name, "S235JR"
    std::vector<std::string> other_names;  // further names it answers to, "St37"
    std::string origin;                    // "built-in" or the file it came from
    std::vector<MaterialRow> rows;
    std::vector<std::string> keys;  // material_key of each name, as find compares them

    // The row for a part of diameter d, mm; none when no row's range holds it.
    const MaterialRow* row_for(double d) const;
    // Today's name where there is one, else the old one.
    const std::string& name() const { return en_name.empty() ? old_name : en_name; }
};

// A row the reader left out, and why.
struct TableProblem {
    std::string origin;  // the file
    int line = 0;        // 1-based; 0 for the file as a whole
    std::string text;    // English, for standard error
};

// The key names are compared by: ASCII letters in lower case, blanks, tabs
// and hyphens left out, a decimal comma read as a point. "St 37-2",
// "st37-2" and "ST 372" are one name; so are "AlZnMgCu1,5" and "AlZnMgCu 1.5".
std::string material_key(std::string_view name);

// The header every table starts with (after comment lines).
extern const char* const kMaterialColumns[];
extern const int kMaterialColumnCount;

class MaterialTable {
public:
    // The materials of a CSV text: lines beginning with # and blank lines
    // are skipped; the first other line is the header. A malformed row is
    // left out and reported, never guessed; rows of one material (the same
    // old and EN name) follow each other, with diameter ranges that do not
    // overlap. origin names the file in the problems and the materials.
    static MaterialTable parse(std::string_view csv, const std::string& origin, std::vector<TableProblem>& problems);

    // The materials of other after these: one that shares a name with a
    // material here replaces it where it stands (and answers to its names
    // too), any other is added at the end.
    void merge(const MaterialTable& other);

    // The material a name typed into a form stands for; none for an empty
    // or unknown name.
    const Material* find(std::string_view name) const;

    const std::vector<Material>& materials() const { return materials_; }

private:
    std::vector<Material> materials_;
};

// data/materials.csv as the build compiled it in.
extern const std::string_view kBuiltinMaterialsCsv;

// The built-in table, read once; its rows are checked by the test suite, so
// it has no problems to report.
const MaterialTable& builtin_material_table();
// The same read afresh, for a table of one's own to add to (no copy of the
// one kept).
MaterialTable read_builtin_material_table();
