#pragma once
// The measured-data form (data-entry menu, F5): the six measured series side
// by side, typing a whole series, changing one value, and the comment.
#include "screen/program_state.h"  // its EING, EEIN and ZAHLC

// Column of the clamp-1 column of the table; the other clamps follow every 13.
constexpr int AX = 14;

void form_measured();
