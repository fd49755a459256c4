// Any bytes as a printer stream for the print preview: sheets come out, each
// the size of A4, and the count returned is the count handed out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "print/printout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view stream(reinterpret_cast<const char*>(data), size);
    // Each form feed is a sheet of 4.5 MB to clear: a few show every path.
    if (std::count(stream.begin(), stream.end(), '\f') > 4) return 0;
    int handed = 0;
    const int sheets = printout::render_printout(stream, [&](const printout::Sheet& s) {
        if (s.strikes.size() != static_cast<std::size_t>(printout::kSheetWidth) * printout::kSheetHeight)
            __builtin_trap();
        ++handed;
    });
    if (sheets != handed) __builtin_trap();
    return 0;
}
