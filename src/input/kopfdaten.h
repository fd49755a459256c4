#pragma once
// KOPFDATEN: the text-mode data-entry menu. Runs until F10; returns with SCAN
// at F10, the text background black and the screen still in text mode.
void KOPFDATEN();

// Actions of the menu that other parts of the program provide; an empty one
// does nothing and the menu is drawn again.
struct DataEntryHooks {
    void (*report)() = nullptr;       // DRUCKTEIL2, the input-data report (Shift+F6)
    void (*file_dialog)() = nullptr;  // SPEICHERN, the save and load dialog (F8)
};

inline DataEntryHooks data_entry_hooks;
