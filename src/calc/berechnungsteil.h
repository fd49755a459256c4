#pragma once
// BERECHNUNGSTEIL: the calculation as the selection menu runs it, with the
// detour through data entry when clamps 2 to 5 lack an input.
#include "calc/berechnung.h"
#include "screen/program_state.h"  // its last_refusal

void BERECHNUNGSTEIL();
