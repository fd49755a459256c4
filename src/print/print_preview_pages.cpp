#include "print/print_preview_pages.h"

#include <algorithm>
#include <vector>

#include "print/printout.h"

int preview_pages(std::string_view stream, const PreviewPage& page) {
    std::vector<uint8_t> shades;
    return printout::render_printout(stream, [&](const printout::Sheet& sheet) {
        shades.resize(sheet.strikes.size());
        std::transform(sheet.strikes.begin(), sheet.strikes.end(), shades.begin(), printout::grey);
        page(shades.data(), printout::kSheetWidth, printout::kSheetHeight);
    });
}
