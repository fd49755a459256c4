#pragma once
// Saving and loading a data set on disk. A file name is matched without
// regard to case, as the original's file system did: loading probe.klm finds
// PROBE.KLM, and saving probe.klm over an existing Probe.klm replaces it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/klm_format.h"
#include "record/record.h"

enum class FileOutcome { done, cannot_open, malformed };

struct FileResult {
    FileOutcome outcome = FileOutcome::done;
    int bad_line = 0;        // malformed: the line that is
    bool too_large = false;  // malformed: larger than kMaxKlmBytes
};

// A data file is a few kilobytes; one above this is no data file of ours,
// refused as malformed without being read whole.
constexpr std::size_t kMaxKlmBytes = 1 << 20;

// Writes r to path so that a failure leaves an existing file untouched.
FileResult save_klm_file(const std::filesystem::path& path, const InputRecord& r);
// Reads path into r; r changes only when the whole file is valid.
FileResult load_klm_file(const std::filesystem::path& path, InputRecord& r);

// The longest name the dialog takes, without ".klm".
constexpr std::size_t kMaxNameLength = 8;

// DATEINAME for a name typed in the dialog (code page 437): the name and
// ".klm"; nullopt when it is longer than kMaxNameLength or empty, because
// cutting it could make two names one.
std::optional<std::string> dateiname_for(std::string_view typed);
// The path of DATEINAME (code page 437) relative to the working directory.
std::filesystem::path path_of(std::string_view dateiname);
