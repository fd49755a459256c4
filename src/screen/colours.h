#pragma once
// The standard 16 colours under the program's names, for text and graphics.

inline int SCHWARZ = 0;
inline int BLAU = 1;
inline int GRUEN = 2;
inline int CYAN = 3;
inline int ROT = 4;
inline int MAGENTA = 5;
inline int BRAUN = 6;
inline int HGRAU = 7;
inline int DGRAU = 8;
inline int HBLAU = 9;
inline int HGRUEN = 10;
inline int HCYAN = 11;
inline int HROT = 12;
inline int GELB = 14;
inline int HMAGENTA = 13;
inline int WEIS = 15;
