#include "support/run_klemm.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> read_lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::shared_ptr<ScratchDir> fresh_dir() {
    static int counter = 0;
    const fs::path dir = fs::temp_directory_path() /
                         ("klemm-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto scratch = std::make_shared<ScratchDir>();
    scratch->path = dir;
    return scratch;
}

KlemmRun run_in(std::shared_ptr<ScratchDir> scratch, const std::vector<std::string>& args,
                const std::string& program = KLEMM_BINARY) {
    KlemmRun run;
    const fs::path dir = scratch->path;
    run.scratch = std::move(scratch);
    run.dir = dir;
    // A run that hangs fails its test with status 124 instead of stalling the suite.
    std::string command = "cd ";
    command += quote(dir.string());
    command += " && timeout 60 ";
    command += quote(program);
    for (const std::string& a : args) command.append(" ").append(quote(a));
    command += " 2>";
    command += quote((dir / "stderr").string());
    command += " </dev/null";
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = file_bytes(dir / "stderr");
    run.trace = read_lines(dir / "trace");
    return run;
}

}  // namespace

ScratchDir::~ScratchDir() {
    if (!std::getenv("KLEMM_KEEP_TEST_DIRS")) {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
}

Picture read_png(const fs::path& path) {
    Picture pic;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error("cannot read " + path.string());
    EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_COLORMAP) << path << " is not a palette PNG";
    image.format = PNG_FORMAT_RGB_COLORMAP;
    pic.width = static_cast<int>(image.width);
    pic.height = static_cast<int>(image.height);
    pic.pixels.resize(PNG_IMAGE_SIZE(image));
    std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pic.pixels.data(), 0, colormap.data()))
        throw std::runtime_error("cannot decode " + path.string());
    return pic;
}

fs::path KlemmRun::snap(int n, const char* ext) const {
    if (!snapped) throw std::logic_error("a run without --snap has no snapshots");
    char name[32];
    std::snprintf(name, sizeof name, "%04d%s", n, ext);
    return dir / "snap" / name;
}

int KlemmRun::snapshot_count() const {
    if (!snapped) throw std::logic_error("a run without --snap has no snapshots");
    int n = 0;
    while (fs::exists(snap(n + 1))) ++n;
    return n;
}

std::vector<std::string> KlemmRun::text(int n) const { return read_lines(snap(n, ".txt")); }
std::vector<std::string> KlemmRun::attr(int n) const { return read_lines(snap(n, ".attr")); }

std::vector<std::string> KlemmRun::lines(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : trace)
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

namespace {

KlemmRun run_script(const std::string& key_script, const std::vector<std::string>& extra, bool snapped,
                    const std::map<std::string, std::string>& files = {}) {
    std::shared_ptr<ScratchDir> scratch = fresh_dir();
    const fs::path dir = scratch->path;
    for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
    std::ofstream(dir / "keys") << key_script;
    std::vector<std::string> args = {"--headless", "--keys", (dir / "keys").string(), "--trace",
                                     (dir / "trace").string()};
    if (snapped) args.insert(args.end(), {"--snap", (dir / "snap").string()});
    args.insert(args.end(), extra.begin(), extra.end());
    KlemmRun run = run_in(std::move(scratch), args);
    run.snapped = snapped;
    return run;
}

}  // namespace

KlemmRun run_klemm(const std::string& key_script, const std::vector<std::string>& extra) {
    return run_script(key_script, extra, false);
}

KlemmRun run_klemm_snapped(const std::string& key_script, const std::vector<std::string>& extra) {
    return run_script(key_script, extra, true);
}

KlemmRun run_klemm_with_files(const std::string& key_script, const std::map<std::string, std::string>& files,
                              bool snapped, const std::vector<std::string>& extra) {
    return run_script(key_script, extra, snapped, files);
}

KlemmRun run_klemm_args(const std::vector<std::string>& args) { return run_in(fresh_dir(), args); }

KlemmRun run_program_args(const std::string& program, const std::vector<std::string>& args) {
    return run_in(fresh_dir(), args, program);
}
