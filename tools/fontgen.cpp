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

#include "../src/platform/fonts.h"

namespace {

using platform::kStrokeCapHeight;
using platform::kStrokeCapPixels;
using platform::kStrokeMaxAdvancePixels;

// Code page 437 as Unicode; codes 1 to 31 and 127 are the PC's graphic
// characters, code 0 has no glyph.
constexpr std::array<char32_t, 256> kCp437 = {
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
    for (int code : {0x9B, 0x9D, 0xAF}) font8[code] = glyph_for(uni2, kCp437[code], argv[2]);

    std::array<std::vector<uint8_t>, 256> font16;
    font16[0] = std::vector<uint8_t>(16, 0);
    for (int code = 1; code < 256; ++code) font16[code] = glyph_for(vga16, kCp437[code], argv[3]);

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
