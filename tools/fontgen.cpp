// Build-time tool: reads Debian's console fonts (PSF1 or PSF2, gzipped) and
// the Hershey Roman simplex font, and writes them as C++ tables, so that the
// program needs no font file when it runs.
//
//   fontgen CP865_8X8 UNI2_VGA8 DEFAULT_8X16 ROWMANS_JHF OUT_CPP
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/fonts.h"

namespace {

using platform::kStrokeCapHeight;
using platform::kStrokeCapPixels;
using platform::kStrokeMaxAdvancePixels;


[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

std::vector<uint8_t> read_gzip(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) fail("cannot open " + path);
    std::vector<uint8_t> data;
    uint8_t buf[16384];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
    const bool failed = n < 0;
    gzclose(f);
    if (failed) fail("cannot read " + path);
    return data;
}

// A console font: glyph bitmaps (8 pixels wide) and, where the font has a
// Unicode table, the glyph of each code point.
struct ConsoleFont {
    int height = 0;
    std::vector<std::vector<uint8_t>> glyphs;
    std::map<char32_t, int> glyph_of;
};

uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence of a PSF2 Unicode table.
char32_t next_utf8(const std::vector<uint8_t>& d, size_t& at, const std::string& path) {
    const uint8_t b = d[at++];
    int more = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (more < 0) fail(path + ": bad UTF-8 in Unicode table");
    char32_t c = more == 0 ? b : b & (0x3F >> more);
    for (; more > 0; --more) {
        if (at >= d.size() || (d[at] & 0xC0) != 0x80) fail(path + ": bad UTF-8 in Unicode table");
        c = c << 6 | (d[at++] & 0x3F);
    }
    return c;
}

ConsoleFont read_psf(const std::string& path) {
    const std::vector<uint8_t> d = read_gzip(path);
    ConsoleFont font;
    size_t count = 0, stride = 0, start = 0;
    bool has_table = false, psf2 = false;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        count = d[2] & 0x01 ? 512 : 256;
        has_table = d[2] & 0x06;
        font.height = d[3];
        stride = font.height;
        start = 4;
    } else if (d.size() >= 32 && le32(d, 0) == 0x864AB572) {
        psf2 = true;
        start = le32(d, 8);
        has_table = le32(d, 12) & 1;
        count = le32(d, 16);
        stride = le32(d, 20);
        font.height = static_cast<int>(le32(d, 24));
        if (le32(d, 28) != 8) fail(path + ": only 8 pixel wide fonts are supported");
    } else {
        fail(path + ": not a PSF font");
    }
    if (d.size() < start + count * stride) fail(path + ": truncated");
    for (size_t g = 0; g < count; ++g)
        font.glyphs.emplace_back(d.begin() + start + g * stride, d.begin() + start + (g + 1) * stride);
    if (!has_table) return font;

    // Each glyph's entry lists its code points, then sequences (which we do
    // not need), and ends with a terminator.
    size_t at = start + count * stride;
    for (size_t g = 0; g < count; ++g) {
        bool in_sequence = false;
        for (;;) {
            if (at >= d.size()) fail(path + ": truncated Unicode table");
            char32_t c;
            if (psf2) {
                if (d[at] == 0xFF) { ++at; break; }
                if (d[at] == 0xFE) { ++at; in_sequence = true; continue; }
                c = next_utf8(d, at, path);
            } else {
                if (at + 1 >= d.size()) fail(path + ": truncated Unicode table");
                c = d[at] | d[at + 1] << 8;
                at += 2;
                if (c == 0xFFFF) break;
                if (c == 0xFFFE) { in_sequence = true; continue; }
            }
            if (!in_sequence) font.glyph_of.emplace(c, static_cast<int>(g));
        }
    }
    return font;
}

const std::vector<uint8_t>& glyph_for(const ConsoleFont& font, char32_t c, const std::string& name) {
    auto it = font.glyph_of.find(c);
    if (it == font.glyph_of.end()) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
        fail(name + " has no glyph for " + buf);
    }
    return font.glyphs[it->second];
}

// --- The stroked font ---

struct Point {
    int x, y;
    bool pen_down;
};
struct Glyph {
    std::vector<Point> points;
    int advance = 0;
};

// Hershey glyphs: a 5-digit number, a 3-digit count of coordinate pairs, then
// the pairs as letters relative to 'R'; the first pair is the left and right
// edge, " R" lifts the pen. Long glyphs may run on over several lines.
std::vector<Glyph> read_hershey(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot open " + path);
    std::string text;
    for (char c; in.get(c);)
        if (c != '\n' && c != '\r') text += c;
    std::vector<Glyph> glyphs;
    size_t at = 0;
    while (at < text.size()) {
        if (text.size() - at < 8) fail(path + ": truncated glyph header");
        const int pairs = std::stoi(text.substr(at + 5, 3));
        at += 8;
        if (pairs < 1 || text.size() - at < 2 * static_cast<size_t>(pairs)) fail(path + ": truncated glyph");
        const int left = text[at] - 'R', right = text[at + 1] - 'R';
        Glyph g;
        g.advance = right - left;
        bool pen_down = false;
        for (int i = 1; i < pairs; ++i) {
            const char cx = text[at + 2 * i], cy = text[at + 2 * i + 1];
            if (cx == ' ' && cy == 'R') {
                pen_down = false;
                continue;
            }
            // Cap line at 0 and the glyph's left edge at 0.
            g.points.push_back({cx - 'R' - left, cy - 'R' + 12, pen_down});
            pen_down = true;
        }
        at += 2 * pairs;
        glyphs.push_back(std::move(g));
    }
    return glyphs;
}

// Pixels of a horizontal distance in glyph units at the default size.
int default_pixels(int units) { return (2 * units * kStrokeCapPixels + kStrokeCapHeight) / (2 * kStrokeCapHeight); }

void squeeze(Glyph& g, int from, int to) {
    for (Point& p : g.points) p.x = (2 * p.x * to + from) / (2 * from);
}

// Glyphs too wide for the largest advance in pixels are narrowed to fit, and
// so are glyphs whose ink would reach the next glyph's first column.
void fit_advance(Glyph& g) {
    int widest = g.advance;
    while (default_pixels(widest) > kStrokeMaxAdvancePixels) --widest;
    if (widest < g.advance) {
        squeeze(g, g.advance, widest);
        g.advance = widest;
    }
    int ink = 0;
    for (const Point& p : g.points) ink = std::max(ink, p.x);
    int room = ink;
    while (room > 0 && default_pixels(room) >= default_pixels(g.advance)) --room;
    if (room < ink) squeeze(g, ink, room);
}

// Two dots above a letter; the dots sit on the cap line over lower-case
// letters and above it over capitals.
Glyph with_dots(const Glyph& base, bool capital) {
    Glyph g = base;
    int lo = 1000, hi = -1000;
    for (const Point& p : base.points) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    const int mid = (lo + hi) / 2;
    const int y = capital ? -7 : 1;
    for (int dx : {-4, 4}) {
        g.points.push_back({mid + dx, y, false});
        g.points.push_back({mid + dx, y, true});
    }
    return g;
}

// A glyph of our own from strokes of (x, y) points.
Glyph drawn(int advance, std::initializer_list<std::initializer_list<std::array<int, 2>>> strokes) {
    Glyph g;
    g.advance = advance;
    for (const auto& stroke : strokes) {
        bool pen_down = false;
        for (const auto& p : stroke) {
            g.points.push_back({p[0], p[1], pen_down});
            pen_down = true;
        }
    }
    return g;
}

// The sharp s, which the Roman simplex set lacks: a tall stem with two bowls.
Glyph sharp_s() {
    return drawn(19, {{{4, 21}, {4, 5}, {5, 1}, {7, 0}, {10, 0}, {12, 1}, {13, 3}, {13, 5}, {12, 7}, {9, 8},
                       {12, 9}, {14, 11}, {15, 14}, {15, 17}, {14, 19}, {12, 21}, {9, 21}, {7, 20}}});
}

// At the default size a lower-case letter is five pixels high and four wide.
// There Roman simplex's single-storey a reads as o, and the curled ends of e
// and s make them read as a and 8; these three are drawn on that grid.
Glyph small_a() {
    return drawn(19, {{{4, 8}, {6, 7}, {11, 7}, {14, 9}, {14, 21}},
                      {{14, 14}, {6, 14}, {4, 15}, {4, 19}, {6, 21}, {11, 21}, {14, 19}}});
}
Glyph small_e() {
    return drawn(18, {{{4, 14}, {14, 14}, {14, 11}, {11, 7}, {6, 7}, {4, 10}, {4, 18}, {6, 21}, {14, 21}}});
}
Glyph small_s() {
    return drawn(17, {{{14, 7}, {6, 7}, {4, 10}, {6, 14}, {11, 14}, {14, 18}, {11, 21}, {4, 21}}});
}

void write_rows(std::FILE* out, const std::vector<uint8_t>& rows) {
    std::fputs("{", out);
    for (size_t i = 0; i < rows.size(); ++i) std::fprintf(out, "%s0x%02X", i ? "," : "", rows[i]);
    std::fputs("}", out);
}

void write_bitmap_font(std::FILE* out, const char* name, int height,
                       const std::array<std::vector<uint8_t>, 256>& glyphs) {
    std::fprintf(out, "const uint8_t %s[256][%d] = {\n", name, height);
    for (int code = 0; code < 256; ++code) {
        std::fputs("    ", out);
        write_rows(out, glyphs[code]);
        std::fprintf(out, ",  // %02X\n", code);
    }
    std::fputs("};\n\n", out);
}

void generate(char** argv) {
    const ConsoleFont cp865 = read_psf(argv[1]);
    const ConsoleFont uni2 = read_psf(argv[2]);
    const ConsoleFont vga16 = read_psf(argv[3]);
    std::vector<Glyph> hershey = read_hershey(argv[4]);
    if (cp865.height != 8 || cp865.glyphs.size() < 256) fail(std::string(argv[1]) + ": expected 256 8x8 glyphs");
    if (uni2.height != 8) fail(std::string(argv[2]) + ": expected an 8x8 font");
    if (vga16.height != 16) fail(std::string(argv[3]) + ": expected an 8x16 font");
    if (hershey.size() < 95) fail(std::string(argv[4]) + ": expected the 95 printable ASCII glyphs");

    // Code page 865 differs from 437 in three places.
    std::array<std::vector<uint8_t>, 256> font8;
    for (int code = 0; code < 256; ++code) font8[code] = cp865.glyphs[code];
    for (int code : {0x9B, 0x9D, 0xAF}) font8[code] = glyph_for(uni2, platform::cp437_char(static_cast<unsigned char>(code)), argv[2]);

    std::array<std::vector<uint8_t>, 256> font16;
    font16[0] = std::vector<uint8_t>(16, 0);
    for (int code = 1; code < 256; ++code) font16[code] = glyph_for(vga16, platform::cp437_char(static_cast<unsigned char>(code)), argv[3]);

    std::array<Glyph, 256> strokes;
    for (int i = 0; i < 95; ++i) strokes[32 + i] = hershey[i];
    // Debian's file carries a degree sign after the ASCII set.
    if (hershey.size() > 95) strokes[0xF8] = hershey[95];
    strokes['a'] = small_a();
    strokes['e'] = small_e();
    strokes['s'] = small_s();
    const auto ascii = [&](char c) -> const Glyph& { return strokes[static_cast<unsigned char>(c)]; };
    strokes[0x84] = with_dots(ascii('a'), false);
    strokes[0x94] = with_dots(ascii('o'), false);
    strokes[0x81] = with_dots(ascii('u'), false);
    strokes[0x8E] = with_dots(ascii('A'), true);
    strokes[0x99] = with_dots(ascii('O'), true);
    strokes[0x9A] = with_dots(ascii('U'), true);
    strokes[0xE1] = sharp_s();
    for (Glyph& g : strokes) {
        if (g.points.empty()) g.advance = ascii(' ').advance;
        fit_advance(g);
    }

    std::FILE* out = std::fopen(argv[5], "w");
    if (!out) fail(std::string("cannot write ") + argv[5]);
    std::fputs("// Generated by tools/fontgen from Debian's console and Hershey fonts. Do not edit.\n"
               "#include \"platform/fonts.h\"\n\nnamespace platform {\n\n", out);
    write_bitmap_font(out, "kFont8x8", 8, font8);
    write_bitmap_font(out, "kFont8x16", 16, font16);

    std::fputs("const StrokePoint kStrokePoints[] = {\n", out);
    std::vector<std::pair<int, int>> spans;
    int total = 0;
    for (int code = 0; code < 256; ++code) {
        const Glyph& g = strokes[code];
        spans.emplace_back(total, static_cast<int>(g.points.size()));
        if (g.points.empty()) continue;
        std::fputs("   ", out);
        for (const Point& p : g.points) {
            if (p.x < -128 || p.x > 127 || p.y < -128 || p.y > 127) fail("stroke point out of range");
            std::fprintf(out, " {%d,%d,%d},", p.x, p.y, p.pen_down ? 1 : 0);
        }
        std::fprintf(out, "  // %02X\n", code);
        total += static_cast<int>(g.points.size());
    }
    if (total > 32767) fail("too many stroke points");
    std::fputs("};\n\nconst StrokeGlyph kStrokeGlyphs[256] = {\n", out);
    for (int code = 0; code < 256; ++code)
        std::fprintf(out, "    {%d, %d, %d},  // %02X\n", spans[code].first, spans[code].second,
                     strokes[code].advance, code);
    std::fputs("};\n\n}  // namespace platform\n", out);
    if (std::fclose(out) != 0) fail(std::string("cannot write ") + argv[5]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: fontgen CP865_8X8 UNI2_VGA8 DEFAULT_8X16 ROWMANS_JHF OUT_CPP\n");
        return 2;
    }
    try {
        generate(argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        std::remove(argv[5]);
        return 1;
    }
    return 0;
}
