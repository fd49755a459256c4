#include "pc/graphics.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <numbers>
#include <optional>
#include <vector>

#include "pc/fonts.h"

namespace pc {

namespace {

// Products of two 32-bit coordinate spans need more than 64 bits.
__extension__ typedef __int128 Wide;

constexpr int kLinePatterns[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

struct FillPattern {
    int number;
    uint8_t rows[8];
};
constexpr FillPattern kFillPatterns[] = {
    {EMPTY_FILL, {0, 0, 0, 0, 0, 0, 0, 0}},
    {SOLID_FILL, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {LTSLASH_FILL, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
    {WIDE_DOT_FILL, {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}},
    {CLOSE_DOT_FILL, {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}},
};

const FillPattern* find_fill(int number) {
    for (const FillPattern& p : kFillPatterns)
        if (p.number == number) return &p;
    return nullptr;
}

// For each row of glyph bits, the bytes of eight pixels that it sets: bit 7
// is the leftmost pixel, the lowest byte in memory (every target is
// little-endian).
constexpr auto kGlyphRowMasks = [] {
    std::array<uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits)
        for (int col = 0; col < 8; ++col)
            if (bits >> (7 - col) & 1) masks[bits] |= uint64_t{0xFF} << (8 * col);
    return masks;
}();

void plot(Framebuffer& fb, int64_t x, int64_t y, uint8_t colour) {
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
        fb.at(static_cast<int>(x), static_cast<int>(y)) = colour;
}

// Bresenham's line, endpoints included, clipped to the screen: only the steps
// whose major coordinate lies on screen are visited, as f(step, x, y), with
// the minor coordinate computed as if the whole line were drawn.
template <typename F>
void trace_line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, F f) {
    const int64_t adx = std::llabs(x2 - x1), ady = std::llabs(y2 - y1);
    const bool x_major = adx >= ady;
    const int64_t a0 = x_major ? x1 : y1, b0 = x_major ? y1 : x1;
    const int64_t da = x_major ? adx : ady, db = x_major ? ady : adx;
    const int sa = (x_major ? x2 >= x1 : y2 >= y1) ? 1 : -1;
    const int sb = (x_major ? y2 >= y1 : x2 >= x1) ? 1 : -1;
    const int64_t a_max = (x_major ? kScreenWidth : kScreenHeight) - 1;

    // Steps i with a0 + sa * i on screen.
    int64_t lo = sa > 0 ? -a0 : a0 - a_max;
    int64_t hi = sa > 0 ? a_max - a0 : a0;
    lo = std::max<int64_t>(lo, 0);
    hi = std::min(hi, da);
    if (lo > hi) return;
    const auto visit = [&](int64_t i, int64_t b) {
        const int64_t a = a0 + sa * i;
        if (x_major) f(i, a, b);
        else f(i, b, a);
    };
    if (da == 0) {
        visit(0, b0);
        return;
    }
    // The minor offset at step i is i * db / da rounded: floor((2 i db + da) / 2 da).
    const int64_t den = 2 * da;
    int64_t offset, rem;
    if (lo == 0) {  // the whole line from its first end point: the usual case
        offset = 0;
        rem = da;
    } else if (lo < (int64_t{1} << 30) && db < (int64_t{1} << 30)) {  // every line on screen: no 128-bit division
        const int64_t num = 2 * lo * db + da;
        offset = num / den;
        rem = num % den;
    } else {
        const Wide num = Wide{2} * lo * db + da;
        offset = static_cast<int64_t>(num / den);
        rem = static_cast<int64_t>(num % den);
    }
    for (int64_t i = lo; i <= hi; ++i) {
        visit(i, b0 + sb * offset);
        rem += 2 * db;
        if (rem >= den) {
            rem -= den;
            ++offset;
        }
    }
}

// One colour along a row. Kept out of line: where the compiler knows a span
// to be at most a row long it turns memset into `rep stos`, which takes twice
// as long as the library's memset for spans of a screen row.
[[gnu::noinline]] void fill_span(uint8_t* at, uint8_t colour, std::size_t length) { std::memset(at, colour, length); }

// The pattern's most significant bit falls on the first end point.
// Horizontal and vertical lines, most of every screen's frames and grids,
// take a stride loop (solid horizontal ones a span): the same pixels as the
// stepped line.
void draw_line(Framebuffer& fb, int64_t x1, int64_t y1, int64_t x2, int64_t y2, unsigned pattern, uint8_t colour) {
    if (pattern == 0xFFFF && y1 == y2) {
        if (y1 < 0 || y1 >= kScreenHeight) return;
        const int64_t left = std::max<int64_t>(std::min(x1, x2), 0);
        const int64_t right = std::min<int64_t>(std::max(x1, x2), kScreenWidth - 1);
        if (left <= right)
            fill_span(&fb.at(static_cast<int>(left), static_cast<int>(y1)), colour,
                      static_cast<std::size_t>(right - left + 1));
        return;
    }
    if (x1 == x2 || y1 == y2) {
        const bool across = y1 == y2;
        const int64_t fixed = across ? y1 : x1, from = across ? x1 : y1, to = across ? x2 : y2;
        if (fixed < 0 || fixed >= (across ? kScreenHeight : kScreenWidth)) return;
        const int64_t last = (across ? kScreenWidth : kScreenHeight) - 1;
        const int64_t step = to >= from ? 1 : -1;
        // Steps i from the first end point whose pixel lies on screen.
        const int64_t lo = std::max<int64_t>(0, step > 0 ? -from : from - last);
        const int64_t hi = std::min<int64_t>(std::llabs(to - from), step > 0 ? last - from : from);
        if (lo > hi) return;
        if (across && pattern != 0xFFFF) {
            // A patterned row, eight pixels at a time from its left end: the
            // pattern repeats every 16 pixels, whichever way it runs.
            const int64_t left = std::min(from + step * lo, from + step * hi);
            const int64_t right = std::max(from + step * lo, from + step * hi);
            uint8_t masks[24];
            for (int k = 0; k < 24; ++k) masks[k] = pattern >> (15 - ((left + k - from) * step & 15)) & 1 ? 0xFF : 0;
            uint8_t* row = &fb.at(0, static_cast<int>(fixed));
            const uint64_t colours = colour * 0x0101010101010101ull;
            int64_t x = left;
            for (; x + 7 <= right; x += 8) {
                uint64_t mask, pixels;
                std::memcpy(&mask, masks + ((x - left) & 15), sizeof mask);
                std::memcpy(&pixels, row + x, sizeof pixels);
                pixels = (pixels & ~mask) | (colours & mask);
                std::memcpy(row + x, &pixels, sizeof pixels);
            }
            for (; x <= right; ++x)
                if (masks[(x - left) & 15]) row[x] = colour;
            return;
        }
        const auto along = static_cast<int>(from + step * lo), other = static_cast<int>(fixed);
        uint8_t* p = across ? &fb.at(along, other) : &fb.at(other, along);
        const std::ptrdiff_t stride = step * (across ? 1 : kScreenWidth);
        if (pattern == 0xFFFF) {
            for (int64_t i = lo; i <= hi; ++i, p += stride) *p = colour;
            return;
        }
        // The pattern's set bits one after the other, each every 16 pixels:
        // no pixel of a gap visited.
        for (int64_t k = lo; k < lo + 16 && k <= hi; ++k) {
            if (!(pattern >> (15 - (k & 15)) & 1)) continue;
            for (int64_t i = k; i <= hi; i += 16) p[(i - lo) * stride] = colour;
        }
        return;
    }
    const auto on_screen = [](int64_t x, int64_t y) {
        return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
    };
    if (on_screen(x1, y1) && on_screen(x2, y2)) {
        // trace_line's steps along the framebuffer's bytes, no pixel checked.
        const int64_t adx = std::llabs(x2 - x1), ady = std::llabs(y2 - y1);
        const bool x_major = adx >= ady;
        const int64_t da = x_major ? adx : ady, db = x_major ? ady : adx;
        const int64_t right = x2 >= x1 ? 1 : -1, down = y2 >= y1 ? kScreenWidth : -kScreenWidth;
        const int64_t major = x_major ? right : down, minor = x_major ? down : right;
        int64_t at = y1 * kScreenWidth + x1, rem = da;
        for (int64_t i = 0; i <= da; ++i) {
            if (pattern >> (15 - (i & 15)) & 1) fb.pixels[static_cast<std::size_t>(at)] = colour;
            at += major;
            rem += 2 * db;
            if (rem >= 2 * da) {
                rem -= 2 * da;
                at += minor;
            }
        }
        return;
    }
    trace_line(x1, y1, x2, y2, [&](int64_t i, int64_t x, int64_t y) {
        if (pattern >> (15 - (i & 15)) & 1) plot(fb, x, y, colour);
    });
}

// The midpoint circle's first octant (from 12 o'clock towards 1:30): at x the
// algorithm has stepped to the smallest y with y (y + 1) >= r^2 - x^2. The
// square root only gives the search its start, which the two loops make
// exact, so a double's is as good as any (radii are ints: t < 2^62).
int64_t octant_y(int64_t r, int64_t x) {
    const Wide t = Wide{r} * r - Wide{x} * x;
    if (t <= 0) return 0;
    auto y = static_cast<int64_t>((std::sqrt(4.0 * static_cast<double>(t) + 1) - 1) / 2);
    y = std::max<int64_t>(y, 0);
    while (y > 0 && Wide{y - 1} * y >= t) --y;
    while (Wide{y} * (y + 1) < t) ++y;
    return y;
}

// The octant's stretches of x for which x is an on-screen offset from cx or
// from cy, by their start. Apart from visit_circle so that its instances
// share one.
struct XRange {
    int64_t lo, hi;
};
std::array<XRange, 4> on_screen_x(int64_t cx, int64_t cy, int64_t r) {
    // Last x of the octant: the largest x <= y.
    int64_t lo = 0, hi = r;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo + 1) / 2;
        if (mid <= octant_y(r, mid)) lo = mid;
        else hi = mid - 1;
    }
    const int64_t x_end = lo;

    std::array<XRange, 4> ranges{{{-cx, kScreenWidth - 1 - cx},
                                  {cx - (kScreenWidth - 1), cx},
                                  {-cy, kScreenHeight - 1 - cy},
                                  {cy - (kScreenHeight - 1), cy}}};
    for (XRange& g : ranges) g = {std::max<int64_t>(g.lo, 0), std::min(g.hi, x_end)};
    std::sort(ranges.begin(), ranges.end(), [](XRange a, XRange b) { return a.lo < b.lo; });
    return ranges;
}

// Visits every pixel of the midpoint circle that can lie on screen, as
// f(x, y, dx, dy) with the offset (dx, dy) from the centre. The octant's x is
// only walked where one of its eight mirror images can be on screen, so a
// huge circle costs no more than a small one.
template <typename F>
void visit_circle(int64_t cx, int64_t cy, int64_t r, F f) {
    if (r < 0) return;
    const std::array<XRange, 4> ranges = on_screen_x(cx, cy, r);

    int64_t next = 0;  // x values below this are done
    for (const XRange& g : ranges) {
        const int64_t start = std::max(g.lo, next);
        if (start > g.hi) continue;
        int64_t y = octant_y(r, start);
        // The midpoint decision for the step after x.
        auto d = static_cast<int64_t>(Wide{start + 1} * (start + 1) + Wide{y} * y - y - Wide{r} * r);
        for (int64_t x = start; x <= g.hi; ++x) {
            for (int64_t sx : {-1, 1})
                for (int64_t sy : {-1, 1}) {
                    f(cx + sx * x, cy + sy * y, sx * x, sy * y);
                    f(cx + sx * y, cy + sy * x, sx * y, sy * x);
                }
            if (d < 0) {
                d += 2 * x + 3;
            } else {
                d += 2 * (x - y) + 5;
                --y;
            }
        }
        next = g.hi + 1;
    }
}

// Rounds num / den to nearest, halves away from zero; den > 0.
int64_t div_round(int64_t num, int64_t den) {
    return num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
}

int saturate(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// Pixels per glyph unit of the stroked font, as fractions. Size 4 and the
// user size 1:1 are the font's default size, one pixel per unit.
struct StrokeScale {
    int64_t nx, dx, ny, dy;

    StrokeScale(int size, int mult_x, int div_x, int mult_y, int div_y) {
        if (size == USER_CHAR_SIZE) {
            nx = mult_x, dx = div_x;
            ny = mult_y, dy = div_y;
        } else {
            nx = ny = size;
            dx = dy = 4;
        }
    }
    int64_t x(int64_t units) const { return div_round(units * nx, dx); }
    int64_t y(int64_t units) const { return div_round(units * ny, dy); }
    int64_t advance(unsigned char c) const { return x(kStrokeGlyphs[c].advance); }
    bool operator==(const StrokeScale&) const = default;
};

// Glyph boxes up to this many pixels high are drawn with the stair steps taken out.
constexpr int kSmallGlyphPixels = 48;

struct Pixel {
    int64_t x, y;
    bool operator==(const Pixel&) const = default;
};
struct TracedPixel {
    Pixel at;
    bool corner;  // a turn of the glyph's design, never taken out
};

// Appends the next pixel of a stroke, dropping repeats and the middle pixel
// of an L-shaped step, which a thin stroke does not need.
void add_stroke_pixel(std::vector<TracedPixel>& pixels, Pixel p) {
    if (!pixels.empty() && pixels.back().at == p) return;
    if (pixels.size() >= 2) {
        const TracedPixel& b = pixels.back();
        const Pixel a = pixels[pixels.size() - 2].at;
        const bool step_in = a.x == b.at.x || a.y == b.at.y;
        const bool step_out = p.x == b.at.x || p.y == b.at.y;
        if (!b.corner && step_in && step_out && std::llabs(a.x - p.x) == 1 && std::llabs(a.y - p.y) == 1)
            pixels.pop_back();
    }
    pixels.push_back({p, false});
}

// Traces a small glyph with its origin at (left, top), handing each pixel to
// put(x, y) stroke by stroke; only pixels on screen are traced.
template <typename Put>
void trace_glyph(unsigned char c, const StrokeScale& scale, int64_t left, int64_t top, Put put) {
    const StrokeGlyph& g = kStrokeGlyphs[c];
    const StrokePoint* points = kStrokePoints + g.first;
    const auto at = [&](int i) { return Pixel{left + scale.x(points[i].x), top + scale.y(points[i].y)}; };
    std::vector<TracedPixel> pixels;
    const auto flush = [&] {
        for (const TracedPixel& p : pixels) put(p.at.x, p.at.y);
        pixels.clear();
    };
    for (int i = 1; i < g.count; ++i) {
        if (!points[i].pen_down) continue;
        const Pixel from = at(i - 1), to = at(i);
        if (!points[i - 1].pen_down) flush();
        trace_line(from.x, from.y, to.x, to.y, [&](int64_t, int64_t x, int64_t y) {
            add_stroke_pixel(pixels, {x, y});
        });
        // A sharp turn at the end point is part of the design: keep its pixel.
        if (i + 1 < g.count && points[i + 1].pen_down && !pixels.empty()) {
            const int ux = points[i].x - points[i - 1].x, uy = points[i].y - points[i - 1].y;
            const int vx = points[i + 1].x - points[i].x, vy = points[i + 1].y - points[i].y;
            if (ux * vx + uy * vy <= 0) pixels.back().corner = true;
        }
    }
    flush();
}

// A small glyph's pixels relative to its origin as spans of eight pixels
// along its rows: each at its offset in the framebuffer, with the bytes it
// sets (as kGlyphRowMasks has them). The pixels' bounds, and how far the
// last span's eight bytes reach past the origin.
struct GlyphPixels {
    std::vector<int32_t> offsets;
    int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

}  // namespace

// Each glyph's advance scaled, and each small glyph traced, once per size
// (at the middle of the screen, where no small glyph reaches an edge); the
// screens use one or two sizes.
struct Graphics::GlyphCache {
    std::optional<StrokeScale> scale;
    std::array<int64_t, 256> advances{};
    std::array<std::optional<GlyphPixels>, 256> glyphs;

    void use(const StrokeScale& at);
    const GlyphPixels& traced(unsigned char c, const StrokeScale& at);
};

void Graphics::GlyphCache::use(const StrokeScale& at) {
    if (scale == at) return;
    scale = at;
    for (int c = 0; c < 256; ++c) advances[c] = at.advance(static_cast<unsigned char>(c));
    for (auto& g : glyphs) g.reset();
}

const GlyphPixels& Graphics::GlyphCache::traced(unsigned char c, const StrokeScale& at) {
    use(at);
    std::optional<GlyphPixels>& g = glyphs[c];
    if (!g) {
        g.emplace();
        constexpr int64_t kX = kScreenWidth / 2, kY = kScreenHeight / 2;
        std::vector<Pixel> pixels;
        trace_glyph(c, at, kX, kY, [&](int64_t x, int64_t y) { pixels.push_back({x - kX, y - kY}); });
        // One colour: the order of the pixels does not matter, only which are set.
        std::sort(pixels.begin(), pixels.end(), [](Pixel a, Pixel b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
        for (const Pixel& p : pixels) g->offsets.push_back(static_cast<int32_t>(p.y * kScreenWidth + p.x));
        for (const Pixel& p : pixels) {
            if (&p == &pixels.front()) g->x0 = g->x1 = p.x, g->y0 = g->y1 = p.y;
            g->x0 = std::min(g->x0, p.x), g->x1 = std::max(g->x1, p.x);
            g->y0 = std::min(g->y0, p.y), g->y1 = std::max(g->y1, p.y);
        }
    }
    return *g;
}

Graphics::Graphics(Framebuffer& fb) : fb_(fb), glyphs_(std::make_unique<GlyphCache>()) {}

Graphics::~Graphics() = default;

void Graphics::reset() {
    s_ = Settings{};
    clear();
}

void Graphics::clear() {
    fb_.pixels.fill(0);
    s_.cx = 0;
    s_.cy = 0;
}

void Graphics::set_colour(int c) { s_.colour = c & 15; }
int Graphics::colour() const { return s_.colour; }

// Unknown styles and patterns leave the state as it was.
void Graphics::set_line_style(int style) {
    if (style >= 0 && style < static_cast<int>(std::size(kLinePatterns))) s_.line_style = style;
}

void Graphics::set_fill_style(int pattern, int c) {
    if (!find_fill(pattern)) return;
    s_.fill_pattern = pattern;
    s_.fill_colour = c & 15;
}

// Font 0 is the bitmap font; every stroked font is drawn with the one small
// font there is. Only horizontal text is drawn.
void Graphics::set_text_style(int font, int direction, int size) {
    s_.font = font == DEFAULT_FONT ? DEFAULT_FONT : SMALL_FONT;
    s_.direction = direction;
    s_.char_size = std::clamp(size, 0, 10);
}

void Graphics::set_text_justify(int horizontal, int vertical) {
    s_.justify_h = horizontal;
    s_.justify_v = vertical;
}

// A divisor of zero (or any size that is not positive) keeps that direction
// at the font's default size.
void Graphics::set_user_char_size(int mult_x, int div_x, int mult_y, int div_y) {
    const bool x_ok = mult_x > 0 && div_x > 0, y_ok = mult_y > 0 && div_y > 0;
    s_.mult_x = x_ok ? mult_x : 1;
    s_.div_x = x_ok ? div_x : 1;
    s_.mult_y = y_ok ? mult_y : 1;
    s_.div_y = y_ok ? div_y : 1;
}

// The sides run around from the first corner, each with its own pattern start.
void Graphics::rectangle(int x1, int y1, int x2, int y2) {
    const unsigned pattern = kLinePatterns[s_.line_style];
    const auto colour = static_cast<uint8_t>(s_.colour);
    draw_line(fb_, x1, y1, x2, y1, pattern, colour);
    draw_line(fb_, x2, y1, x2, y2, pattern, colour);
    draw_line(fb_, x2, y2, x1, y2, pattern, colour);
    draw_line(fb_, x1, y2, x1, y1, pattern, colour);
}

void Graphics::bar(int x1, int y1, int x2, int y2) {
    const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kScreenWidth - 1);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
    if (left > right) return;
    const FillPattern& p = *find_fill(s_.fill_pattern);
    const auto fill = static_cast<uint8_t>(s_.fill_colour);
    const auto width = static_cast<std::size_t>(right - left + 1);
    for (int y = top; y <= bottom; ++y) {
        const uint8_t bits = p.rows[y & 7];
        uint8_t* row = &fb_.at(left, y);
        if (bits == 0x00 || bits == 0xFF) {  // solid and empty rows are one span
            fill_span(row, bits ? fill : 0, width);
            continue;
        }
        // A patterned row repeats every 8 pixels: written 8 at a time, each
        // word starting at the pattern's phase of the bar's left edge.
        uint8_t repeat[16];
        for (int k = 0; k < 16; ++k) repeat[k] = bits >> (7 - (k & 7)) & 1 ? fill : 0;
        const uint8_t* word = repeat + (left & 7);
        std::size_t done = 0;
        for (; done + 8 <= width; done += 8) std::memcpy(row + done, word, 8);
        std::memcpy(row + done, word, width - done);
    }
}

void Graphics::line(int x1, int y1, int x2, int y2) {
    draw_line(fb_, x1, y1, x2, y2, kLinePatterns[s_.line_style], static_cast<uint8_t>(s_.colour));
}

void Graphics::move_to(int x, int y) {
    s_.cx = x;
    s_.cy = y;
}

void Graphics::line_to(int x, int y) {
    line(s_.cx, s_.cy, x, y);
    move_to(x, y);
}

void Graphics::circle(int x, int y, int r) {
    const auto colour = static_cast<uint8_t>(s_.colour);
    visit_circle(x, y, r, [&](int64_t px, int64_t py, int64_t, int64_t) { plot(fb_, px, py, colour); });
}

void Graphics::arc(int x, int y, int a0, int a1, int r) {
    const auto colour = static_cast<uint8_t>(s_.colour);
    int64_t span = int64_t{a1} - a0;
    if (span >= 360) {
        circle(x, y, r);
        return;
    }
    if (span < 0) span = (span % 360 + 360) % 360;
    const double start = (a0 % 360 + 360) % 360;
    // Pixel angles are compared with a small tolerance, so that a pixel lying
    // exactly on an end angle belongs to the arc.
    constexpr double kEps = 1e-9;
    visit_circle(x, y, r, [&](int64_t px, int64_t py, int64_t dx, int64_t dy) {
        double angle = std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * (180 / std::numbers::pi);
        double from_start = angle - start;
        while (from_start < 0) from_start += 360;
        if (from_start >= 360 - kEps) from_start = 0;
        if (from_start <= static_cast<double>(span) + kEps) plot(fb_, px, py, colour);
    });
}

int Graphics::text_width(std::string_view s) const {
    int64_t width = 0;
    if (s_.font == DEFAULT_FONT) {
        width = int64_t{8} * std::max(s_.char_size, 1) * static_cast<int64_t>(s.size());
    } else {
        const StrokeScale scale(s_.char_size, s_.mult_x, s_.div_x, s_.mult_y, s_.div_y);
        glyphs_->use(scale);
        for (unsigned char c : s) width += glyphs_->advances[c];
    }
    return saturate(width);
}

void Graphics::text(int x, int y, std::string_view s) {
    const auto colour = static_cast<uint8_t>(s_.colour);
    const uint64_t colours = colour * 0x0101010101010101ull;  // eight pixels' worth
    const StrokeScale scale(s_.char_size, s_.mult_x, s_.div_x, s_.mult_y, s_.div_y);
    const int64_t width = s_.justify_h == LEFT_TEXT ? 0 : text_width(s);
    const int64_t height = s_.font == DEFAULT_FONT ? int64_t{8} * std::max(s_.char_size, 1)
                                                   : scale.y(kStrokeBaseline + 1);
    int64_t left = x;
    if (s_.justify_h == CENTER_TEXT) left -= width / 2;
    if (s_.justify_h == RIGHT_TEXT) left -= width;
    // Top justification puts the top of the glyph box at y, bottom justification
    // the stroked font's baseline row and the bitmap font's last row at y - 1.
    int64_t top = y;
    if (s_.justify_v == CENTER_TEXT) top -= height / 2;
    if (s_.justify_v == BOTTOM_TEXT) top -= height;

    if (s_.font == DEFAULT_FONT) {
        const int n = std::max(s_.char_size, 1);
        for (unsigned char c : s) {
            const bool inside = left >= 0 && left + 8 * n <= kScreenWidth && top >= 0 && top + 8 * n <= kScreenHeight;
            if (inside && n == 1) {  // the usual case: eight pixels at a time, set where the glyph's bits are
                uint8_t* out = &fb_.at(static_cast<int>(left), static_cast<int>(top));
                for (int row = 0; row < 8; ++row, out += kScreenWidth) {
                    if (kFont8x8[c][row] == 0) continue;  // the blank and the rows above and below a letter
                    const uint64_t mask = kGlyphRowMasks[kFont8x8[c][row]];
                    uint64_t pixels;
                    std::memcpy(&pixels, out, sizeof pixels);
                    pixels = (pixels & ~mask) | (colours & mask);
                    std::memcpy(out, &pixels, sizeof pixels);
                }
                left += 8;
                continue;
            }
            for (int row = 0; row < 8; ++row) {
                const uint8_t bits = kFont8x8[c][row];
                for (int col = 0; col < 8; ++col) {
                    if (!(bits >> (7 - col) & 1)) continue;
                    for (int i = 0; i < n; ++i)
                        for (int j = 0; j < n; ++j) plot(fb_, left + col * n + j, top + row * n + i, colour);
                }
            }
            left += 8 * n;
        }
        return;
    }

    // Small glyphs are traced pixel by pixel so that the stair steps which
    // rounding puts into their curves can be taken out; large ones are plain
    // clipped lines.
    const bool small = scale.x(kStrokeBoxHeight) <= kSmallGlyphPixels && scale.y(kStrokeBoxHeight) <= kSmallGlyphPixels;
    glyphs_->use(scale);
    for (unsigned char c : s) {
        if (small) {
            // A glyph wholly on screen is its traced pixels moved to its place;
            // one that is cut by the edge is traced where it stands.
            const GlyphPixels& g = glyphs_->traced(c, scale);
            const int64_t origin = top * kScreenWidth + left;
            if (g.offsets.empty()) {  // a blank
            } else if (left + g.x0 >= 0 && left + g.x1 < kScreenWidth && top + g.y0 >= 0 &&
                       top + g.y1 < kScreenHeight) {
                uint8_t* out = fb_.pixels.data() + origin;
                for (const int32_t offset : g.offsets) out[offset] = colour;
            } else {
                trace_glyph(c, scale, left, top, [&](int64_t x, int64_t y) { plot(fb_, x, y, colour); });
            }
        } else {
            const StrokeGlyph& g = kStrokeGlyphs[c];
            const StrokePoint* points = kStrokePoints + g.first;
            const auto at = [&](int i) { return Pixel{left + scale.x(points[i].x), top + scale.y(points[i].y)}; };
            for (int i = 1; i < g.count; ++i) {
                if (!points[i].pen_down) continue;
                const Pixel from = at(i - 1), to = at(i);
                draw_line(fb_, from.x, from.y, to.x, to.y, 0xFFFF, colour);
            }
        }
        left += glyphs_->advances[c];
    }
}

int Graphics::pixel(int x, int y) const {
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return 0;
    return fb_.at(x, y);
}

}  // namespace pc
