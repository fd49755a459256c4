#include "print/pdf/printout_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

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

// The ink of a sheet as coverage: opaque where the paper is black.
Surface ink_of(const printout::Sheet& sheet) {
    Surface ink(cairo_image_surface_create(CAIRO_FORMAT_A8, printout::kSheetWidth, printout::kSheetHeight));
    cairo_surface_flush(ink.get());
    unsigned char* data = cairo_image_surface_get_data(ink.get());
    const int stride = cairo_image_surface_get_stride(ink.get());
    for (int y = 0; y < printout::kSheetHeight; ++y) {
        for (int x = 0; x < printout::kSheetWidth; ++x) {
            data[y * stride + x] = static_cast<unsigned char>(255 - printout::grey(sheet.at(x, y)));
        }
    }
    cairo_surface_mark_dirty(ink.get());
    return ink;
}

}  // namespace

struct PdfPages::Document {
    Surface pdf;
    Context cr;
};

PdfPages::PdfPages(std::string path) : path_(std::move(path)) {}

PdfPages::~PdfPages() = default;

void PdfPages::add(const printout::Sheet& sheet) {
    if (!document_) {
        Surface pdf(cairo_pdf_surface_create(path_.c_str(), kA4Width, kA4Height));
        Context cr(cairo_create(pdf.get()));
        document_ = std::make_unique<Document>(Document{std::move(pdf), std::move(cr)});
    }
    cairo_t* cr = document_->cr.get();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const Surface ink = ink_of(sheet);
    Pattern mask(cairo_pattern_create_for_surface(ink.get()));
    // Dots stay sharp: no smoothing between the printer's pixels.
    cairo_pattern_set_filter(mask.get(), CAIRO_FILTER_NEAREST);
    cairo_save(cr);
    cairo_scale(cr, 72.0 / printout::kDpi, 72.0 / printout::kDpi);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_mask(cr, mask.get());
    cairo_restore(cr);
    cairo_show_page(cr);
    if (const cairo_status_t status = cairo_status(cr); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path_ + ": " + cairo_status_to_string(status));
    }
}

void PdfPages::finish() {
    if (!document_) return;
    document_->cr.reset();
    cairo_surface_finish(document_->pdf.get());
    const cairo_status_t status = cairo_surface_status(document_->pdf.get());
    document_.reset();
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path_ + ": " + cairo_status_to_string(status));
    }
}
