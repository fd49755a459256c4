#pragma once
// Numbers as klemm calc writes them: exactly the characters of std::to_chars
// (the shortest that reads back, fixed or scientific, whichever is shorter),
// with whole numbers, the most common inputs, written without its slower
// general path.
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

// Writes v at p (room for 32 characters), returns the end.
template <typename T>
char* shortest_chars(char* p, T v) {
    // Below this every whole number is exact, so its shortest digits are its own.
    constexpr double kExact = sizeof(T) == 4 ? 16777216.0 : 9007199254740992.0;
    const double d = v;
    if (d != std::trunc(d) || !(std::fabs(d) < kExact)) return std::to_chars(p, p + 32, v).ptr;
    if (std::signbit(d)) *p++ = '-';
    char digits[20];
    const int length = static_cast<int>(
        std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long long>(std::fabs(d))).ptr - digits);
    int significant = length;
    while (significant > 1 && digits[significant - 1] == '0') --significant;
    // d.ddde+XX: the exponent below 16 takes two digits.
    const int scientific = significant + (significant > 1 ? 1 : 0) + 4;
    if (length <= scientific) {
        std::memcpy(p, digits, static_cast<std::size_t>(length));
        return p + length;
    }
    *p++ = digits[0];
    if (significant > 1) {
        *p++ = '.';
        std::memcpy(p, digits + 1, static_cast<std::size_t>(significant - 1));
        p += significant - 1;
    }
    const int exponent = length - 1;
    *p++ = 'e';
    *p++ = '+';
    *p++ = static_cast<char>('0' + exponent / 10);
    *p++ = static_cast<char>('0' + exponent % 10);
    return p;
}

// The same as a string.
template <typename T>
std::string shortest(T v) {
    char text[32];
    return std::string(text, shortest_chars(text, v));
}

// Whether v may be written to JSON, JSON lines or CSV: every number there is
// finite. One that is not (an overflow) is written as null or an empty cell,
// and the case's warnings say why.
template <typename T>
bool finite_number(T v) {
    return std::isfinite(v);
}
