#pragma once
// Whole files read and replaced in one piece.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The bytes of an existing regular file, opened for reading only (so a
// read-only file reads); nullopt when it cannot be opened or read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Everything a file, pipe or "-" (standard input) holds, read to its end;
// throws std::runtime_error with the reason it cannot be read (a directory:
// "Is a directory").
std::string read_stream(const std::string& path);

// Makes path hold exactly bytes, never leaving it half written: the bytes go
// to a new file beside it, are flushed to the disk and closed, every step
// checked, and only then is it renamed over path. A file that path already
// names (through a symbolic link too) keeps its permissions, and one the
// process may not write is not replaced; a new file gets the umask's
// permissions. Returns false on any failure, after which path is as it was
// and the temporary file is gone.
bool replace_file(const std::filesystem::path& path, std::string_view bytes);

// How many files replace_file has replaced so far: a front end that keeps
// files elsewhere (the browser's storage) writes them through when it grows.
unsigned long files_replaced();

}  // namespace platform
