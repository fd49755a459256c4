#pragma once
// The printer bytes of a graphics hardcopy: 8-pin bit image bands of four
// screen rows each, light colours (8 to 15) as dots.
#include <cstddef>
#include <functional>
#include <string>

// The colour number of the screen pixel at x, y.
using PixelReader = std::function<int(int x, int y)>;

// The whole job for the rows 0 to ende, in bands of four rows; at least one
// band, whatever ende is.
std::string hardcopy_stream(int ende, const PixelReader& colour);

// Bytes of a job with this many bands: preamble, bands, ending.
constexpr std::size_t hardcopy_size(int bands) { return 4 + 649 * static_cast<std::size_t>(bands) + 7; }
