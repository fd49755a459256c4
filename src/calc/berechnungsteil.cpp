#include "calc/berechnungsteil.h"

#include <string>

#include "input/kopfdaten.h"
#include "platform/bgi.h"
#include "platform/trace.h"

namespace {

void announce(const CalcReport& report) {
    switch (report.outcome) {
    case CalcOutcome::done: platform::trace("calc done"); break;
    case CalcOutcome::stopped: platform::trace("calc stopped"); break;
    case CalcOutcome::refused:
        last_refusal = report.errors.front();
        platform::trace("calc refused " + report.errors.front().field);
        break;
    case CalcOutcome::needs_entry: break;
    }
}

}  // namespace

void BERECHNUNGSTEIL() {
    last_refusal.reset();
    CalcReport report = calculate_clamp1(input, result);
    if (report.outcome == CalcOutcome::needs_entry) {
        platform::trace("calc detour");
        cleardevice();
        closegraph();
        KOPFDATEN();
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        report = calculate_clamps2to5(input, result);
    } else if (report.outcome == CalcOutcome::done) {
        report = calculate_clamps2to5(input, result);
    }
    announce(report);
}
