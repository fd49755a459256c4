#pragma once
// MESSDATEN: the measured-data screen, "Drehmomentverlauf": the torques
// measured on the five clamps over the screw torques, the table of the
// measured values, the comment and the file name.

#include "screen/program_state.h"  // its VERGLEICH1, A3 and B3

struct MeasuredScale {
    float B3, A3;
};
// The full scale for the largest peak; above 12800 no row applies: A3 is 0
// and B3 keeps its previous value.
MeasuredScale measured_scale(double vergleich1, float previous_b3);

// Clears the screen and draws the whole picture from the record; the stored
// counts are never changed.
void draw_messdaten();

// The screen in the navigation: draws it and reads its key.
void MESSDATEN();
