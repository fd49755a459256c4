#pragma once
// Panel positions shared by the selection menu and the forces screen.
#include <cstdint>

constexpr int16_t KL1X1 = 10;   // left edge of the title bar of panel 1
constexpr int16_t KL1Y1 = 10;   // top edge of the title bar of panel 1
constexpr int16_t KL1X2 = 205;  // right edge of the sketch frame of panel 1
constexpr int16_t KL1Y2 = 25;   // bottom edge of the title bar of panel 1
constexpr int16_t PFX1K3 = 366; // L1/L2 dimension line of clamp 3: left end
constexpr int16_t PFX2K3 = 414; //   mark between L1 and L2
constexpr int16_t PFX3K3 = 510; //   right end (centre of the slot-end bore)
constexpr int16_t PFYK3 = 285;  //   its height
