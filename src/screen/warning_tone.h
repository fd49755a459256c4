#pragma once
// The warning beep of the forms and the file dialog: 300 Hz for 800 ms.
void warning_tone();
