#include "calc/decimal_comma.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

std::string with_comma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace

std::string decimal_comma(double v, int significant) {
    if (!std::isfinite(v)) return with_comma(std::to_string(v));
    if (v == 0) return "0";
    const int whole = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
    const int decimals = std::max(0, significant - whole);
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    std::string out = text;
    if (out.find('.') != std::string::npos) {
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
    }
    if (out == "-0") out = "0";
    return with_comma(out);
}

std::string decimal_comma_exact(double v) {
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed).ptr;
    return with_comma(std::string(text, end));
}
