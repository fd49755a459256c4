#include "platform/trace.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform {

Trace::Trace(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) throw std::runtime_error("cannot write the trace " + path + ": " + std::strerror(errno));
}

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

void Trace::line(std::string_view text) {
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    // Flushed at once: a run that crashes keeps every line up to the crash.
    std::fflush(file_);
}

}  // namespace platform
