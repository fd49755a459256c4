// Draws the program's icon: a lever clamped on a shaft, seen along the
// shaft, in the screens' 16 colours. Each size has its own geometry with
// edges on whole pixels, so outlines stay one clean pixel at 16 px; the
// small sizes are drawn without smoothing, as pixel art, and lose the
// hatching and the thread. Run once; its output is committed.
//   usage: icongen OUT_DIR    writes klemm.svg and klemm-16.png ... klemm-256.png
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The screens' palette.
constexpr unsigned kBlack = 0x000000, kBlue = 0x0000AA, kCyan = 0x00AAAA, kGrey = 0xAAAAAA, kLightBlue = 0x5555FF,
                   kLightCyan = 0x55FFFF, kYellow = 0xFFFF55, kWhite = 0xFFFFFF, kBrown = 0xAA5500;

// Everything in pixels of the size drawn; y grows downwards.
struct Geometry {
    double size;
    double tile_radius, tile_border;
    double line;                    // outline width
    double cx, cy, hub_r, shaft_r;  // hub and shaft, centred on the bore
    double jaw_right, jaw_top, jaw_bottom, jaw_corner;
    double slot_top, slot_bottom;    // open to the right
    double screw_left, screw_right;  // the shank
    double head_left, head_right, head_top, screw_bottom;
    bool smooth = false, hatch = false, thread = false, shine = false;
};

// The large design, on a 256 grid, scaled to whole pixels.
Geometry scaled(int size) {
    const double k = size / 256.0;
    auto at = [k](double v) { return std::round(v * k); };
    Geometry g{};
    g.size = size;
    g.tile_radius = at(40);
    g.tile_border = std::max(1.0, at(6));
    g.line = std::max(2.0, at(6));
    g.cx = at(92);
    g.cy = at(136);
    g.hub_r = at(72);
    g.shaft_r = at(36);
    g.jaw_right = at(232);
    g.jaw_top = at(96);
    g.jaw_bottom = at(176);
    g.jaw_corner = at(10);
    g.slot_top = g.cy - std::max(1.0, at(5));
    g.slot_bottom = g.cy + std::max(1.0, at(5));
    g.screw_left = at(168);
    g.screw_right = at(204);
    g.head_left = at(156);
    g.head_right = at(216);
    g.head_top = at(56);
    g.screw_bottom = at(204);
    g.smooth = true;
    g.hatch = size >= 64;
    g.thread = size >= 64;
    g.shine = size >= 64;
    return g;
}

// The small sizes, placed pixel by pixel: one-pixel outlines, circles
// centred on a pixel so that they come out round, a slot one or two pixels
// wide and a shank three or four, so that the screw keeps its yellow.
Geometry geometry(int size) {
    switch (size) {
    case 16:
        return {.size = 16,
                .tile_radius = 2,
                .tile_border = 1,
                .line = 1,
                .cx = 5.5,
                .cy = 8.5,
                .hub_r = 4.7,
                .shaft_r = 2.5,
                .jaw_right = 15,
                .jaw_top = 5,
                .jaw_bottom = 12,
                .jaw_corner = 0,
                .slot_top = 8,
                .slot_bottom = 9,
                .screw_left = 10,
                .screw_right = 13,
                .head_left = 9,
                .head_right = 14,
                .head_top = 2,
                .screw_bottom = 14};
    case 24:
        return {.size = 24,
                .tile_radius = 3,
                .tile_border = 1,
                .line = 1,
                .cx = 8.5,
                .cy = 12.5,
                .hub_r = 6.7,
                .shaft_r = 3.6,
                .jaw_right = 22,
                .jaw_top = 8,
                .jaw_bottom = 17,
                .jaw_corner = 0,
                .slot_top = 12,
                .slot_bottom = 13,
                .screw_left = 15,
                .screw_right = 19,
                .head_left = 14,
                .head_right = 20,
                .head_top = 4,
                .screw_bottom = 20};
    case 32:
        return {.size = 32,
                .tile_radius = 4,
                .tile_border = 1,
                .line = 1,
                .cx = 11,
                .cy = 17,
                .hub_r = 9,
                .shaft_r = 4.6,
                .jaw_right = 30,
                .jaw_top = 11,
                .jaw_bottom = 23,
                .jaw_corner = 1,
                .slot_top = 16,
                .slot_bottom = 18,
                .screw_left = 20,
                .screw_right = 24,
                .head_left = 18,
                .head_right = 26,
                .head_top = 5,
                .screw_bottom = 27};
    default: return scaled(size);
    }
}

void colour(cairo_t* cr, unsigned rgb) {
    cairo_set_source_rgb(cr, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
}

void rounded_rectangle(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
    if (r <= 0) {
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The right jaws' block, its left end hidden in the hub, inset by d.
void jaws(cairo_t* cr, const Geometry& g, double d) {
    const double r = std::max(0.0, g.jaw_corner - d);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, g.cx, g.jaw_top + d);
    cairo_arc(cr, g.jaw_right - d - r, g.jaw_top + d + r, r, -M_PI / 2, 0);
    cairo_arc(cr, g.jaw_right - d - r, g.jaw_bottom - d - r, r, 0, M_PI / 2);
    cairo_line_to(cr, g.cx, g.jaw_bottom - d);
    cairo_close_path(cr);
}

void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// A filled outline: the shape in black, then again inset by the line width.
template <typename Shape>
void outlined(cairo_t* cr, const Geometry& g, unsigned fill, Shape shape) {
    shape(0.0);
    colour(cr, kBlack);
    cairo_fill(cr);
    shape(g.line);
    colour(cr, fill);
    cairo_fill(cr);
}

void draw(cairo_t* cr, const Geometry& g) {
    cairo_set_antialias(cr, g.smooth ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
    // The tile: the screens' blue with a light edge, so that it reads on
    // dark and light desktops alike.
    rounded_rectangle(cr, 0, 0, g.size, g.size, g.tile_radius);
    colour(cr, kLightBlue);
    cairo_fill(cr);
    rounded_rectangle(cr, g.tile_border, g.tile_border, g.size - g.tile_border, g.size - g.tile_border,
                      std::max(0.0, g.tile_radius - g.tile_border));
    colour(cr, kBlue);
    cairo_fill(cr);

    // Hub and jaws as one body of steel.
    disc(cr, g.cx, g.cy, g.hub_r);
    jaws(cr, g, 0);
    colour(cr, kBlack);
    cairo_fill(cr);
    disc(cr, g.cx, g.cy, g.hub_r - g.line);
    jaws(cr, g, g.line);
    colour(cr, kGrey);
    cairo_fill(cr);
    if (g.shine) {
        // Light from the upper left on the hub's rim.
        cairo_set_line_width(cr, g.line);
        cairo_arc(cr, g.cx, g.cy, g.hub_r - 2.5 * g.line, M_PI * 1.05, M_PI * 1.45);
        colour(cr, kWhite);
        cairo_stroke(cr);
    }
    // The slot that lets the jaws close on the shaft.
    cairo_rectangle(cr, g.cx, g.slot_top, g.jaw_right - g.cx, g.slot_bottom - g.slot_top);
    colour(cr, kBlack);
    cairo_fill(cr);

    // The shaft in section.
    outlined(cr, g, kLightCyan, [&](double d) { disc(cr, g.cx, g.cy, g.shaft_r - d); });
    if (g.hatch) {
        cairo_save(cr);
        disc(cr, g.cx, g.cy, g.shaft_r - g.line);
        cairo_clip(cr);
        cairo_set_line_width(cr, std::max(1.0, g.line / 2));
        const double step = g.shaft_r / 2.5;
        for (double t = -2 * g.shaft_r; t <= 2 * g.shaft_r; t += step) {
            cairo_move_to(cr, g.cx + t - g.shaft_r, g.cy + g.shaft_r);
            cairo_line_to(cr, g.cx + t + g.shaft_r, g.cy - g.shaft_r);
        }
        colour(cr, kCyan);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    // The screw across the slot: head on the upper jaw, shank through both.
    outlined(cr, g, kYellow, [&](double d) {
        cairo_rectangle(cr, g.screw_left + d, g.jaw_top - g.line, g.screw_right - g.screw_left - 2 * d,
                        g.screw_bottom - g.jaw_top + g.line - d);
    });
    outlined(cr, g, kYellow, [&](double d) {
        rounded_rectangle(cr, g.head_left + d, g.head_top + d, g.head_right - d, g.jaw_top - d,
                          std::max(0.0, g.line * 1.5 - d));
    });
    if (g.thread) {
        cairo_set_line_width(cr, std::max(1.0, g.line / 2));
        const double pitch = 2 * g.line;
        for (double y = g.slot_bottom + pitch; y < g.screw_bottom - g.line; y += pitch) {
            cairo_move_to(cr, g.screw_left + g.line, y);
            cairo_line_to(cr, g.screw_right - g.line, y - g.line / 2);
        }
        colour(cr, kBrown);
        cairo_stroke(cr);
    }
}

bool write_png(const std::string& path, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    draw(cr, geometry(size));
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool write_svg(const std::string& path) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), 256, 256);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    draw(cr, geometry(256));
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = write_svg(dir + "/klemm.svg");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok = write_png(dir + "/klemm-" + std::to_string(size) + ".png", size) && ok;
    if (!ok) std::fprintf(stderr, "icongen: cannot write the icons into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
