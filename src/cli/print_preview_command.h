#pragma once
// `klemm print-preview FILE.prn OUT`: a printer stream as the dot-matrix
// printer would put it on paper, as PNG pages in the folder OUT or as one
// PDF when OUT ends in .pdf.
#include <string>
#include <vector>

extern const char* const kPrintPreviewUsage;  // the command line, for the usages

// args are those after "print-preview". Messages go to standard error;
// returns the exit status: 0 written, 1 a file could not be read or
// written, 2 usage.
int run_print_preview_command(const std::vector<std::string>& args);
