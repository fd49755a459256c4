#pragma once
// The program's own variables that outlive a screen, under the system's
// names, in one place: the scales the result screens keep from one display
// to the next, the last scan code and the last key of each form. Zero at
// program start; a copy saves them all. (The calculation's last refusal lies
// above the screens, with BERECHNUNGSTEIL.)
#include <cstdint>

struct ProgramState {
    // TASTE: the scan code of the last key.
    int16_t SCAN = 0;

    // KLEMM1
    float A1 = 0;    // force scale, pixels per kN
    float DR1 = 0;   // torque scale, pixels per Nm
    float Y11 = 0;   // drawn length of the screw force, pixels
    float YFST = 0;  // drawn half length of the support force, pixels

    // KLEMM12
    double VERGLEICH = 0;  // the largest clamp torque, Nm
    float A2 = 0;          // torque scale, pixels per Nm

    // MESSDATEN
    double VERGLEICH1 = 0;  // the largest first peak (ANPASSUNGMD), Nm
    float A3 = 0;           // vertical scale, pixels per Nm
    float B3 = 0;           // full-scale value at the top grid line, Nm

    // The last key typed in the general, shaft, clamp-1 and clamp 2-5 form.
    unsigned char ALLG = 0, WELL = 0, KLEM = 0, KLMM = 0;

    // The measured-data form: its last key; letter and position of the
    // single-value change.
    unsigned char EING = 0;
    int EEIN = 0;
    int16_t ZAHLC = 0;
};

inline ProgramState state;
