#pragma once
// A numbered axis: round steps of 1, 2 or 5 times a power of ten that take in
// every value and zero.
#include <string>
#include <vector>

namespace report {

struct Axis {
    double low = 0, high = 1, step = 0.2;
    // Where v lies between from (low) and to (high).
    double at(double v, double from, double to) const { return from + (v - low) / (high - low) * (to - from); }
    std::vector<double> ticks() const;
    std::string label(double tick) const;  // with as many decimals as the step needs
};

// About five steps from the smaller of low and 0 to the larger of high and 0;
// an empty range (all values 0) is 0 to 1.
Axis nice_axis(double low, double high);

}  // namespace report
