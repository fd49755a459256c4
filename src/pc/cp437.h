#pragma once
// Code page 437, the character set of every text on the screen, in files and
// on the printer. Source texts are UTF-8 and converted here, in one place.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "os/utf8.h"

// Text in code page 437: what the screen, the files and the printer take.
// UTF-8 text becomes one only through to_cp437 (or _cp); bytes that are code
// page 437 already (the record's texts, formatted numbers) say so by
// constructing one. It reads as its bytes wherever raw bytes are taken.
// Other texts of ours (std::string, const char*) are UTF-8.
class Cp437 {
public:
    Cp437() = default;
    explicit Cp437(std::string_view bytes) : bytes_(bytes) {}
    explicit Cp437(std::string&& bytes) : bytes_(std::move(bytes)) {}

    const std::string& bytes() const { return bytes_; }
    const char* c_str() const { return bytes_.c_str(); }
    std::size_t size() const { return bytes_.size(); }
    char operator[](std::size_t i) const { return bytes_[i]; }
    operator std::string_view() const { return bytes_; }
    operator const std::string&() const { return bytes_; }

    friend bool operator==(const Cp437& a, std::string_view b) { return a.bytes_ == b; }

private:
    std::string bytes_;
};

namespace pc {

// The glyph of every code, as the IBM PC draws it: codes 1 to 31 and 127 are
// pictures on the screen, not control functions.
inline constexpr std::array<char32_t, 256> kCp437Glyphs = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The code page 437 code of a Unicode code point, if it has one.
std::optional<unsigned char> cp437_code(char32_t code_point);
// The Unicode code point of a code page 437 code, graphic characters for 1-31 and 127.
char32_t cp437_char(unsigned char code);

// Converts UTF-8 text; throws std::invalid_argument on a character that code
// page 437 lacks or on malformed UTF-8.
Cp437 to_cp437(std::string_view utf8);
std::string from_cp437(std::string_view cp437);
// The same into out, which holds three bytes for each of the text's; where
// the UTF-8 ends. Without graphic_controls the codes 1 to 31 and 127 stay
// the control characters they are in ASCII.
char* write_from_cp437(std::string_view cp437, char* out, bool graphic_controls = true);


// Converts UTF-8 to code page 437 when compiling: the code of each character
// into out (which holds at least as many bytes as the text), and how many
// there are. Malformed UTF-8, or a character that code page 437 lacks, does
// not compile.
consteval std::size_t cp437_when_compiled(std::string_view utf8, char* out) {
    std::size_t size = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> cp = os::decode_utf8(utf8, at);
        if (!cp) throw "malformed UTF-8";
        int code = *cp <= 0x7F ? static_cast<int>(*cp) : 0;
        for (int c = 1; code == 0 && c < 256; ++c)
            if (kCp437Glyphs[c] == *cp) code = c;
        if (code == 0 && *cp != 0) throw "a character that code page 437 lacks";
        out[size++] = static_cast<char>(code);
    }
    return size;
}

// A UTF-8 literal's code page 437 bytes, made when compiling; its members
// are public, as a literal operator's template argument needs them.
template <std::size_t N>
struct Cp437Bytes {
    consteval Cp437Bytes(const char (&utf8)[N]) : size(cp437_when_compiled(std::string_view(utf8, N - 1), bytes)) {}
    char bytes[N]{};
    std::size_t size;
};

}  // namespace pc

// "Kräfte"_cp is the code page 437 text of the UTF-8 literal, converted when
// compiling and made a Cp437 once.
template <pc::Cp437Bytes Text>
const Cp437& operator""_cp() {
    static const Cp437 text{std::string_view(Text.bytes, Text.size)};
    return text;
}
