#include "calc/warnings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "input/forms.h"
#include "input/plausibility.h"
#include "record/input_fields.h"

namespace {

// The shortest digits that read back, written out in full in the range an
// engineer types (1000000, not 1e+06).
std::string shortest(float v) {
    char text[64];
    const float size = std::fabs(v);
    const bool plain = size == 0 || (size >= 1e-4f && size < 1e9f);
    const auto end = plain ? std::to_chars(text, text + sizeof text, v, std::chars_format::fixed).ptr
                           : std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

std::string label(std::string_view field) {
    // The shaft and jaw forms give their moduli the same label.
    if (field == "WELMODUL") return "Elastizitätsmodul der Welle";
    if (field == "KEMODUL") return "Elastizitätsmodul der Klemmbacken";
    const FormPlace* place = form_place(field);
    return place ? place->label : std::string(field);
}

// "Wellendurchmesser D 40 mm": the field as its form names it, its value and unit.
std::string value_of(std::string_view field, float value) {
    std::string out = label(field) + " " + shortest(value);
    const std::string_view unit = input_field(field).unit;
    if (unit == "degrees") out += " Grad";  // as the forms and screens write it
    else if (!unit.empty()) out.append(" ").append(unit);
    return out;
}

// The rule of the screens' "*>" and "Flächenpressung zu groß": a pressure
// that reaches the permissible pressure of the shaft or of the jaws, for
// every clamp alike. The lower of the two it reaches is named.
void pressure_verdict(const InputRecord& in, int clamp, double pressure, std::vector<CalcError>& out) {
    const bool shaft = in.WPZUL <= pressure, jaws = in.KPZUL <= pressure;
    if (!shaft && !jaws) return;
    float limit;
    const char* whose;
    if (shaft && jaws && in.WPZUL == in.KPZUL) limit = in.WPZUL, whose = "Welle und Klemmbacken";
    else if (shaft && (!jaws || in.WPZUL < in.KPZUL)) limit = in.WPZUL, whose = "Welle";
    else limit = in.KPZUL, whose = "Klemmbacken";
    char text[160];
    std::snprintf(text, sizeof text, "Flächenpressung zu groß: Klemmung %d mit %.3f N/mm², zulässig %s N/mm² (%s)",
                  clamp, pressure, shortest(limit).c_str(), whose);
    out.push_back({"PRES" + std::to_string(clamp), text});
}

// The form's own messages, without the blanks that centre them on screen.
std::string trimmed(std::string_view message) {
    const std::size_t first = message.find_first_not_of(' ');
    return std::string(message.substr(first, message.find_last_not_of(' ') - first + 1));
}

// Tightening torques of metric screws of strength class 12.9 at a friction
// coefficient of 0.12, the highest of the usual tables: more than this
// exceeds every value those tables give.
struct TableTorque {
    int16_t size;
    float torque;  // Nm
};
constexpr TableTorque kTableTorques[] = {{5, 10.0f},   {6, 17.4f},   {8, 42.2f},   {10, 83.0f},
                                         {12, 144.0f}, {16, 354.0f}, {20, 692.0f}, {24, 1190.0f}};

// What the data-entry help page says not to do.
void unsuitable(const InputRecord& in, std::vector<CalcError>& out) {
    for (const TableTorque& row : kTableTorques)
        if (row.size == in.DKGEW && in.DREHMS > row.torque)
            out.push_back({"DREHMS", value_of("DREHMS", in.DREHMS) + ": über dem Tabellenwert " +
                                         shortest(row.torque) + " Nm für M" + std::to_string(row.size) +
                                         " (Festigkeitsklasse 12.9, µ 0.12)"});
    if (in.KLWINKEL < 25)
        out.push_back({"KLWINKEL", value_of("KLWINKEL", in.KLWINKEL) +
                                       ": unter 25 Grad nicht sinnvoll, die erzielbare Klemmkraft kann die "
                                       "Klemmflächen beschädigen"});
}

void without_sense(const InputRecord& in, std::vector<CalcError>& out) {
    if (!(in.MY > 0 && in.MY < 1))
        out.push_back({"MY", value_of("MY", in.MY) + ": ohne physikalischen Sinn, sie liegt zwischen 0 und 1"});
    if (in.KLWINKEL > 90)
        out.push_back({"KLWINKEL", value_of("KLWINKEL", in.KLWINKEL) +
                                       ": ohne physikalischen Sinn, über 90 Grad wird die Stützkraft negativ"});
    const std::pair<std::string_view, float> positive[] = {
        {"DREHMS", in.DREHMS}, {"DWELLE", in.DWELLE},     {"WELMODUL", in.WELMODUL}, {"BKHOEHE", in.BKHOEHE},
        {"KEMODUL", in.KEMODUL}, {"L1", in.L1},           {"B", in.B},               {"L2", in.L2},
        {"H", in.H},
    };
    for (const auto& [field, value] : positive)
        if (!(value > 0))
            out.push_back({std::string(field), value_of(field, value) + ": ohne physikalischen Sinn, muss größer als 0 sein"});
}

}  // namespace

std::vector<CalcError> calc_warnings(const InputRecord& in, const ResultRecord& res, Computed computed) {
    std::vector<CalcError> out;
    if (computed.clamp1) pressure_verdict(in, 1, res.PRES1, out);
    if (computed.clamps2to5) {
        const double pressures[] = {res.PRES2, res.PRES3, res.PRES4, res.PRES5};
        for (int k = 2; k <= 5; ++k) pressure_verdict(in, k, pressures[k - 2], out);
    }
    const char* const rule_fields[] = {"L1", "L2", "B", "H", "B"};
    for (int number = 1; number <= 5; ++number)
        if (rule_broken(number, in))
            out.push_back({rule_fields[number - 1], trimmed(kPlausibilityRules[number - 1].message)});
    unsuitable(in, out);
    without_sense(in, out);
    return out;
}

std::vector<CalcError> calc_warnings(const InputRecord& in, const ResultRecord& res, CalcOutcome outcome) {
    return calc_warnings(in, res,
                         Computed{outcome == CalcOutcome::done || outcome == CalcOutcome::needs_entry,
                                  outcome == CalcOutcome::done});
}
