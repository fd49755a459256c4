#pragma once
// The print preview's sheets as grey pictures, for a front end that shows
// them itself (the browser page turns them into PNG files or prints them).
// The same rendering as `klemm print-preview`.
#include <cstdint>
#include <functional>
#include <string_view>

// One sheet: width x height shades, row by row, 0xFF paper to 0x00 black.
using PreviewPage = std::function<void(const uint8_t* shades, int width, int height)>;

// Hands each sheet of the printer stream to page; returns how many there were.
int preview_pages(std::string_view stream, const PreviewPage& page);
