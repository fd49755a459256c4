#pragma once
// SPEICHERN: the text-mode save and load dialog over the data-entry menu.
// F1 saves the input record, F2 loads it, any other key closes the dialog; on
// return SCAN holds the last key read. The caller redraws its own screen.
void SPEICHERN();

// The working directory panel and the list of *.klm files, drawn into the
// dialog's window (columns 1 to 79, rows 6 to 23).
void LAUFWERK();
void DATEI();
