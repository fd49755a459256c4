#pragma once
// `klemm print-preview FILE.prn OUT`: a printer stream as the dot-matrix
// printer would put it on paper, as PNG pages in the folder OUT or as one
// PDF when OUT ends in .pdf.
#include <memory>
#include <string>
#include <vector>

#include "print/pdf/printout_pdf.h"

extern const char* const kPrintPreviewUsage;  // the command line, for the usages

// What opens the PDF's file: open_pdf_pages where it is linked in, the
// program's module where it is not. Throws std::runtime_error with its reason.
using PdfPagesOpener = std::unique_ptr<PdfPages> (*)(std::string path);

// args are those after "print-preview". Messages go to standard error;
// returns the exit status: 0 written, 1 a file could not be read or
// written (or the PDF cannot be made), 2 usage.
int run_print_preview_command(const std::vector<std::string>& args, PdfPagesOpener open_pdf);
