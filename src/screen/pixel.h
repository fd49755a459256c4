#pragma once
// Bar and line ends computed in floating point: offset plus length, truncated
// toward zero, held within 16 bits so that huge values cannot overflow.
#include <cmath>

inline int truncate_pixel(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 32767) return 32767;
    if (v <= -32768) return -32768;
    return static_cast<int>(v);
}
