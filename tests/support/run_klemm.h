#pragma once
// Runs the built program headless with a key script and reads back what it
// left: exit status, standard error, trace and snapshots.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // colour numbers
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads an indexed PNG snapshot; throws (ending the test as failed) when it
// is missing or not one.
Picture read_png(const std::filesystem::path& path);

// A scratch folder, removed when the last KlemmRun using it goes (kept when
// KLEMM_KEEP_TEST_DIRS is set, to look at after a failure).
struct ScratchDir {
    std::filesystem::path path;
    ~ScratchDir();
};

struct KlemmRun {
    std::shared_ptr<ScratchDir> scratch;
    int status = -1;
    std::string err;
    std::vector<std::string> trace;
    std::filesystem::path dir;  // holds keys, trace, snap/
    bool snapped = false;       // run with --snap
    // Snapshot n; throws when the run took none.
    std::filesystem::path snap(int n, const char* ext = ".png") const;
    int snapshot_count() const;
    // Rows of the text snapshot n (UTF-8) and of its attributes (hex).
    std::vector<std::string> text(int n) const;
    std::vector<std::string> attr(int n) const;
    // The trace lines that start with prefix.
    std::vector<std::string> lines(const std::string& prefix) const;
};

// Runs klemm --headless --keys <script> --trace <dir>/trace plus extra
// arguments, in a fresh working folder; the second also with --snap <dir>/snap,
// for tests that look at the screens.
KlemmRun run_klemm(const std::string& key_script, const std::vector<std::string>& extra = {});
KlemmRun run_klemm_snapped(const std::string& key_script, const std::vector<std::string>& extra = {});

// run_klemm_snapped (or run_klemm) in a working folder that first holds these
// files (name, bytes).
KlemmRun run_klemm_with_files(const std::string& key_script, const std::map<std::string, std::string>& files,
                              bool snapped = true, const std::vector<std::string>& extra = {});

// Runs the program with exactly these arguments (no script), capturing stderr.
KlemmRun run_klemm_args(const std::vector<std::string>& args);
// The same with another program file (a copy of the program, env ...).
KlemmRun run_program_args(const std::string& program, const std::vector<std::string>& args);
