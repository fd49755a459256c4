#include "frame/calc_csv.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

#include "frame/calc_output.h"
#include "platform/cp437.h"

namespace {

// Clamp 1's results, then those of clamps 2 to 5, as in the JSON.
struct ResultColumn {
    const char* name;
    bool clamp1;
    bool single;  // a float of the record, else a double
    float ResultRecord::*f;
    double ResultRecord::*d;
};
constexpr ResultColumn kResults[] = {
    {"FSCHRAUB", true, true, &ResultRecord::FSCHRAUB, nullptr},
    {"FKLEMM", true, true, &ResultRecord::FKLEMM, nullptr},
    {"FST", true, true, &ResultRecord::FST, nullptr},
    {"A", true, true, &ResultRecord::A, nullptr},
    {"PRES1", true, false, nullptr, &ResultRecord::PRES1},
    {"FREIB", true, true, &ResultRecord::FREIB, nullptr},
    {"DREHM1", true, false, nullptr, &ResultRecord::DREHM1},
    {"DREHM2", false, false, nullptr, &ResultRecord::DREHM2},
    {"PRES2", false, false, nullptr, &ResultRecord::PRES2},
    {"DREHM3", false, false, nullptr, &ResultRecord::DREHM3},
    {"PRES3", false, false, nullptr, &ResultRecord::PRES3},
    {"DREHM4", false, false, nullptr, &ResultRecord::DREHM4},
    {"PRES4", false, false, nullptr, &ResultRecord::PRES4},
    {"DREHM5", false, false, nullptr, &ResultRecord::DREHM5},
    {"PRES5", false, false, nullptr, &ResultRecord::PRES5},
};

template <typename T> void number(std::string& out, T v) {
    char text[32];
    out.append(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// A field quoted when it holds a comma, a quote or a line break, its quotes doubled.
void text(std::string& out, std::string_view v) {
    if (v.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += v;
        return;
    }
    out += '"';
    for (char c : v) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void joined(std::string& out, const std::vector<CalcError>& entries) {
    std::string all;
    for (const CalcError& e : entries) all.append(all.empty() ? "" : "; ").append(e.text);
    text(out, all);
}

void inputs(std::string& out, const InputRecord& r) {
    for (const InputField* f : output_fields()) {
        switch (f->kind) {
        case FieldKind::integer:
        case FieldKind::count: number(out, f->integer(r)); break;
        case FieldKind::real: number(out, f->real(r)); break;
        case FieldKind::word:
        case FieldKind::comment:
            text(out, platform::from_cp437(std::string_view(f->text(r), strnlen(f->text(r), f->capacity))));
            break;
        case FieldKind::series:
            for (int i = 1; i <= kSeriesMax; ++i) {
                if (i <= f->integer(r)) number(out, f->series(r)[i]);
                if (i < kSeriesMax) out += ',';
            }
            break;
        }
        out += ',';
    }
}

}  // namespace

std::string csv_header() {
    std::string out = "file";
    for (const InputField* f : output_fields()) {
        if (f->kind != FieldKind::series) out.append(",").append(f->name);
        else
            for (int i = 1; i <= kSeriesMax; ++i) out.append(",").append(f->name).append(std::to_string(i));
    }
    for (const ResultColumn& c : kResults) out.append(",").append(c.name);
    return out + ",status,errors,warnings\r\n";
}

void csv_row(std::string& out, const CalcCase& c, const std::string* file) {
    if (file) text(out, *file);
    out += ',';
    const bool readable = c.unreadable.empty();
    if (readable) inputs(out, c.input);
    else
        for (const InputField* f : output_fields()) out.append(f->kind == FieldKind::series ? kSeriesMax : 1, ',');
    for (const ResultColumn& col : kResults) {
        if (readable && (col.clamp1 ? c.computed.clamp1 : c.computed.clamps2to5)) {
            if (col.single) number(out, c.result.*col.f);
            else number(out, c.result.*col.d);
        }
        out += ',';
    }
    out.append(case_status(c)).append(",");
    if (readable) joined(out, c.errors);
    else text(out, c.unreadable);
    out += ',';
    joined(out, c.warnings);
    out += "\r\n";
}
