#pragma once
// The measured-data form (data-entry menu, F5): the six measured series side
// by side, typing a whole series, changing one value, and the comment.
#include <cstdint>

// Column of the clamp-1 column of the table; the other clamps follow every 13.
constexpr int AX = 14;

// Last key of the form; letter and position of the single-value change.
inline unsigned char EING = 0;
inline int EEIN = 0;
inline int16_t ZAHLC = 0;

void form_measured();
