#pragma once
// Columns of the text output's lines and tables, counted in characters of
// UTF-8 text, and its fixed-point numbers.
#include <charconv>
#include <string>
#include <string_view>

#include "cli/output_buffer.h"
#include "os/utf8.h"

// Left-aligned in width characters, at least one blank after it.
inline std::string padded(const std::string& text, std::size_t width) {
    const std::size_t chars = os::utf8_length(text);
    return text + std::string(width > chars ? width - chars : 1, ' ');
}
inline void put_padded(OutputBuffer& o, std::string_view text, std::size_t width) {
    const std::size_t chars = os::utf8_length(text);
    o.put(text);
    o.put(' ', width > chars ? width - chars : 1);
}

// The start of a "NAME value" line: the name in ten columns and a blank.
inline void put_line_head(OutputBuffer& o, std::string_view name) {
    o.put("  ");
    o.put(name);
    o.put(' ', name.size() < 10 ? 11 - name.size() : 1);
}

// v with the given digits after the point, the characters of printf's %.Nf.
inline void put_fixed(OutputBuffer& o, double v, int digits) {
    constexpr std::size_t kRoom = 330;  // DBL_MAX has 309 digits before the point
    char* p = o.room(kRoom);
    o.advance_to(std::to_chars(p, p + kRoom, v, std::chars_format::fixed, digits).ptr);
}
