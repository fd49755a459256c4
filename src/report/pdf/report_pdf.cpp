#include "report/pdf/report_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace report {

namespace {

struct Free {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_t* c) const { cairo_destroy(c); }
    void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
    void operator()(PangoContext* c) const { g_object_unref(c); }
    void operator()(PangoLayout* l) const { g_object_unref(l); }
    void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};
template <typename T>
using Owned = std::unique_ptr<T, Free>;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void set_colour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// The report's four fonts alone, as fonts-dejavu-core installs them, in a
// fontconfig of their own: no report waits for fontconfig to read the
// system's configuration and every font that it lists. Where one of them is
// missing, the system's fontconfig finds what it can.
PangoFontMap* report_fonts() {
    static PangoFontMap* const fonts = [] {
        FcConfig* config = FcConfigCreate();
        bool found = config != nullptr;
        for (const char* file :
             {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"}) {
            const std::string path = std::string(KLEMM_DEJAVU_DIR) + "/" + file;
            found = found && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
        }
        // Made the process's configuration before the font map starts
        // fontconfig (in a thread of its own), which then has nothing to load.
        if (found) FcConfigSetCurrent(config);
        PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        if (found) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        if (config) FcConfigDestroy(config);  // fontconfig and the font map keep their own references
        return map;
    }();
    return fonts;
}

class Painter {
public:
    explicit Painter(cairo_t* cr) : cr_(cr), context_(pango_font_map_create_context(report_fonts())) {
        pango_cairo_update_context(cr, context_.get());
        // Outlines as designed: no snapping of glyph widths to a pixel grid
        // that a PDF does not have.
        Owned<cairo_font_options_t> options(cairo_font_options_create());
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        layout_.reset(pango_layout_new(context_.get()));
        font_.reset(pango_font_description_new());
    }

    void operator()(const Text& t) {
        pango_font_description_set_family(font_.get(), t.font == Font::mono ? "DejaVu Sans Mono" : "DejaVu Sans");
        pango_font_description_set_weight(font_.get(), t.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font_.get(), t.size * PANGO_SCALE);
        PangoLayout* layout = layout_.get();
        pango_layout_set_font_description(layout, font_.get());
        pango_layout_set_text(layout, t.text.c_str(), -1);
        const PangoAlignment align = t.align == Align::left     ? PANGO_ALIGN_LEFT
                                     : t.align == Align::centre ? PANGO_ALIGN_CENTER
                                                                : PANGO_ALIGN_RIGHT;
        pango_layout_set_alignment(layout, align);
        if (t.wrap > 0) {
            pango_layout_set_width(layout, static_cast<int>(t.wrap * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        } else {
            pango_layout_set_width(layout, -1);
        }
        PangoRectangle logical{};
        pango_layout_get_extents(layout, nullptr, &logical);
        const double width = t.wrap > 0 ? t.wrap : static_cast<double>(logical.width) / PANGO_SCALE;
        const double left = t.align == Align::left ? t.x : t.align == Align::centre ? t.x - width / 2 : t.x - width;
        const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
        set_colour(cr_, t.colour);
        cairo_move_to(cr_, left, t.y - baseline);
        pango_cairo_show_layout(cr_, layout);
        cairo_new_path(cr_);
    }

    void operator()(const Line& l) {
        stroke_style(l.width, l.dash);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(cr_, l.x1, l.y1);
        cairo_line_to(cr_, l.x2, l.y2);
        set_colour(cr_, l.colour);
        cairo_stroke(cr_);
    }

    void operator()(const Rect& r) {
        cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
        if (r.fill) {
            set_colour(cr_, *r.fill);
            cairo_fill_preserve(cr_);
        }
        if (r.stroke) {
            stroke_style(r.width, 0);
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
            set_colour(cr_, *r.stroke);
            cairo_stroke_preserve(cr_);
        }
        cairo_new_path(cr_);
    }

    void operator()(const Polyline& p) {
        if (p.points.empty()) return;
        stroke_style(p.width, 0);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(cr_, p.points[0].x, p.points[0].y);
        for (const Point& at : p.points) cairo_line_to(cr_, at.x, at.y);
        set_colour(cr_, p.colour);
        cairo_stroke(cr_);
    }

private:
    void stroke_style(double width, double dash) {
        cairo_set_line_width(cr_, width);
        if (dash > 0) cairo_set_dash(cr_, &dash, 1, 0);
        else cairo_set_dash(cr_, nullptr, 0, 0);
    }

    cairo_t* cr_;
    Owned<PangoContext> context_;
    Owned<PangoLayout> layout_;
    Owned<PangoFontDescription> font_;
};

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

}  // namespace

std::string render_pdf(const Document& document) {
    std::string bytes;
    Owned<cairo_surface_t> surface(
        cairo_pdf_surface_create_for_stream(append, &bytes, document.width, document.height));
    check(cairo_surface_status(surface.get()));
    // An empty field is left out, as the browser's renderer leaves it.
    for (const auto& [field, value] :
         {std::pair{CAIRO_PDF_METADATA_TITLE, &document.title}, std::pair{CAIRO_PDF_METADATA_AUTHOR, &document.author},
          std::pair{CAIRO_PDF_METADATA_SUBJECT, &document.subject},
          std::pair{CAIRO_PDF_METADATA_CREATOR, &document.creator}})
        if (!value->empty()) cairo_pdf_surface_set_metadata(surface.get(), field, value->c_str());
    {
        Owned<cairo_t> cr(cairo_create(surface.get()));
        Painter paint(cr.get());
        for (const Page& page : document.pages) {
            for (const Op& op : page.ops) std::visit(paint, op);
            cairo_show_page(cr.get());
        }
        check(cairo_status(cr.get()));
    }
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
    return bytes;
}

}  // namespace report

extern "C" const report::PdfModule klemm_report_pdf_module{&report::render_pdf};
