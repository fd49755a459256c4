#include "platform/printer.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {

namespace {

std::string reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// Why a finished command did not take the job, if it did not.
std::optional<std::string> exit_failure(const std::string& command, int status) {
    if (status == -1) return reason("'" + command + "'");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return "'" + command + "' ended with status " + std::to_string(code);
}

std::optional<std::string> pipe_to(const std::string& command, std::string_view bytes) {
    // A command that exits before reading everything must not kill the
    // program with SIGPIPE; the job just fails.
    const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
    std::optional<std::string> failure;
    if (std::FILE* pipe = popen(command.c_str(), "w")) {
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), pipe) == bytes.size() && std::fflush(pipe) == 0;
        const std::string unwritten = written ? "" : reason("'" + command + "' did not take the job");
        // A failed command's status says more than the broken pipe it left.
        failure = exit_failure(command, pclose(pipe));
        if (!failure && !written) failure = unwritten;
    } else {
        failure = reason("cannot start '" + command + "'");
    }
    std::signal(SIGPIPE, old_handler);
    return failure;
}

std::optional<std::string> append_to(const std::string& path, std::string_view bytes) {
    // A file size limit must not kill the program either; the job just fails.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) {
        std::signal(SIGXFSZ, old_handler);
        return reason("cannot open " + path);
    }
    // A job cut off part-way would print as garbage after the jobs before it,
    // so a failed job is taken back out of a plain file. A device (a real
    // printer port) cannot be cut back and is left alone.
    struct stat before {};
    const bool cut_back = fstat(fileno(f), &before) == 0 && S_ISREG(before.st_mode);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    std::optional<std::string> failure;
    if (!written) failure = reason("cannot write " + path);
    // Closed before the cut, so that no bytes still buffered land after it.
    if (std::fclose(f) != 0 && !failure) failure = reason("cannot write " + path);
    if (failure && cut_back) {
        std::error_code error;
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(before.st_size), error);
        if (error) *failure += " (the part written stays in the file: " + error.message() + ")";
    }
    std::signal(SIGXFSZ, old_handler);
    return failure;
}

}  // namespace

Printer::Printer(std::string destination) : destination_(std::move(destination)) {}

Printer::Printer(std::function<std::optional<std::string>(std::string_view)> take) : take_(std::move(take)) {}

std::optional<std::string> Printer::send(std::string_view bytes) {
    if (take_) return take_(bytes);
    if (destination_ == "|") return "no command after '|'";
    if (destination_.starts_with('|')) return pipe_to(destination_.substr(1), bytes);
    return append_to(destination_, bytes);
}

}  // namespace platform
