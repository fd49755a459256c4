#pragma once
// The sheets of a printout as one PDF, a page per sheet at true A4 size.
#include <memory>
#include <string>

#include "print/printout.h"

class PdfPages {
public:
    // The file is created with the first page.
    explicit PdfPages(std::string path);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // Both throw std::runtime_error when the file cannot be written.
    void add(const printout::Sheet& sheet);
    void finish();

private:
    struct Document;
    std::string path_;
    std::unique_ptr<Document> document_;
};
