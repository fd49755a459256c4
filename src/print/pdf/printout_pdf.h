#pragma once
// The sheets of a printout as one PDF, a page per sheet at true A4 size.
#include <memory>
#include <string>

#include "print/printout.h"

class PdfPages {
public:
    virtual ~PdfPages() = default;
    // Both throw std::runtime_error when the file cannot be written.
    virtual void add(const printout::Sheet& sheet) = 0;
    virtual void finish() = 0;
};

// The file is created with the first page.
std::unique_ptr<PdfPages> open_pdf_pages(std::string path);

// What the program's module klemm-print-pdf.so offers it (os/program_modules.h).
struct PrintPdfModule {
    static constexpr const char* kFile = "klemm-print-pdf.so";
    static constexpr const char* kEntry = "klemm_print_pdf_module";
    std::unique_ptr<PdfPages> (*open_pdf_pages)(std::string path);
};

extern "C" const PrintPdfModule klemm_print_pdf_module;
