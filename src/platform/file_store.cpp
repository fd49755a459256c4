#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace {

unsigned long replaced = 0;

// Closes the descriptor unless it is handed on.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    bool close() {
        const int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A fresh file in dir whose name begins with a dot, so that no listing of
// data files shows it while it is written.
std::filesystem::path create_temporary(const std::filesystem::path& dir, const std::string& name, Descriptor& out) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path =
            dir / ("." + name + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp");
        out.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (out.fd >= 0) return path;
        if (errno != EEXIST) break;
    }
    return {};
}

}  // namespace

std::string read_stream(const std::string& path) {
    std::FILE* in = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!in) throw std::runtime_error(std::strerror(errno));
    std::string text;
    char buffer[4096];
    errno = 0;
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    // A directory opens, and only reading it fails (EISDIR).
    const int error = std::ferror(in) ? (errno ? errno : EIO) : 0;
    if (in != stdin) std::fclose(in);
    if (error) throw std::runtime_error(std::strerror(error));
    return text;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

bool replace_file(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::path target = path;
    if (std::filesystem::is_symlink(target, ec)) {
        target = std::filesystem::canonical(target, ec);
        if (ec) return false;
    }
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    Descriptor file;
    const std::filesystem::path temporary = create_temporary(dir, target.filename().string(), file);
    if (temporary.empty()) return false;

    struct stat old {};
    bool ok = true;
    if (::stat(target.c_str(), &old) == 0) {
        // A file the user may not write stays protected, as opening it for writing would fail.
        ok = ::access(target.c_str(), W_OK) == 0 && ::fchmod(file.fd, old.st_mode & 07777) == 0;
    }
    ok = ok && write_all(file.fd, bytes) && ::fsync(file.fd) == 0;
    ok = file.close() && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new name itself on the disk; the data is safe already if this fails.
    if (Descriptor folder{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}; folder.fd >= 0) ::fsync(folder.fd);
    ++replaced;
    return true;
}

unsigned long files_replaced() { return replaced; }

}  // namespace platform
