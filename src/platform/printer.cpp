#include "platform/printer.h"

#include <csignal>
#include <cstdio>
#include <utility>

namespace platform {

namespace {

bool write_all(std::FILE* f, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

bool pipe_to(const std::string& command, std::string_view bytes) {
    // A command that exits before reading everything must not kill the
    // program with SIGPIPE; the job just fails.
    const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
    bool ok = false;
    if (std::FILE* pipe = popen(command.c_str(), "w")) {
        ok = write_all(pipe, bytes);
        ok = pclose(pipe) == 0 && ok;
    }
    std::signal(SIGPIPE, old_handler);
    return ok;
}

bool append_to(const std::string& path, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    const bool ok = write_all(f, bytes);
    return std::fclose(f) == 0 && ok;
}

}  // namespace

Printer::Printer(std::string destination) : destination_(std::move(destination)) {}

bool Printer::send(std::string_view bytes) {
    if (destination_.starts_with('|')) return pipe_to(destination_.substr(1), bytes);
    return append_to(destination_, bytes);
}

}  // namespace platform
