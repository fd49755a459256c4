// The warnings of the calculation, the plausibility messages of data entry
// among them, each with the field it is about.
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

// The warnings hold the plausibility rules of data entry too.
void warnings_section(PageWriter& out, const ReportData& d) {
    section_heading(out, "Hinweise", 40);
    if (d.warnings.empty()) {
        out.add(text(kLeft + 4, out.y() + 9, "Keine Warnungen und keine Plausibilitätsmeldungen."));
        out.advance(14);
        return;
    }
    entries(out, d.warnings);
}

}  // namespace report
