#pragma once
// TASTE: waits for a key and leaves its scan code in SCAN.
#include <cstdint>

inline int16_t SCAN = 0;

// Scan codes the program reacts to.
constexpr int16_t KEY_ESC = 0x01;
constexpr int16_t KEY_EQUALS = 0x0D;  // the key left of Backspace
constexpr int16_t KEY_ENTER = 0x1C;
constexpr int16_t KEY_F1 = 0x3B;
constexpr int16_t KEY_F2 = 0x3C;
constexpr int16_t KEY_F3 = 0x3D;
constexpr int16_t KEY_F4 = 0x3E;
constexpr int16_t KEY_F5 = 0x3F;
constexpr int16_t KEY_F6 = 0x40;
constexpr int16_t KEY_F7 = 0x41;
constexpr int16_t KEY_F8 = 0x42;
constexpr int16_t KEY_F9 = 0x43;
constexpr int16_t KEY_F10 = 0x44;
constexpr int16_t KEY_SHIFT_F6 = 0x59;

void TASTE();
