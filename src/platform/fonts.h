#pragma once
// The fonts compiled in at build time from Debian's console and Hershey fonts.
#include <cstdint>

namespace platform {

// IBM VGA glyphs in code page 437 order, one byte per row, bit 7 leftmost.
extern const uint8_t kFont8x8[256][8];
extern const uint8_t kFont8x16[256][16];

// The small stroked font: for each code page 437 code, pen moves in glyph
// units, x to the right from the glyph's left edge, y downwards from the cap
// line (the baseline lies at kStrokeCapHeight; accents may lie above 0).
struct StrokePoint {
    int8_t x, y;
    bool pen_down;  // false: move without drawing to this point
};
struct StrokeGlyph {
    int16_t first;  // index into kStrokePoints
    int16_t count;  // 0: a blank of the glyph's advance
    int8_t advance;  // glyph units to the next glyph's left edge
};
extern const StrokeGlyph kStrokeGlyphs[256];
extern const StrokePoint kStrokePoints[];

// Glyph units from cap line to baseline, and the pixels they span at the
// default size (user size 1:1), where no glyph advances by more than
// kStrokeMaxAdvancePixels.
constexpr int kStrokeCapHeight = 21;
constexpr int kStrokeCapPixels = 6;
constexpr int kStrokeMaxAdvancePixels = 7;

}  // namespace platform
