#pragma once
// KOPFDATEN: the text-mode data-entry menu. Runs until F10; returns with SCAN
// at F10, the text background black and the screen still in text mode.
void KOPFDATEN();
