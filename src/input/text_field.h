#pragma once
// printf into a fixed text field, cut to its capacity instead of overrunning it.
#include <cstddef>
#include <cstdio>

template <std::size_t N, typename... Args>
void format_text(char (&field)[N], const char* format, Args... args) {
    std::snprintf(field, N, format, args...);
}

// Copies a NUL-terminated text, cut to the field's capacity.
template <std::size_t N>
void copy_text(char (&field)[N], const char* text) {
    std::size_t i = 0;
    for (; i + 1 < N && text[i] != '\0'; ++i) field[i] = text[i];
    field[i] = '\0';
}
