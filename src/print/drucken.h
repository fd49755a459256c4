#pragma once
// DRUCKEN: printing what the user sees. Each call sends one job to the
// printer; nothing is drawn and no key is read.

// The hardcopy of the graphics screen's rows 0 to ende, read back pixel by pixel.
void HARD(int ende);
// The hardcopy of the whole screen.
void DRUCKTEIL1();
// The input-data report of the current record.
void DRUCKTEIL2();
