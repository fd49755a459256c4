#include "print/pdf/printout_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

constexpr double kA4Width = 210 / 25.4 * 72;  // points
constexpr double kA4Height = 297 / 25.4 * 72;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// The dark grey and the black pixels of a sheet as two stencils, one bit a
// pixel: the PDF holds an eighth of the bytes a coverage image would, and
// draws them as sharply. Bit k of each byte is the byte's k-th pixel from
// the left, as cairo has it on little-endian machines (every target is).
struct Stencils {
    Surface grey, black;
    bool grey_inked = false, black_inked = false;
};

Stencils stencils_of(const printout::Sheet& sheet) {
    const auto a1 = [] {
        Surface s(cairo_image_surface_create(CAIRO_FORMAT_A1, printout::kSheetWidth, printout::kSheetHeight));
        cairo_surface_flush(s.get());
        return s;
    };
    Stencils out{a1(), a1()};
    unsigned char* grey = cairo_image_surface_get_data(out.grey.get());
    unsigned char* black = cairo_image_surface_get_data(out.black.get());
    const int stride = cairo_image_surface_get_stride(out.grey.get());
    unsigned char any_grey = 0, any_black = 0;
    for (int y = 0; y < printout::kSheetHeight; ++y) {
        const uint8_t* strikes = &sheet.strikes[static_cast<std::size_t>(y) * printout::kSheetWidth];
        unsigned char* grey_row = grey + static_cast<std::ptrdiff_t>(y) * stride;
        unsigned char* black_row = black + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < printout::kSheetWidth; x += 8) {
            const int n = std::min(8, printout::kSheetWidth - x);
            uint64_t eight = 0;
            std::memcpy(&eight, strikes + x, static_cast<std::size_t>(n));
            unsigned char g = 0, b = 0;
            if (eight != 0) {  // most of a sheet is blank paper
                for (int k = 0; k < 8; ++k) {
                    const auto struck = static_cast<uint8_t>(eight >> (8 * k));
                    g |= static_cast<unsigned char>((struck == 1) << k);
                    b |= static_cast<unsigned char>((struck > 1) << k);
                }
            }
            grey_row[x / 8] = g;
            black_row[x / 8] = b;
            any_grey |= g;
            any_black |= b;
        }
    }
    cairo_surface_mark_dirty(out.grey.get());
    cairo_surface_mark_dirty(out.black.get());
    out.grey_inked = any_grey != 0;
    out.black_inked = any_black != 0;
    return out;
}

// The file's surface and its drawing context, made with the first page.
class CairoPdfPages : public PdfPages {
public:
    explicit CairoPdfPages(std::string path) : path_(std::move(path)) {}
    void add(const printout::Sheet& sheet) override;
    void finish() override;

private:
    std::string path_;
    Surface pdf_;
    Context cr_;
};

void CairoPdfPages::add(const printout::Sheet& sheet) {
    if (!pdf_) {
        pdf_.reset(cairo_pdf_surface_create(path_.c_str(), kA4Width, kA4Height));
        cr_.reset(cairo_create(pdf_.get()));
    }
    cairo_t* cr = cr_.get();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_scale(cr, 72.0 / printout::kDpi, 72.0 / printout::kDpi);
    const Stencils stencils = stencils_of(sheet);
    const auto shade = [cr](cairo_surface_t* stencil, double grey) {
        Pattern mask(cairo_pattern_create_for_surface(stencil));
        // Dots stay sharp: no smoothing between the printer's pixels.
        cairo_pattern_set_filter(mask.get(), CAIRO_FILTER_NEAREST);
        cairo_set_source_rgb(cr, grey, grey, grey);
        cairo_mask(cr, mask.get());
    };
    if (stencils.grey_inked) shade(stencils.grey.get(), printout::grey(1) / 255.0);
    if (stencils.black_inked) shade(stencils.black.get(), printout::grey(2) / 255.0);
    cairo_restore(cr);
    cairo_show_page(cr);
    if (const cairo_status_t status = cairo_status(cr); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path_ + ": " + cairo_status_to_string(status));
    }
}

void CairoPdfPages::finish() {
    if (!pdf_) return;
    cr_.reset();
    cairo_surface_finish(pdf_.get());
    const cairo_status_t status = cairo_surface_status(pdf_.get());
    pdf_.reset();
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path_ + ": " + cairo_status_to_string(status));
    }
}

}  // namespace

std::unique_ptr<PdfPages> open_pdf_pages(std::string path) { return std::make_unique<CairoPdfPages>(std::move(path)); }

extern "C" const PrintPdfModule klemm_print_pdf_module{&open_pdf_pages};
