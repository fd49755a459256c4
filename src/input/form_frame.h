#pragma once
// The boxed form that all data-entry forms share: window with shadow, key
// legend, title, one row per field (letter cell, label, value, unit) and the
// key loop that reads a field when its letter is typed.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "record/input_fields.h"

// Column at which a field's value is shown and typed, and at which its cells
// are blanked when the form opens.
constexpr int EX = 27;
constexpr int EXX = 27;

constexpr int kKeyEsc = 27;  // as a character

// The last key typed in the general, shaft, clamp-1 and clamp 2-5 form.
inline unsigned char ALLG = 0, WELL = 0, KLEM = 0, KLMM = 0;

// A field of the input record that a form shows and reads, with the
// conversions of the record's field table.
struct FormField {
    const char* label;  // 23 characters, UTF-8
    const char* unit;   // 6 characters, UTF-8
    const InputField& field;
};

struct Form {
    const char* screen;  // trace name
    const char* title;   // 41 characters, UTF-8
    int label_background;
    std::span<const FormField> fields;  // letters a, b, ... in this order
    unsigned char* last_key;
};

// A field's value as its form shows it (code page 437): integers, numbers
// and material names by the field's conversion, cut where the form's window
// ends; empty for the measured series, which their own form shows.
std::string shown_value(const InputField& f, const InputRecord& r);

// Makes the window current, clears it black and lights its top-right and
// bottom-left cells, so that the content (all but the last column and row)
// casts a one-cell shadow.
void boxed_window(int left, int top, int right, int bottom);

// Draws the form and runs its key loop; returns the key that ended it
// (ESC or 'Q').
int run_form(const Form& form);

// Writes one key as the key slots show it.
void put_key(int key);
