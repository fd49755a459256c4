// "Auslegung": the design answers beside the rating, a sentence per clamp.
// With a required torque, the tightening torque each clamp needs for it;
// always, the largest tightening torque the pressure of its materials allows.
#include <string>

#include "calc/decimal_comma.h"
#include "calc/sizing_text.h"
#include "report/sections.h"
#include "screen/colours.h"

namespace report {

namespace {

constexpr double kTextX = kLeft + 90;
constexpr double kWidth = kRight - kTextX;
constexpr int kColours[kSizedClamps] = {GELB, HROT, HBLAU, HCYAN, HMAGENTA};

std::string introduction(const Sizing& s) {
    const std::string materials =
        " Zulässig ist hier die Flächenpressung der Werkstoffe: für Klemmung 1 die kleinere von WPZUL und KPZUL, "
        "für die Klemmungen 2 bis 5 die kleinere von WPZUL und KL25ZUL.";
    if (!s.request.need)
        return "Ohne gefordertes Drehmoment (klemm report --need T): je Klemmung das größte Anzugsmoment, das die "
               "zulässige Flächenpressung erlaubt, und das Drehmoment, das sie dann überträgt." +
               materials;
    const double T = *s.request.need, S = s.request.safety;
    return "Gefordertes Drehmoment T = " + decimal_comma_exact(T) +
           " Nm, Rutschsicherheit S = " + decimal_comma_exact(S) +
           ": jede Klemmung soll S · T = " + decimal_comma(S * T) +
           " Nm übertragen; S ist das übertragene Drehmoment durch T." + materials;
}

// A number stays on the line of its unit, and N/mm² in one piece.
std::string unbroken(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 3, " Nm") == 0 || s.compare(i, 5, " N/mm") == 0) {
            out += "\u00A0";
            continue;
        }
        out += s[i];
        if (s.compare(i, 3, "N/m") == 0) out += "\u2060";
    }
    return out;
}

void paragraph(PageWriter& out, double x, const std::string& s, double width, Rgb colour = kBlack) {
    const double h = wrapped_height(s, 9, width);
    Text t = text(x, out.y() + 9, s, 9, Align::left, false, colour);
    t.wrap = width;
    out.add(t);
    out.advance(h + 4);
}

}  // namespace

void sizing_section(PageWriter& out, const ReportData& d) {
    if (!d.sizing) {
        section_heading(out, "Auslegung", 20);
        paragraph(out, kLeft + 4, "Keine Auslegung: die Berechnung ist nicht vollständig.", kRight - kLeft - 4, kGrey);
        return;
    }
    const Sizing& s = *d.sizing;
    const std::string intro = unbroken(introduction(s));
    section_heading(out, "Auslegung", wrapped_height(intro, 9, kRight - kLeft - 4) + 20);
    paragraph(out, kLeft + 4, intro, kRight - kLeft - 4, kGrey);
    out.advance(2);
    for (int k = 1; k <= kSizedClamps; ++k) {
        const std::string sentence = sizing_sentence(s, k);
        const double h = wrapped_height(sentence, 9, kWidth);
        out.need(h + 4);
        const double baseline = out.y() + 9;
        out.add(Rect{kLeft + 4, baseline - 7.5, 9, 9, screen_colour(kColours[k - 1]), kBlack, 0.4});
        out.add(text(kLeft + 18, baseline, "Klemmung " + std::to_string(k) + ":", 9, Align::left, true));
        paragraph(out, kTextX, unbroken(sentence), kWidth);
    }
}

}  // namespace report
