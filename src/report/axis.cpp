#include "report/axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace report {

Axis nice_axis(double low, double high) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (!std::isfinite(low) || !std::isfinite(high) || high - low <= 0) return {};
    const double rough = (high - low) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough * (1 - 1e-9)) {
            step = m * power;
            break;
        }
    Axis a;
    a.step = step;
    a.low = std::floor(low / step + 1e-9) * step;
    a.high = std::ceil(high / step - 1e-9) * step;
    if (a.high <= a.low) a.high = a.low + step;
    return a;
}

std::vector<double> Axis::ticks() const {
    std::vector<double> out;
    const long n = std::lround((high - low) / step);
    for (long i = 0; i <= n && i <= 100; ++i) out.push_back(low + static_cast<double>(i) * step);
    return out;
}

std::string Axis::label(double tick) const {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(tick) < step * 1e-6 ? 0.0 : tick);
    return text;
}

}  // namespace report
