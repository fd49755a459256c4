#pragma once
// The report's pages as a PDF: vectors drawn with cairo, text laid out with
// Pango in DejaVu Sans (found through fontconfig) and embedded in the file.
#include <string>

#include "report/document.h"

namespace report {

// The PDF's bytes; throws std::runtime_error when cairo cannot make them.
std::string render_pdf(const Document& document);

}  // namespace report
