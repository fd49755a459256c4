#pragma once
// The forms of the data-entry menu's keys F1 to F4, and where each input
// field is typed.
#include <span>
#include <string>
#include <string_view>

#include "input/form_frame.h"

// A form's title (41 characters, UTF-8) and its fields, in letter order.
struct FormTable {
    const char* title;
    std::span<const FormField> fields;
};

// The forms of F1 to F4 in this order, for whoever lists the inputs as they do.
std::span<const FormTable> form_tables();

void form_general();  // F1, ALLGEMEINE DATEN
void form_shaft();    // F2, DATEN der WELLE
void form_clamp1();   // F3, DATEN für KLEMMUNG 1
// F4, Daten für Klemmung 2/3/4/5: on ESC the plausibility rules, and the form
// again while one is broken; "Q" leaves without them.
void form_clamps25();

// Where an input field is typed, in the program's words.
struct FormPlace {
    std::string_view key;  // the data-entry menu's key of its form, "F1" to "F5"
    std::string title;     // the form's title, its blanks trimmed
    char letter;           // the letter that opens the field, 0 for none
    std::string label;     // its label, e.g. "Gewindegröße M" (runs of blanks as one)
};

// The place of the field of that name, or null (DATEINAME is typed in the
// file dialog).
const FormPlace* form_place(std::string_view field);
