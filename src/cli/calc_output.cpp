#include "cli/calc_output.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "record/input_fields.h"
#include "platform/cp437.h"

namespace {

using nlohmann::ordered_json;

std::string shortest(double v) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// A float as the double of its own shortest decimal, so that the document
// prints 0.15 for the float 0.15 and not the double nearest to that float.
double as_printed(float v) {
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, v).ptr = '\0';
    return std::strtod(text, nullptr);
}

// The inputs in the record's order, as `klemm calc` has always listed them;
// the field table runs in file order, which puts B, KLM25 and KL25ZUL before L2.
constexpr std::string_view kOutputOrder[] = {
    "DKGEW", "DREHMS", "MY",    "WEMAT", "DWELLE", "WPZUL", "WELMODUL", "KLMAT", "BKHOEHE", "KLWINKEL", "KPZUL",
    "KEMODUL", "L1", "L2",     "B",     "H",      "KLM25", "KL25ZUL",  "ZAHLM", "MOM",     "ZAHL1",    "KL1",
    "ZAHL2", "KL2",   "ZAHL3", "KL3",   "ZAHL4",  "KL4",   "ZAHL5",    "KL5",   "KOMMENTAR",
};

ordered_json inputs(const InputRecord& r) {
    ordered_json out = ordered_json::object();
    for (std::string_view name : kOutputOrder) {
        const InputField& f = input_field(name);
        switch (f.kind) {
        case FieldKind::integer:
        case FieldKind::count: out[f.name] = f.integer(r); break;
        case FieldKind::real: out[f.name] = as_printed(f.real(r)); break;
        case FieldKind::word:
        case FieldKind::comment:
            out[f.name] = platform::from_cp437(std::string_view(f.text(r), strnlen(f.text(r), f.capacity)));
            break;
        case FieldKind::series: {
            ordered_json values = ordered_json::array();
            for (int i = 1; i <= f.integer(r); ++i) values.push_back(as_printed(f.series(r)[i]));
            out[f.name] = values;
            break;
        }
        }
    }
    return out;
}

ordered_json results(const ResultRecord& r, Computed computed) {
    ordered_json out = ordered_json::object();
    if (computed.clamp1) {
        out["FSCHRAUB"] = as_printed(r.FSCHRAUB);
        out["FKLEMM"] = as_printed(r.FKLEMM);
        out["FST"] = as_printed(r.FST);
        out["A"] = as_printed(r.A);
        out["PRES1"] = r.PRES1;
        out["FREIB"] = as_printed(r.FREIB);
        out["DREHM1"] = r.DREHM1;
    }
    if (computed.clamps2to5) {
        out["DREHM2"] = r.DREHM2;
        out["PRES2"] = r.PRES2;
        out["DREHM3"] = r.DREHM3;
        out["PRES3"] = r.PRES3;
        out["DREHM4"] = r.DREHM4;
        out["PRES4"] = r.PRES4;
        out["DREHM5"] = r.DREHM5;
        out["PRES5"] = r.PRES5;
    }
    return out;
}

// A value on one line, with ", " and ": " between the parts.
std::string inline_json(const ordered_json& v) {
    if (v.is_object()) {
        std::string out = "{";
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it != v.begin()) out += ", ";
            out += ordered_json(it.key()).dump();
            out += ": ";
            out += inline_json(it.value());
        }
        return out + "}";
    }
    if (v.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            out += inline_json(v[i]);
        }
        return out + "]";
    }
    if (v.is_number_float()) return shortest(v.get<double>());
    return v.dump();
}

// A value for a reader: texts in quotes as they are, series as a list.
std::string readable(const ordered_json& v) {
    if (v.is_string()) return std::string(1, '"').append(v.get<std::string>()).append(1, '"');
    if (v.is_array()) {
        std::string out;
        for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + readable(v[i]);
        return out;
    }
    return inline_json(v);
}

}  // namespace

ordered_json calc_document(const InputRecord& in, const ResultRecord& res, Computed computed,
                           const std::vector<CalcError>& errors) {
    ordered_json document;
    document["input"] = inputs(in);
    document["result"] = results(res, computed);
    document["errors"] = ordered_json::array();
    for (const CalcError& e : errors) document["errors"].push_back({{"field", e.field}, {"text", e.text}});
    return document;
}

std::string json_text(const ordered_json& document) {
    std::string out;
    for (const auto& [name, part] : document.items())
        out += (out.empty() ? "{" : ",\n ") + ordered_json(name).dump() + ": " + inline_json(part);
    return out + "}\n";
}

std::string readable_text(const ordered_json& document) {
    std::string out;
    auto line = [&](const std::string& name, const std::string& value) {
        char head[64];
        std::snprintf(head, sizeof head, "  %-10s ", name.c_str());
        out += value.empty() ? "  " + name + "\n" : head + value + "\n";  // an empty series: the name alone
    };
    for (const char* part : {"input", "result"}) {
        out += std::string(part) + ":\n";
        for (const auto& [name, value] : document[part].items()) line(name, readable(value));
    }
    for (const char* list : {"errors", "warnings"}) {
        if (!document.contains(list) || document[list].empty()) continue;
        out += std::string(list) + ":\n";
        for (const auto& e : document[list]) line(e["field"].get<std::string>(), e["text"].get<std::string>());
    }
    return out;
}
