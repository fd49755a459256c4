#include "pc/cp437.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "os/utf8.h"

namespace pc {

namespace {

using Entry = std::pair<char32_t, unsigned char>;

// Code points sorted for lookup, each with its code.
const std::array<Entry, 256>& by_code_point() {
    static const std::array<Entry, 256> table = [] {
        std::array<Entry, 256> t{};
        for (int code = 0; code < 256; ++code) t[code] = {kCp437Glyphs[code], static_cast<unsigned char>(code)};
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

std::string hex_code_point(char32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
    return text;
}

}  // namespace

std::optional<unsigned char> cp437_code(char32_t code_point) {
    // Control characters keep their codes, so that text with line ends or
    // escape codes converts as it is.
    // Printable ASCII is code page 437's own lower half.
    if (code_point <= 0x7F) return static_cast<unsigned char>(code_point);
    const auto& table = by_code_point();
    const auto it = std::lower_bound(table.begin(), table.end(), Entry{code_point, 0});
    if (it == table.end() || it->first != code_point) return std::nullopt;
    return it->second;
}

char32_t cp437_char(unsigned char code) { return kCp437Glyphs[code]; }

Cp437 to_cp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> decoded = os::decode_utf8(utf8, i);
        if (!decoded) throw std::invalid_argument("malformed UTF-8 text");
        const char32_t cp = *decoded;
        const auto code = cp437_code(cp);
        if (!code) throw std::invalid_argument("character " + hex_code_point(cp) + " has no code page 437 code");
        out += static_cast<char>(*code);
    }
    return Cp437(std::move(out));
}

char* write_from_cp437(std::string_view cp437, char* out, bool graphic_controls) {
    for (const char c : cp437) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80 && (!graphic_controls || (b >= 0x20 && b < 0x7F))) *out++ = c;
        else out = os::encode_utf8(cp437_char(b), out);
    }
    return out;
}

std::string from_cp437(std::string_view cp437) {
    std::string out(3 * cp437.size(), '\0');
    out.resize(static_cast<std::size_t>(write_from_cp437(cp437, out.data()) - out.data()));
    return out;
}

}  // namespace pc
