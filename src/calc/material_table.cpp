#include "calc/material_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <utility>

const char* const kMaterialColumns[] = {"old_name",  "en_name",  "other_names", "d_over",    "d_upto",
                                        "E",         "E_source", "Re",          "Re_source", "Rm",
                                        "Rm_source", "p_G",      "p_G_source"};
const int kMaterialColumnCount = static_cast<int>(std::size(kMaterialColumns));

namespace {

struct Record {
    int line = 0;
    std::vector<std::string_view> fields;  // into the text, or into the unquoted texts kept aside
};

// Loops rather than find_first_not_of, which looks each character up in the set with memchr.
bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// What ends a run of plain characters outside quotes.
bool special(char c) { return c == '"' || c == ',' || c == '\n' || c == '\r'; }

// One field as it is read, from stretches of the text: a view of the text
// itself while they follow each other, a text of its own kept aside once
// they do not (a doubled quote, a carriage return left out).
class FieldReader {
public:
    FieldReader(std::string_view text, std::deque<std::string>& kept) : text_(text), kept_(kept) {}
    void take(std::size_t from, std::size_t to) {
        if (from == to) return;
        if (!own_ && start_ == end_) start_ = from;
        else if (own_ || from != end_) return append(from, to);
        end_ = to;
    }
    std::string_view done() {
        const std::string_view field = own_ ? std::string_view(*own_) : text_.substr(start_, end_ - start_);
        own_ = nullptr;
        start_ = end_ = 0;
        return field;
    }

private:
    void append(std::size_t from, std::size_t to) {
        if (!own_) own_ = &kept_.emplace_back(text_.substr(start_, end_ - start_));
        own_->append(text_.substr(from, to - from));
    }
    std::string_view text_;
    std::deque<std::string>& kept_;
    std::size_t start_ = 0, end_ = 0;
    std::string* own_ = nullptr;
};

// RFC 4180 records, each with the line it starts on; a line beginning with
// # outside quotes is a comment, a blank line nothing. An unclosed quote
// leaves its record out with a problem. Fields that are not a stretch of the
// text as it stands are unquoted into kept.
std::vector<Record> records(std::string_view text, const std::string& origin, std::vector<TableProblem>& problems,
                            std::deque<std::string>& kept) {
    std::vector<Record> out;
    std::size_t i = 0;
    int line = 1;
    FieldReader field(text, kept);
    while (i < text.size()) {
        const std::size_t eol = text.find('\n', i);
        const std::string_view rest = text.substr(i, eol == std::string_view::npos ? text.size() - i : eol - i);
        if (trimmed(rest).empty() || rest.front() == '#' || trimmed(rest) == "\r") {
            i = eol == std::string_view::npos ? text.size() : eol + 1;
            ++line;
            continue;
        }
        Record r{line, {}};
        bool quoted = false;
        // Whole runs of plain characters at a time, up to the next one that matters.
        while (i < text.size()) {
            if (quoted) {
                const std::size_t quote = std::min(text.find('"', i), text.size());
                line += static_cast<int>(std::count(text.begin() + i, text.begin() + quote, '\n'));
                field.take(i, quote);
                i = quote;
                if (i == text.size()) break;
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.take(i, i + 1);
                    ++i;
                } else {
                    quoted = false;
                }
                ++i;
                continue;
            }
            std::size_t stop = i;
            while (stop < text.size() && !special(text[stop])) ++stop;
            field.take(i, stop);
            i = stop;
            if (i == text.size() || text[i] == '\n') break;
            if (text[i] == '"') quoted = true;
            else if (text[i] == ',') r.fields.push_back(field.done());
            ++i;  // past the quote or comma; a carriage return is left out
        }
        r.fields.push_back(field.done());
        ++i;  // the line end
        ++line;
        if (quoted) {
            problems.push_back({origin, r.line, "a quote is not closed"});
            break;
        }
        out.push_back(std::move(r));
    }
    return out;
}

// A finite decimal number without a sign, the whole text; none otherwise.
std::optional<double> decimal_number(std::string_view s) {
    const auto numeral = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+'; };
    if (s.empty() || !std::all_of(s.begin(), s.end(), numeral)) return {};
#if defined(__cpp_lib_to_chars)
    // As strtod reads it (a leading + too), some times faster.
    if (s.front() == '+') s.remove_prefix(1);
    double v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return {};
#else
    // The browser build's library has no std::from_chars for floats.
    const std::string text(s);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return {};
#endif
    return v;
}

// "210000" or "360-510"; none with the reason for anything else.
std::optional<Bounds> bounds(std::string_view s) {
    std::size_t dash = std::string_view::npos;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i] == '-' && s[i - 1] != 'e' && s[i - 1] != 'E') dash = i;
    const std::optional<double> lo = decimal_number(trimmed(s.substr(0, dash)));
    const std::optional<double> hi = dash == std::string_view::npos ? lo : decimal_number(trimmed(s.substr(dash + 1)));
    if (!lo || !hi || !(*lo > 0) || *hi < *lo) return {};
    return Bounds{*lo, *hi};
}

std::vector<std::string> names_of(std::string_view list) {
    std::vector<std::string> out;
    while (!list.empty()) {
        const std::size_t semicolon = list.find(';');
        const std::string_view name = trimmed(list.substr(0, semicolon));
        if (!material_key(name).empty()) out.emplace_back(name);
        list = semicolon == std::string_view::npos ? std::string_view() : list.substr(semicolon + 1);
    }
    return out;
}

std::vector<std::string> keys_of(const Material& m) {
    std::vector<std::string> keys;
    for (const std::string* name : {&m.old_name, &m.en_name})
        if (!material_key(*name).empty()) keys.push_back(material_key(*name));
    for (const std::string& name : m.other_names) keys.push_back(material_key(name));
    return keys;
}

bool shares_a_name(const Material& a, const Material& b) {
    for (const std::string& k : a.keys)
        if (std::find(b.keys.begin(), b.keys.end(), k) != b.keys.end()) return true;
    return false;
}

bool overlap(const MaterialRow& a, const MaterialRow& b) {
    const double a_lo = a.d_over.value_or(-HUGE_VAL), a_hi = a.d_upto.value_or(HUGE_VAL);
    const double b_lo = b.d_over.value_or(-HUGE_VAL), b_hi = b.d_upto.value_or(HUGE_VAL);
    return a_lo < b_hi && b_lo < a_hi;
}

struct RowReader {
    const Record& r;
    std::string why;

    std::string_view field(int column) const { return trimmed(r.fields[column]); }

    std::optional<double> diameter(int column) {
        if (field(column).empty()) return {};
        const std::optional<double> d = decimal_number(field(column));
        if (!d && why.empty())
            why = std::string(kMaterialColumns[column]) + " '" + std::string(field(column)) +
                  "' is not a diameter in mm";
        return d;
    }

    Property property(int column) {
        Property p;
        p.source = std::string(field(column + 1));
        if (field(column).empty()) return p;
        p.value = bounds(field(column));
        if (!p.value && why.empty())
            why = std::string(kMaterialColumns[column]) + " '" + std::string(field(column)) +
                  "' is neither a number above 0 nor a range LOW-HIGH";
        else if (p.source.empty() && why.empty())
            why = std::string(kMaterialColumns[column]) + " " + std::string(field(column)) + " has no source";
        return p;
    }
};

}  // namespace

std::string material_key(std::string_view name) {
    std::string key;
    for (char c : name) {
        if (c == ' ' || c == '\t' || c == '-') continue;
        if (c == ',') c = '.';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        key += c;
    }
    return key;
}

const MaterialRow* Material::row_for(double d) const {
    for (const MaterialRow& r : rows)
        if (r.holds(d)) return &r;
    return nullptr;
}

MaterialTable MaterialTable::parse(std::string_view csv, const std::string& origin,
                                   std::vector<TableProblem>& problems) {
    MaterialTable table;
    std::deque<std::string> unquoted;
    const std::vector<Record> all = records(csv, origin, problems, unquoted);
    if (all.empty()) return table;
    const std::vector<std::string_view>& header = all.front().fields;
    bool header_ok = static_cast<int>(header.size()) == kMaterialColumnCount;
    for (int i = 0; header_ok && i < kMaterialColumnCount; ++i) header_ok = trimmed(header[i]) == kMaterialColumns[i];
    if (!header_ok) {
        std::string wanted;
        for (int i = 0; i < kMaterialColumnCount; ++i) wanted += (i ? "," : "") + std::string(kMaterialColumns[i]);
        problems.push_back({origin, all.front().line, "the header must read " + wanted + "; no row read"});
        return table;
    }
    for (std::size_t n = 1; n < all.size(); ++n) {
        const Record& r = all[n];
        auto problem = [&](const std::string& text) { problems.push_back({origin, r.line, text + "; row left out"}); };
        if (static_cast<int>(r.fields.size()) != kMaterialColumnCount) {
            problem(std::to_string(r.fields.size()) + " fields, not " + std::to_string(kMaterialColumnCount));
            continue;
        }
        RowReader read{r, {}};
        Material m;
        m.old_name = std::string(read.field(0));
        m.en_name = std::string(read.field(1));
        m.other_names = names_of(read.field(2));
        m.origin = origin;
        m.keys = keys_of(m);
        if (material_key(m.old_name).empty() && material_key(m.en_name).empty()) {
            problem("neither an old nor an EN name");
            continue;
        }
        MaterialRow row;
        row.line = r.line;
        row.d_over = read.diameter(3);
        row.d_upto = read.diameter(4);
        if (read.why.empty() && row.d_over && row.d_upto && !(*row.d_over < *row.d_upto))
            read.why = "d_over must lie below d_upto";
        row.E = read.property(5);
        row.Re = read.property(7);
        row.Rm = read.property(9);
        row.p_G = read.property(11);
        if (!read.why.empty()) {
            problem(read.why);
            continue;
        }
        // A row goes on the material above it when both names are the same.
        Material* same = table.materials_.empty() ? nullptr : &table.materials_.back();
        if (same && (same->old_name != m.old_name || same->en_name != m.en_name)) same = nullptr;
        if (same) {
            const auto clash = std::find_if(same->rows.begin(), same->rows.end(),
                                            [&](const MaterialRow& other) { return overlap(other, row); });
            if (clash != same->rows.end()) {
                problem("its diameters overlap those of line " + std::to_string(clash->line));
                continue;
            }
            for (const std::string& name : m.other_names)
                if (std::find(same->keys.begin(), same->keys.end(), material_key(name)) == same->keys.end()) {
                    same->other_names.push_back(name);
                    same->keys.push_back(material_key(name));
                }
            same->rows.push_back(std::move(row));
            continue;
        }
        const auto taken = std::find_if(table.materials_.begin(), table.materials_.end(),
                                        [&](const Material& other) { return shares_a_name(other, m); });
        if (taken != table.materials_.end()) {
            problem("a name of it names the material of line " + std::to_string(taken->rows.front().line) + " already");
            continue;
        }
        m.rows.push_back(std::move(row));
        table.materials_.push_back(std::move(m));
    }
    return table;
}

void MaterialTable::merge(const MaterialTable& other) {
    for (const Material& m : other.materials_) {
        auto first = std::find_if(materials_.begin(), materials_.end(),
                                  [&](const Material& mine) { return shares_a_name(mine, m); });
        if (first == materials_.end()) {
            materials_.push_back(m);
            continue;
        }
        // The names of what it replaces stay names of it: a user's "St37"
        // still answers to S235JR.
        Material merged = m;
        const std::size_t kept = static_cast<std::size_t>(first - materials_.begin());
        for (std::size_t i = materials_.size(); i-- > kept;) {
            if (!shares_a_name(materials_[i], m)) continue;
            const Material& old = materials_[i];
            std::vector<std::string> names = old.other_names;
            names.insert(names.begin(), {old.old_name, old.en_name});
            for (const std::string& name : names) {
                const std::string key = material_key(name);
                if (key.empty() || std::find(merged.keys.begin(), merged.keys.end(), key) != merged.keys.end())
                    continue;
                merged.other_names.push_back(name);
                merged.keys.push_back(key);
            }
            if (i > kept) materials_.erase(materials_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        materials_[kept] = std::move(merged);
    }
}

const Material* MaterialTable::find(std::string_view name) const {
    const std::string key = material_key(name);
    if (key.empty()) return nullptr;
    for (const Material& m : materials_)
        if (std::find(m.keys.begin(), m.keys.end(), key) != m.keys.end()) return &m;
    return nullptr;
}

MaterialTable read_builtin_material_table() {
    std::vector<TableProblem> ignored;
    return MaterialTable::parse(kBuiltinMaterialsCsv, "built-in", ignored);
}

const MaterialTable& builtin_material_table() {
    static const MaterialTable table = read_builtin_material_table();
    return table;
}
