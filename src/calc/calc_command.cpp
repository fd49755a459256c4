#include "calc/calc_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/berechnung.h"
#include "calc/results.h"
#include "input/record.h"
#include "platform/cp437.h"

namespace {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Kind { integer, real, word, comment, count, series };

// One input field of the record, by its system name.
struct Field {
    const char* name;
    Kind kind;
    int16_t* integer = nullptr;  // integer, count; the count of a series
    float* real = nullptr;       // real; the array of a series
    char* text = nullptr;
    std::size_t capacity = 0;    // text bytes including the NUL
};

std::vector<Field> fields(InputRecord& r) {
    auto integer = [](const char* n, int16_t& v) { return Field{n, Kind::integer, &v}; };
    auto real = [](const char* n, float& v) { return Field{n, Kind::real, nullptr, &v}; };
    auto word = [](const char* n, auto& t) { return Field{n, Kind::word, nullptr, nullptr, t, sizeof t}; };
    auto count = [](const char* n, int16_t& v) { return Field{n, Kind::count, &v}; };
    auto series = [](const char* n, int16_t& c, float* a) { return Field{n, Kind::series, &c, a}; };
    return {
        integer("DKGEW", r.DKGEW), real("DREHMS", r.DREHMS), real("MY", r.MY),
        word("WEMAT", r.WEMAT), real("DWELLE", r.DWELLE), real("WPZUL", r.WPZUL), real("WELMODUL", r.WELMODUL),
        word("KLMAT", r.KLMAT), real("BKHOEHE", r.BKHOEHE), real("KLWINKEL", r.KLWINKEL), real("KPZUL", r.KPZUL),
        real("KEMODUL", r.KEMODUL),
        real("L1", r.L1), real("L2", r.L2), real("B", r.B), real("H", r.H), word("KLM25", r.KLM25),
        real("KL25ZUL", r.KL25ZUL),
        count("ZAHLM", r.ZAHLM), series("MOM", r.ZAHLM, r.MOM),
        count("ZAHL1", r.ZAHL1), series("KL1", r.ZAHL1, r.KL1),
        count("ZAHL2", r.ZAHL2), series("KL2", r.ZAHL2, r.KL2),
        count("ZAHL3", r.ZAHL3), series("KL3", r.ZAHL3, r.KL3),
        count("ZAHL4", r.ZAHL4), series("KL4", r.ZAHL4, r.KL4),
        count("ZAHL5", r.ZAHL5), series("KL5", r.ZAHL5, r.KL5),
        Field{"KOMMENTAR", Kind::comment, nullptr, nullptr, r.KOMMENTAR, sizeof r.KOMMENTAR},
    };
}

// ---- reading NAME=VALUE

int parse_int(std::string_view name, std::string_view v, int low, int high) {
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n < low || n > high)
        throw UsageError(std::string(name) + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + std::string(v) + "'");
    return n;
}

float parse_float(std::string_view name, std::string_view v) {
    std::string_view digits = v;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    float f = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), f);
    // Too large or too small for a float: read it as the forms do, where a
    // value below the smallest float is finite and stored as 0 (or nearly).
    if (ec == std::errc::result_out_of_range) f = std::strtof(std::string(digits).c_str(), nullptr);
    if (digits.empty() || (ec != std::errc() && ec != std::errc::result_out_of_range) ||
        end != digits.data() + digits.size() || !std::isfinite(f))
        throw UsageError(std::string(name) + " takes a finite number, not '" + std::string(v) + "'");
    return f;
}

bool comment_char(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view(".,-+*/ \x84\x94\x81\x8E\x99\x9A\xE1").find(static_cast<char>(c)) != std::string_view::npos;
}

void set_text(const Field& f, std::string_view utf8) {
    std::string text;
    try {
        text = platform::to_cp437(utf8);
    } catch (const std::invalid_argument&) {
        throw UsageError(std::string(f.name) + ": a character that code page 437 lacks");
    }
    if (text.size() + 1 > f.capacity)
        throw UsageError(std::string(f.name) + " holds at most " + std::to_string(f.capacity - 1) + " characters");
    for (unsigned char c : text) {
        const bool ok = f.kind == Kind::comment ? comment_char(c) : c > 0x20 && c != 0x7F && c != 0xFF;
        if (!ok)
            throw UsageError(std::string(f.name) + (f.kind == Kind::comment
                                                        ? " takes letters, digits, blanks and . , - + * / only"
                                                        : " is one word without blanks"));
    }
    std::copy(text.begin(), text.end(), f.text);
    f.text[text.size()] = '\0';
}

void set_series(const Field& f, std::string_view list) {
    float values[kSeriesMax] = {};
    int n = 0;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (n == kSeriesMax) throw UsageError(std::string(f.name) + " takes at most 10 values");
        values[n++] = parse_float(f.name, list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
        if (list.empty()) throw UsageError(std::string(f.name) + ": a value is missing after the last comma");
    }
    for (int i = 0; i < n; ++i) f.real[i + 1] = values[i];  // element 0 stays 0
    *f.integer = static_cast<int16_t>(n);
}

void assign(InputRecord& r, std::string_view arg) {
    const std::size_t eq = arg.find('=');
    const std::string_view name = arg.substr(0, eq), value = arg.substr(eq + 1);
    for (const Field& f : fields(r)) {
        if (name != f.name) continue;
        switch (f.kind) {
        case Kind::integer: *f.integer = static_cast<int16_t>(parse_int(name, value, -32768, 32767)); break;
        case Kind::count: *f.integer = static_cast<int16_t>(parse_int(name, value, -32768, kSeriesMax)); break;
        case Kind::real: *f.real = parse_float(name, value); break;
        case Kind::word:
        case Kind::comment: set_text(f, value); break;
        case Kind::series: set_series(f, value); break;
        }
        return;
    }
    throw UsageError("no input field named '" + std::string(name) + "'");
}

// ---- writing

std::string number(float v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

std::string number(double v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

std::string json_string(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned char>(c));
            out += esc;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

struct Value {
    std::string name;
    std::string json;      // the value as JSON
    std::string readable;  // the value for a reader
};

std::vector<Value> input_values(InputRecord& r) {
    std::vector<Value> values;
    for (const Field& f : fields(r)) {
        switch (f.kind) {
        case Kind::integer:
        case Kind::count: {
            const std::string n = std::to_string(*f.integer);
            values.push_back({f.name, n, n});
            break;
        }
        case Kind::real: values.push_back({f.name, number(*f.real), number(*f.real)}); break;
        case Kind::word:
        case Kind::comment: {
            const std::string text = platform::from_cp437(f.text);
            values.push_back({f.name, json_string(text), "\"" + text + "\""});
            break;
        }
        case Kind::series: {
            std::string list;
            for (int i = 1; i <= *f.integer; ++i) list += (i > 1 ? ", " : "") + number(f.real[i]);
            values.push_back({f.name, "[" + list + "]", list});
            break;
        }
        }
    }
    return values;
}

std::vector<Value> result_values(const ResultRecord& r, bool clamp1, bool clamps2to5) {
    std::vector<Value> values;
    auto add = [&](const char* name, auto v) { values.push_back({name, number(v), number(v)}); };
    if (clamp1) {
        add("FSCHRAUB", r.FSCHRAUB);
        add("FKLEMM", r.FKLEMM);
        add("FST", r.FST);
        add("A", r.A);
        add("PRES1", r.PRES1);
        add("FREIB", r.FREIB);
        add("DREHM1", r.DREHM1);
    }
    if (clamps2to5) {
        add("DREHM2", r.DREHM2);
        add("PRES2", r.PRES2);
        add("DREHM3", r.DREHM3);
        add("PRES3", r.PRES3);
        add("DREHM4", r.DREHM4);
        add("PRES4", r.PRES4);
        add("DREHM5", r.DREHM5);
        add("PRES5", r.PRES5);
    }
    return values;
}

std::string json_object(const std::vector<Value>& values) {
    std::string out = "{";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? ", " : "") + json_string(values[i].name) + ": " + values[i].json;
    return out + "}";
}

void print_json(const std::vector<Value>& in, const std::vector<Value>& res, const std::vector<CalcError>& errors) {
    std::string out = "{\"input\": " + json_object(in) + ",\n \"result\": " + json_object(res) + ",\n \"errors\": [";
    for (std::size_t i = 0; i < errors.size(); ++i)
        out += (i ? ", " : "") + std::string("{\"field\": ") + json_string(errors[i].field) +
               ", \"text\": " + json_string(errors[i].text) + "}";
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
}

void print_readable(const std::vector<Value>& in, const std::vector<Value>& res,
                    const std::vector<CalcError>& errors) {
    auto section = [](const char* title, const std::vector<Value>& values) {
        std::printf("%s\n", title);
        for (const Value& v : values) {
            if (v.readable.empty())
                std::printf("  %s\n", v.name.c_str());  // an empty series
            else
                std::printf("  %-10s %s\n", v.name.c_str(), v.readable.c_str());
        }
    };
    section("input:", in);
    section("result:", res);
    if (!errors.empty()) std::printf("errors:\n");
    for (const CalcError& e : errors) std::printf("  %-10s %s\n", e.field.c_str(), e.text.c_str());
}

}  // namespace

int run_calc_command(const std::vector<std::string>& args) {
    InputRecord in{};
    bool json = false;
    try {
        std::vector<std::string_view> assignments;
        std::string file;
        for (const std::string& a : args) {
            if (a == "--json") json = true;
            else if (a.find('=') != std::string::npos && a.rfind("--", 0) != 0) assignments.push_back(a);
            else if (a.rfind("-", 0) == 0) throw UsageError("unknown option '" + a + "'");
            else if (!file.empty()) throw UsageError("only one data file, not '" + a + "' as well");
            else file = a;
        }
        if (!file.empty())
            throw UsageError("reading data files is not built yet ('" + file + "'); give the inputs as NAME=VALUE");
        for (std::string_view a : assignments) assign(in, a);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "klemm calc: %s\n", e.what());
        return 2;
    }

    ResultRecord res{};
    CalcReport report = calculate_clamp1(in, res);
    const bool clamp1 = report.outcome == CalcOutcome::done || report.outcome == CalcOutcome::needs_entry;
    bool all = false;
    if (report.outcome == CalcOutcome::done) {
        report = calculate_clamps2to5(in, res);
        all = report.outcome == CalcOutcome::done;
    }
    const std::vector<Value> inputs = input_values(in);
    const std::vector<Value> results = result_values(res, clamp1, all);
    if (json) print_json(inputs, results, report.errors);
    else print_readable(inputs, results, report.errors);
    std::fflush(stdout);
    return all ? 0 : 3;
}
