#pragma once
// The standard 16 colours under the program's names, for text and graphics.

constexpr int SCHWARZ = 0;
constexpr int BLAU = 1;
constexpr int GRUEN = 2;
constexpr int CYAN = 3;
constexpr int ROT = 4;
constexpr int MAGENTA = 5;
constexpr int BRAUN = 6;
constexpr int HGRAU = 7;
constexpr int DGRAU = 8;
constexpr int HBLAU = 9;
constexpr int HGRUEN = 10;
constexpr int HCYAN = 11;
constexpr int HROT = 12;
constexpr int GELB = 14;
constexpr int HMAGENTA = 13;
constexpr int WEIS = 15;
