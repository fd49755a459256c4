#include "measure/anpassungmd.h"

namespace {

constexpr int kLookAhead = 4;

// None of the next four values is greater; equal ones do not count.
bool is_peak(const float* series, int at) {
    for (int k = 1; k <= kLookAhead; ++k)
        if (series[at + k] > series[at]) return false;
    return true;
}

}  // namespace

FirstPeaks ANPASSUNGMD(const InputRecord& in) {
    const float* const series[5] = {in.KL1, in.KL2, in.KL3, in.KL4, in.KL5};
    FirstPeaks out;
    // ZAHL1 is at most 10 wherever it comes from; held there, the look-ahead
    // reaches element 14 at most, well inside the series.
    const int last = in.ZAHL1 < kSeriesMax ? in.ZAHL1 : kSeriesMax;
    int found = 0;
    for (int ZAHL = 1; ZAHL <= last && found < 5; ++ZAHL) {
        for (int k = 0; k < 5; ++k) {
            if (out.position[k] != 0 || !is_peak(series[k], ZAHL)) continue;
            out.peak[k] = series[k][ZAHL];
            out.position[k] = ZAHL;
            ++found;
        }
    }
    // A clamp without a peak counts as 0, leaving the scale to the others.
    double largest = out.peak[0];
    for (float p : out.peak)
        if (p > largest) largest = p;
    out.VERGLEICH1 = largest;
    return out;
}
