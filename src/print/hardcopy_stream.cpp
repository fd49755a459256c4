#include "print/hardcopy_stream.h"

namespace {

constexpr char kPreamble[] = "\x1B@\x1BG";         // initialise, double strike
constexpr char kBitImage[] = "\x1B*\x04\x80\x02";  // mode 4, 640 columns
constexpr char kBandEnd[] = "\x1B\x33\x0B\n";      // 11/216 inch spacing, line feed
constexpr char kEnding[] = "\x1B@\n\n\n\n\f";      // reset, four lines, eject
constexpr int kColumns = 640;

}  // namespace

std::string hardcopy_stream(int ende, const PixelReader& colour) {
    auto dot = [&](int x, int y) { return colour(x, y) > 7 ? 1 : 0; };
    std::string out(kPreamble, sizeof kPreamble - 1);
    int y = 0;
    do {
        out.append(kBitImage, sizeof kBitImage - 1);
        for (int x = 0; x < kColumns; ++x) {
            const int nadelbyte = 8 * dot(x, y) + 4 * dot(x, y + 1) + 2 * dot(x, y + 2) + dot(x, y + 3);
            out.push_back(static_cast<char>(nadelbyte));
        }
        out.append(kBandEnd, sizeof kBandEnd - 1);
        y += 4;
    } while (y <= ende);
    out.append(kEnding, sizeof kEnding - 1);
    return out;
}
