#pragma once
// The sheets of a printout as PNG pictures, page-001.png, page-002.png, ...
#include <cstdint>
#include <string>
#include <vector>

#include "print/printout.h"

class PngPages {
public:
    // With the first page, creates dir if missing and removes the
    // page-*.png of an earlier preview there.
    explicit PngPages(std::string dir);
    // Throws std::runtime_error when the picture cannot be written.
    void add(const printout::Sheet& sheet);

private:
    std::string dir_;
    int pages_ = 0;
    std::vector<uint8_t> pixels_;
};
