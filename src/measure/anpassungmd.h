#pragma once
// ANPASSUNGMD: the first peak of each clamp's measured torques, and the
// largest of them, which sets the scale of the measured-data diagram. Pure
// over the record; it draws nothing.
#include "record/record.h"

struct FirstPeaks {
    float peak[5] = {};     // clamps 1 to 5; 0 for a clamp that got none
    int position[5] = {};   // where each peak was found, 0 for none
    double VERGLEICH1 = 0;  // the largest of the five peaks
};

// Scans positions 1 to ZAHL1 for all five clamps: a clamp's peak is the
// first value that none of its next four values exceeds.
FirstPeaks ANPASSUNGMD(const InputRecord& in);
