// The results: the five clamps with their verdicts, and clamp 1's forces as
// its screen lists them, every number in the screens' own conversion.
#include <algorithm>
#include <string>

#include "calc/result_texts.h"
#include "report/sections.h"
#include "screen/colours.h"
#include "screen/text_field.h"

namespace report {

namespace {

constexpr double kRow = 15;

struct ClampRow {
    int colour;
    const char* name;
    double pressure;
    const char* torque_text;
    const char* pressure_text;
    bool computed;
};

void swatch(PageWriter& out, double x, double baseline, int colour) {
    out.add(Rect{x, baseline - 7.5, 9, 9, screen_colour(colour), kBlack, 0.4});
}

void clamp_table(PageWriter& out, const ReportData& d, const ResultTexts& t) {
    const ClampRow rows[] = {
        {GELB, "Klemmung 1", d.result.PRES1, t.DDREHM1, t.PPRES1, d.clamp1},
        {HROT, "Klemmung 2", d.result.PRES2, t.DDREHM2, t.PPRES2, d.clamps2to5},
        {HBLAU, "Klemmung 3", d.result.PRES3, t.DDREHM3, t.PPRES3, d.clamps2to5},
        {HCYAN, "Klemmung 4", d.result.PRES4, t.DDREHM4, t.PPRES4, d.clamps2to5},
        {HMAGENTA, "Klemmung 5", d.result.PRES5, t.DDREHM5, t.PPRES5, d.clamps2to5},
    };
    const double permissible = std::min(d.input.WPZUL, d.input.KPZUL);
    const std::string permissible_text = fitted_number("%4.2f", permissible, 19);
    double y = out.y();
    out.add(Rect{kLeft, y, kRight - kLeft, 26, kShade, std::nullopt});
    const double x_torque = kLeft + 205, x_pressure = kLeft + 300, x_allowed = kLeft + 390, x_verdict = kLeft + 405;
    out.add(text(kLeft + 4, y + 11, "Klemmung", 8, Align::left, true));
    out.add(text(x_torque, y + 11, "ber. Drehmoment", 8, Align::right, true));
    out.add(text(x_torque, y + 21, "Nm", 8, Align::right, false, kGrey));
    out.add(text(x_pressure, y + 11, "Flächenpressung", 8, Align::right, true));
    out.add(text(x_pressure, y + 21, "N/mm²", 8, Align::right, false, kGrey));
    out.add(text(x_allowed, y + 11, "zulässig", 8, Align::right, true));
    out.add(text(x_allowed, y + 21, "N/mm²", 8, Align::right, false, kGrey));
    out.add(text(x_verdict, y + 11, "Bewertung *)", 8, Align::left, true));
    y += 26 + 11;
    for (const ClampRow& r : rows) {
        swatch(out, kLeft + 4, y, r.colour);
        out.add(text(kLeft + 20, y, r.name));
        if (r.computed) {
            out.add(text(x_torque, y, tidy(r.torque_text), 9, Align::right));
            out.add(text(x_pressure, y, tidy(r.pressure_text), 9, Align::right));
            out.add(text(x_allowed, y, tidy(permissible_text), 9, Align::right));
            const bool bad = pressure_too_high(d.input, r.pressure);
            out.add(text(x_verdict, y, bad ? "zu groß" : "zulässig", 9, Align::left, true, bad ? kBad : kGood));
        } else {
            out.add(text(x_torque, y, "–", 9, Align::right, false, kGrey));
            out.add(text(x_pressure, y, "–", 9, Align::right, false, kGrey));
            out.add(text(x_verdict, y, "nicht berechnet", 9, Align::left, false, kGrey));
        }
        out.add(Line{kLeft, y + 4, kRight, y + 4, 0.3, kLightGrey});
        y += kRow;
    }
    const std::string note = "*) wie das Zeichen „*>“ der Gegenüberstellung: zu groß, sobald die Flächenpressung "
                             "die zulässige Flächenpressung der Welle (" +
                             tidy(fitted_number("%4.2f", d.input.WPZUL, 19)) + " N/mm²) oder der Klemmbacken (" +
                             tidy(fitted_number("%4.2f", d.input.KPZUL, 19)) + " N/mm²) erreicht.";
    Text n = text(kLeft, y + 2, note, 7.5, Align::left, false, kGrey);
    n.wrap = kRight - kLeft;
    out.add(n);
    out.advance(y + 2 + wrapped_height(note, 7.5, kRight - kLeft) - out.y());
}

struct ForceLine {
    const char* label;  // the screen's, without its blanks of alignment
    const char* unit;
    const char* value;
    int colour;
};

void clamp1_forces(PageWriter& out, const ReportData& d, const ResultTexts& t) {
    const ForceLine lines[] = {
        {"Fv Schraube", "kN", t.FFSCHRAUB, GELB},     {"Klemmkräfte FN1/2", "kN", t.FFKLEMM, HROT},
        {"Stützkraft FN3", "kN", t.FFST, HCYAN},      {"Flächenpressung", "N/mm²", t.PPRES1, WEIS},
        {"Reibkraft", "kN", t.FFREIB, HBLAU},         {"ber. Drehmoment", "Nm", t.DDREHM1, HMAGENTA},
    };
    out.need(22 + kRow * 6 + 20);
    out.advance(10);
    out.add(text(kLeft, out.y() + 10, "Ergebnisdaten Klemmung 1", 10, Align::left, true));
    double y = out.y() + 28;
    for (const ForceLine& l : lines) {
        swatch(out, kLeft + 4, y, l.colour);
        out.add(text(kLeft + 20, y, l.label));
        out.add(text(kLeft + 205, y, tidy(l.value), 9, Align::right));
        out.add(text(kLeft + 211, y, l.unit, 9, Align::left, false, kGrey));
        y += kRow;
    }
    // The clamp 1 screen's warning panel, under the same condition.
    if (pressure_too_high(d.input, d.result.PRES1)) {
        const double top = out.y() + 18;
        out.add(Rect{kLeft + 270, top, kRight - kLeft - 270, 36, Rgb{253, 236, 236}, kBad, 1});
        out.add(text(kLeft + 280, top + 15, "Flächenpressung zu groß", 10, Align::left, true, kBad));
        out.add(text(kLeft + 280, top + 29, "Teile härten !!!", 9, Align::left, false, kBad));
    }
    out.advance(y - 8 - out.y());
}

}  // namespace

void results_section(PageWriter& out, const ReportData& d) {
    if (!d.clamp1) return;
    section_heading(out, "Ergebnisse", 26 + 11 + kRow * 5 + 20);
    const ResultTexts t = format_result_texts(d.result);
    clamp_table(out, d, t);
    clamp1_forces(out, d, t);
}

}  // namespace report
