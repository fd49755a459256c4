#include "cli/print_preview_command.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "os/file_store.h"
#include "os/utf8.h"
#include "png/printout_png.h"
#include "print/printout.h"

namespace {

// More sheets than any printout of the program fills: a stream that asks for
// more (a file of line feeds) is stopped instead of filling the disk.
constexpr int kMaxSheets = 500;
// More bytes than any printout of the program: a bigger stream is a mistake
// (klemm print-preview /dev/zero), refused as a key script of that size is.
constexpr std::size_t kMaxStreamBytes = 16u << 20;

struct TooManySheets {};

bool names_pdf(const std::string& out) {
    if (out.size() < 4) return false;
    std::string end = out.substr(out.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".pdf";
}

}  // namespace

const char* const kPrintPreviewUsage = "klemm print-preview FILE.prn OUT";

int run_print_preview_command(const std::vector<std::string>& args, PdfPagesOpener open_pdf) {
    if (args.size() != 2 || args[0].empty() || args[1].empty()) {
        std::fprintf(stderr, "klemm: usage: %s (OUT.pdf, or a folder for PNG pages)\n", kPrintPreviewUsage);
        return 2;
    }
    const std::string& source = args[0];
    const std::string& out = args[1];
    std::string stream;
    bool too_large = false;
    if (source == "-") {
        try {
            stream = os::read_stream(source, kMaxStreamBytes);
        } catch (const os::StreamTooLarge&) {
            too_large = true;
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "klemm: cannot read standard input: %s\n", e.what());
            return 1;
        }
    } else {
        // A file, never a pipe or device, which could block or never end.
        os::FileRead read = os::read_file(source, kMaxStreamBytes);
        if (read.status == os::FileRead::cannot_open) {
            const int error = errno;
            struct stat st {};
            const bool special = ::stat(source.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
            std::fprintf(stderr, "klemm: cannot read %s: %s\n", os::printable(source).c_str(),
                         !special              ? std::strerror(error)
                         : S_ISDIR(st.st_mode) ? std::strerror(EISDIR)
                                               : "not a regular file");
            return 1;
        }
        too_large = read.status == os::FileRead::too_large;
        stream = std::move(read.bytes);
    }
    if (too_large) {
        std::fprintf(stderr, "klemm: %s is larger than 16 MiB\n",
                     source == "-" ? "standard input" : os::printable(source).c_str());
        return 2;
    }
    int sheets = 0;
    bool stopped = false;
    // Each sheet counted before it is written, so the one beyond the limit never is.
    const auto counted = [&](const std::function<void(const printout::Sheet&)>& add) {
        return [&, add](const printout::Sheet& s) {
            if (sheets == kMaxSheets) throw TooManySheets{};
            ++sheets;
            add(s);
        };
    };
    try {
        if (names_pdf(out)) {
            const std::unique_ptr<PdfPages> pdf = open_pdf(out);
            try {
                printout::render_printout(stream, counted([&](const printout::Sheet& s) { pdf->add(s); }));
            } catch (const TooManySheets&) {
                stopped = true;
            }
            pdf->finish();
        } else {
            PngPages pages(out);
            printout::render_printout(stream, counted([&](const printout::Sheet& s) { pages.add(s); }));
        }
    } catch (const TooManySheets&) {
        stopped = true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "klemm: %s\n", e.what());
        return 1;
    }
    if (stopped) {
        std::fprintf(stderr, "klemm: %s prints more than %d pages; the preview stops after page %d\n", source.c_str(),
                     kMaxSheets, kMaxSheets);
        return 1;
    }
    if (sheets == 0) {
        std::fprintf(stderr, "klemm: %s prints nothing\n", source.c_str());
        return 1;
    }
    return 0;
}
