#pragma once
// Code page 437, the character set of every text on the screen, in files and
// on the printer. Source texts are UTF-8 and converted here, in one place.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The code page 437 code of a Unicode code point, if it has one.
std::optional<unsigned char> cp437_code(char32_t code_point);
// The Unicode code point of a code page 437 code, graphic characters for 1-31 and 127.
char32_t cp437_char(unsigned char code);

// Converts UTF-8 text; throws std::invalid_argument on a character that code
// page 437 lacks or on malformed UTF-8.
std::string to_cp437(std::string_view utf8);
std::string from_cp437(std::string_view cp437);

}  // namespace platform

// "Kräfte"_cp is the code page 437 text of the UTF-8 literal.
std::string operator""_cp(const char* utf8, std::size_t size);
