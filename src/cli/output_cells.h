#pragma once
// The rules every writer of klemm's machine-readable output follows for a
// text, so that no writer has its own: a JSON string from bytes that need
// not be UTF-8 (file names are bytes), and a CSV text cell that a
// spreadsheet shows and never runs. Numbers: finite_number in calc_numbers.h.
#include <string>
#include <string_view>

#include "cli/output_buffer.h"

// The bytes as a JSON string, quotes included: malformed UTF-8 as U+FFFD,
// never an exception.
std::string json_string(std::string_view bytes);

// Appends the bytes as one RFC 4180 text cell: malformed UTF-8 as U+FFFD;
// control characters other than tab, CR and LF as \xNN; a cell that begins
// with =, +, -, @, tab or CR behind a ' (a spreadsheet takes it for a
// formula otherwise); quoted when it holds a comma, a quote or a line break,
// or always.
void append_csv_text(std::string& out, std::string_view bytes, bool always_quoted = false);
void put_csv_text(OutputBuffer& out, std::string_view bytes, bool always_quoted = false);

// Whether the bytes are their own JSON string and CSV cell but for the
// quotes around them: valid UTF-8 without a control character (C0, DEL, C1),
// a quote or a backslash, as most texts are.
bool plain_text(std::string_view bytes);
// Whether a cell that begins with the character goes behind a '.
bool csv_formula(char first);

// The most bytes append_csv_text appends for a text of n bytes.
constexpr std::size_t csv_text_room(std::size_t n) { return 4 * n + 3; }
