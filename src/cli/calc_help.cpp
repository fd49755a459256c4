#include "cli/calc_help.h"

#include "cli/calc_command.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

#include "platform/utf8.h"
#include "record/input_fields.h"

namespace {

const char* kind_name(FieldKind kind) {
    switch (kind) {
    case FieldKind::integer: return "integer";
    case FieldKind::real: return "number";
    case FieldKind::word: return "word";
    case FieldKind::comment: return "text";
    case FieldKind::count: return "count";
    case FieldKind::series: return "series";
    }
    return "";
}

// The values a field takes as NAME=VALUE; count names the series' count.
std::string allowed(const InputField& f, std::string_view count) {
    const std::string characters = std::to_string(f.capacity - 1) + " characters";
    switch (f.kind) {
    case FieldKind::integer:
        return std::to_string(std::numeric_limits<int16_t>::min()) + " to " +
               std::to_string(std::numeric_limits<int16_t>::max());
    case FieldKind::real: return "any finite number";
    case FieldKind::word: return "one word of at most " + characters;
    case FieldKind::comment: return "at most " + characters + ": letters, äöüÄÖÜß, digits, blank . , - + * /";
    case FieldKind::count: return "0 to " + std::to_string(kSeriesMax);
    case FieldKind::series:
        return "at most " + std::to_string(kSeriesMax) + " values, as " + f.name + "=10,20; sets " + std::string(count);
    }
    return "";
}

// Pads UTF-8 text to a width in characters (N/mm² is five).
std::string padded(std::string_view text, std::size_t width) {
    const std::size_t characters = platform::utf8_length(text);
    std::string out(text);
    if (characters < width) out.append(width - characters, ' ');
    return out;
}

}  // namespace

std::string calc_help() {
    std::string out = std::string("usage: ") + kCalcUsage + "\n" +
        "Starts from the zeroed input record, loads FILE.klm if given, sets each named\n"
        "field, calculates, and prints inputs, results and what stopped the calculation\n"
        "(one JSON object with --json).\n"
        "Exit status: 0 all computed; 3 stopped, refused or data entry needed; 1 the\n"
        "file cannot be read or is malformed, or the output cannot be written; 2 usage.\n"
        "\n"
        "Sizing: --need T (Nm) and --safety S (default 1) add, for each clamp, the slip\n"
        "safety at DREHMS, the tightening torque that transmits S · T with the pressure\n"
        "at it, and the largest tightening torque and torque before the pressure reaches\n"
        "the permissible one (WPZUL and KPZUL for clamp 1, WPZUL and KL25ZUL for 2 to 5).\n"
        "\n"
        "Input fields:\n";
    out += "  " + padded("NAME", 10) + " " + padded("KIND", 8) + " " + padded("UNIT", 8) + " VALUES\n";
    std::string_view count;
    for (const InputField& f : input_fields()) {
        if (f.kind == FieldKind::count) count = f.name;
        out += "  " + padded(f.name, 10) + " " + padded(kind_name(f.kind), 8) + " " + padded(f.unit, 8) + " " +
               allowed(f, count) + "\n";
    }
    return out;
}
