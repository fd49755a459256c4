#include "report/report_data.h"

#include <cstdlib>
#include <ctime>
#include <string_view>
#include <utility>

#include "calc/warnings.h"
#include "input/plausibility.h"

#ifndef KLEMM_VERSION
#define KLEMM_VERSION "unknown"
#endif

namespace report {

namespace {

std::string trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::vector<CalcError> plausibility_messages(const InputRecord& in) {
    static constexpr const char* kJudged[5] = {"L1", "L2", "B", "H", "B"};
    std::vector<CalcError> out;
    for (int number = 1; number <= 5; ++number)
        if (rule_broken(number, in))
            out.push_back({kJudged[number - 1], trimmed(kPlausibilityRules[number - 1].message)});
    return out;
}

std::string report_date() {
    std::time_t now = std::time(nullptr);
    std::tm day{};
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        now = static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
        gmtime_r(&now, &day);
    } else {
        localtime_r(&now, &day);
    }
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &day);
    return text;
}

bool pressure_too_high(const InputRecord& in, double pressure) { return in.WPZUL <= pressure || in.KPZUL <= pressure; }

ReportData report_data(const InputRecord& in, std::string file_name, const SizingRequest& request) {
    ReportData d;
    d.input = in;
    CalcReport stage = calculate_clamp1(d.input, d.result);
    d.clamp1 = stage.outcome == CalcOutcome::done || stage.outcome == CalcOutcome::needs_entry;
    if (stage.outcome == CalcOutcome::done) {
        stage = calculate_clamps2to5(d.input, d.result);
        d.clamps2to5 = stage.outcome == CalcOutcome::done;
    }
    d.outcome = stage.outcome;
    d.errors = std::move(stage.errors);

    d.warnings = calc_warnings(d.input, d.result, d.outcome);
    // A calculation that did not get through has its fields named already;
    // the sizing would only name them again.
    if (d.clamps2to5) {
        d.sizing = size_clamps(d.input, request);
        d.warnings.insert(d.warnings.end(), d.sizing->warnings.begin(), d.sizing->warnings.end());
    }
    d.plausibility = plausibility_messages(d.input);

    d.file_name = std::move(file_name);
    d.date = report_date();
    d.version = KLEMM_VERSION;
    return d;
}

}  // namespace report
