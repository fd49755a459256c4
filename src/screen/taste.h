#pragma once
// TASTE: waits for a key and leaves its scan code in SCAN.
#include <cstdint>

#include "platform/pc_keyboard.h"
#include "screen/program_state.h"  // SCAN

// Scan codes the program reacts to.
constexpr int16_t KEY_ESC = platform::scan::esc;
constexpr int16_t KEY_EQUALS = platform::scan::equals;  // the key left of Backspace
constexpr int16_t KEY_ENTER = platform::scan::enter;
constexpr int16_t KEY_F1 = platform::scan::f1;
constexpr int16_t KEY_F2 = platform::scan::f1 + 1;
constexpr int16_t KEY_F3 = platform::scan::f1 + 2;
constexpr int16_t KEY_F4 = platform::scan::f1 + 3;
constexpr int16_t KEY_F5 = platform::scan::f1 + 4;
constexpr int16_t KEY_F6 = platform::scan::f1 + 5;
constexpr int16_t KEY_F7 = platform::scan::f1 + 6;
constexpr int16_t KEY_F8 = platform::scan::f1 + 7;
constexpr int16_t KEY_F9 = platform::scan::f1 + 8;
constexpr int16_t KEY_F10 = platform::scan::f1 + 9;
constexpr int16_t KEY_SHIFT_F6 = platform::scan::shift_f1 + 5;

void TASTE();
