#pragma once
// The report's pages as a PDF: vectors drawn with cairo, text laid out with
// Pango in DejaVu Sans (found through fontconfig) and embedded in the file.
#include <string>

#include "report/document.h"

namespace report {

// The PDF's bytes; throws std::runtime_error when cairo cannot make them.
std::string render_pdf(const Document& document);

// What the program's module klemm-report-pdf.so offers it (os/program_modules.h).
struct PdfModule {
    static constexpr const char* kFile = "klemm-report-pdf.so";
    static constexpr const char* kEntry = "klemm_report_pdf_module";
    std::string (*render_pdf)(const Document& document);
};

}  // namespace report

extern "C" const report::PdfModule klemm_report_pdf_module;
