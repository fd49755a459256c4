#pragma once
// UTF-8, the encoding of key scripts, source texts, snapshots and the text the
// window system types: decoded and encoded here only.
#include <optional>
#include <string>
#include <string_view>

namespace os {

// Decodes the code point that starts at text[at] and moves at past it. A
// malformed sequence (bad lead or continuation byte, cut short, overlong,
// surrogate, beyond U+10FFFF) gives nullopt and moves at one byte on.
// Usable when compiling, for the screens' constant texts.
constexpr std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const auto malformed = [&]() -> std::optional<char32_t> {
        ++at;
        return std::nullopt;
    };
    const unsigned char lead = byte(at);
    int extra;
    char32_t cp;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07;
    } else {
        return malformed();
    }
    if (at + extra >= text.size()) return malformed();
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(at + k);
        if ((b & 0xC0) != 0x80) return malformed();
        cp = cp << 6 | (b & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return malformed();
    at += extra + 1;
    return cp;
}


void append_utf8(char32_t code_point, std::string& out);
// Writes the code point's one to four bytes at out, returns their end.
char* encode_utf8(char32_t code_point, char* out);

// Characters in the text, a malformed byte counting as one, as it shows.
std::size_t utf8_length(std::string_view text);

// Bytes that may not be UTF-8 (a file name) as UTF-8: each malformed byte
// becomes U+FFFD, as a JSON string, a CSV cell and a PDF need them.
std::string valid_utf8(std::string_view bytes);
bool is_valid_utf8(std::string_view bytes);

// Every byte outside unreserved ASCII as %XX (RFC 3986), so that bytes that
// are not UTF-8 travel losslessly in a JSON string.
std::string percent_encoded(std::string_view bytes);

// Text for a terminal or a spreadsheet: valid_utf8, with the control
// characters (C0, DEL and C1, which a terminal obeys: ESC, a line break)
// written as \xNN, except those in kept.
std::string printable(std::string_view bytes, std::u32string_view kept = {});

}  // namespace os
