#pragma once
// The worked examples of the calculation, shared by tests and benchmarks.
#include "record/record.h"

// M10, 50 Nm, µ 0.15, D 40, jaw 30 high at 30 degrees, equal moduli;
// WPZUL = KPZUL = 600 so that the first check lets it through.
inline InputRecord reference_case() {
    InputRecord in{};
    in.DKGEW = 10;
    in.DREHMS = 50;
    in.MY = 0.15f;
    in.DWELLE = 40;
    in.WPZUL = 600;
    in.WELMODUL = 2.1e5f;
    in.BKHOEHE = 30;
    in.KLWINKEL = 30;
    in.KPZUL = 600;
    in.KEMODUL = 2.1e5f;
    in.L1 = 35;
    in.L2 = 45;
    in.B = 36;
    return in;
}

// M8, 25 Nm, µ 0.2, D 30, jaw 20 high at 40 degrees, unequal moduli.
inline InputRecord unequal_moduli_case() {
    InputRecord in = reference_case();
    in.DKGEW = 8;
    in.DREHMS = 25;
    in.MY = 0.2f;
    in.DWELLE = 30;
    in.BKHOEHE = 20;
    in.KLWINKEL = 40;
    in.WELMODUL = 2.1e5f;
    in.KEMODUL = 1.1e5f;
    in.L1 = 30;
    in.L2 = 35;
    in.B = 28;
    return in;
}
