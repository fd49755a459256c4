// The warnings of the calculation and the plausibility messages of data
// entry, each with the field it is about.
#include <algorithm>
#include <string>
#include <vector>

#include "report/sections.h"

namespace report {

namespace {

constexpr double kTextX = kLeft + 70;
constexpr double kWidth = kRight - kTextX;

void entries(PageWriter& out, const std::vector<CalcError>& list) {
    for (const CalcError& e : list) {
        const double h = wrapped_height(e.text, 9, kWidth) + 3;
        out.need(h);
        Text name = text(kLeft + 4, out.y() + 9, e.field, 8.5, Align::left, true);
        name.font = Font::mono;
        out.add(name);
        Text t = text(kTextX, out.y() + 9, e.text);
        t.wrap = kWidth;
        out.add(t);
        out.advance(h);
    }
}

}  // namespace

void warnings_section(PageWriter& out, const ReportData& d) {
    // The calculation's warnings may hold the plausibility rules as well.
    std::vector<CalcError> plausibility;
    for (const CalcError& p : d.plausibility)
        if (std::none_of(d.warnings.begin(), d.warnings.end(), [&](const CalcError& w) { return w.text == p.text; }))
            plausibility.push_back(p);
    section_heading(out, "Hinweise", 40);
    if (d.warnings.empty() && plausibility.empty()) {
        out.add(text(kLeft + 4, out.y() + 9, "Keine Warnungen und keine Plausibilitätsmeldungen."));
        out.advance(14);
        return;
    }
    entries(out, d.warnings);
    if (plausibility.empty()) return;
    out.need(36);
    out.advance(6);
    out.add(text(kLeft, out.y() + 9, "Plausibilität (Daten für Klemmung 2/3/4/5)", 9, Align::left, true));
    out.advance(16);
    entries(out, plausibility);
}

}  // namespace report
