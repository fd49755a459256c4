// The Debian package as scripts/make-deb.sh builds it, in a release build of
// its own under the test build: what it holds, what it depends on, whether
// Debian's checkers accept it, and whether the program unpacked from it
// computes what the build's program computes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool installed(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

struct Shell {
    int status;
    std::string out;
};

// Runs a shell command; gives its exit status and its standard output (and
// standard error too, unless told otherwise).
Shell shell(const std::string& command, bool with_errors = true) {
    std::string out;
    std::FILE* pipe = ::popen((command + (with_errors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!pipe) return {-1, out};
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int raw = ::pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Package : public ::testing::Test {
protected:
    // Each test builds the package again (only what changed) so that every
    // test stands alone; the tests hold a lock on the folder.
    void SetUp() override {
        if (!installed("dpkg-deb") || !installed("dpkg-shlibdeps")) GTEST_SKIP() << "dpkg-dev is not installed";
        const Shell made = shell(
            quoted(KLEMM_SOURCE_DIR "/scripts/make-deb.sh") + " " + quoted(KLEMM_BUILD_DIR "/package"), false);
        ASSERT_EQ(made.status, 0) << made.out;
        deb_ = made.out.substr(0, made.out.find('\n'));
        ASSERT_TRUE(fs::is_regular_file(deb_)) << made.out;
        unpacked_ = fs::temp_directory_path() / ("klemm-package-" + std::to_string(::getpid()));
        fs::remove_all(unpacked_);
        const Shell x = shell("dpkg -x " + quoted(deb_) + " " + quoted(unpacked_));
        ASSERT_EQ(x.status, 0) << x.out;
    }
    void TearDown() override {
        if (!unpacked_.empty()) fs::remove_all(unpacked_);
    }
    std::string field(const char* name) const {
        const std::string value = shell("dpkg-deb -f " + quoted(deb_) + " " + name).out;
        return value.substr(0, value.find_last_not_of('\n') + 1);
    }

    fs::path deb_, unpacked_;
};

TEST_F(Package, IsNamedAndDescribedForDebian) {
    const std::string arch = shell("dpkg --print-architecture").out;
    EXPECT_EQ(deb_.filename(), "klemm_" KLEMM_VERSION "_" + arch.substr(0, arch.find('\n')) + ".deb");
    EXPECT_EQ(field("Package"), "klemm");
    EXPECT_EQ(field("Version"), KLEMM_VERSION);
    EXPECT_EQ(field("Section"), "science");
    const std::string description = field("Description");
    for (const char* what : {"clamp", "torque", "pressure", "klemm report", "Kraftschlüssige Klemmungen"})
        EXPECT_NE(description.find(what), std::string::npos) << what << " in\n" << description;

    // The libraries the binary links, as dpkg-shlibdeps found them, and the
    // fonts the PDF report draws with.
    const std::string depends = field("Depends");
    for (const char* package :
         {"libc6 (", "libstdc++6 (", "libsdl2-2.0-0 (", "libcairo2 (", "libpng16-16 (", "fonts-dejavu-core"})
        EXPECT_NE(depends.find(package), std::string::npos) << package << " in " << depends;
}

TEST_F(Package, HoldsTheProgramItsManualTheMenuEntryAndTheIcons) {
    const Shell listed = shell("dpkg-deb -c " + quoted(deb_));
    ASSERT_EQ(listed.status, 0) << listed.out;
    std::map<std::string, std::string> files, links;  // path: permissions and owner; link: target
    for (const std::string& line : lines_of(listed.out)) {
        std::istringstream words(line);
        std::string mode, owner, size, date, time, path, arrow, target;
        words >> mode >> owner >> size >> date >> time >> path >> arrow >> target;
        if (mode.starts_with('-')) files[path.substr(1)] = mode + " " + owner;
        if (mode.starts_with('l')) links[path.substr(1)] = target;
    }
    // The program beside its modules, where it finds them; on the PATH through a link.
    EXPECT_EQ(links, (std::map<std::string, std::string>{{"/usr/bin/klemm", "../lib/klemm/klemm"}}));
    std::map<std::string, std::string> expected = {
        {"/usr/lib/klemm/klemm", "-rwxr-xr-x root/root"},
        {"/usr/lib/klemm/klemm-window.so", "-rw-r--r-- root/root"},
        {"/usr/lib/klemm/klemm-report-pdf.so", "-rw-r--r-- root/root"},
        {"/usr/lib/klemm/klemm-print-pdf.so", "-rw-r--r-- root/root"},
        {"/usr/share/man/man1/klemm.1.gz", "-rw-r--r-- root/root"},
        {"/usr/share/klemm/materials.csv", "-rw-r--r-- root/root"},
        {"/usr/share/applications/klemm.desktop", "-rw-r--r-- root/root"},
        {"/usr/share/metainfo/io.github.klemm.klemm.metainfo.xml", "-rw-r--r-- root/root"},
        {"/usr/share/doc/klemm/copyright", "-rw-r--r-- root/root"},
        {"/usr/share/doc/klemm/changelog.gz", "-rw-r--r-- root/root"},
        {"/usr/share/icons/hicolor/scalable/apps/klemm.svg", "-rw-r--r-- root/root"}};
    const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256};
    for (int size : sizes) {
        const std::string edge = std::to_string(size);
        expected["/usr/share/icons/hicolor/" + edge + "x" + edge + "/apps/klemm.png"] = "-rw-r--r-- root/root";
    }
    EXPECT_EQ(files, expected);

    // Each icon where its size says, as a picture of that size (PNG's
    // header: width and height big-endian at bytes 16 and 20).
    for (int size : sizes) {
        const std::string edge = std::to_string(size);
        const std::string png = file_bytes(unpacked_ /
                                           ("usr/share/icons/hicolor/" + edge + "x" + edge + "/apps/klemm.png"));
        ASSERT_GE(png.size(), 24u) << size;
        const auto be32 = [&](std::size_t at) {
            return static_cast<uint8_t>(png[at]) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
                   static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]);
        };
        EXPECT_EQ(be32(16), size);
        EXPECT_EQ(be32(20), size);
    }

    // Stripped, and the manual compressed as Debian wants it: gzip with no
    // file name or time stamp in its header, so that builds are reproducible.
    for (const char* binary : {"klemm", "klemm-window.so", "klemm-report-pdf.so", "klemm-print-pdf.so"})
        EXPECT_EQ(shell("readelf -S " + quoted(unpacked_ / "usr/lib/klemm" / binary) + " | grep -c '\\.symtab'").out,
                  "0\n")
            << binary;
    const std::string manual = file_bytes(unpacked_ / "usr/share/man/man1/klemm.1.gz");
    ASSERT_GE(manual.size(), 10u);
    EXPECT_EQ(manual.substr(0, 3), "\x1f\x8b\x08");
    EXPECT_EQ(manual.substr(3, 5), std::string(5, '\0')) << "no flags, no time";
    EXPECT_EQ(manual[8], '\x02') << "compressed with -9";

    // The material table as the program has it compiled in.
    EXPECT_EQ(file_bytes(unpacked_ / "usr/share/klemm/materials.csv"),
              file_bytes(fs::path(KLEMM_SOURCE_DIR) / "data/materials.csv"));
}

// The title outside the screens as German writes it today, in every text the
// package installs, and the report among the commands its descriptions name.
TEST_F(Package, SpellsTheTitleOneWayAndNamesTheReport) {
    const std::map<std::string, std::string> texts = {
        {"description", field("Description")},
        {"desktop entry", file_bytes(unpacked_ / "usr/share/applications/klemm.desktop")},
        {"metainfo", file_bytes(unpacked_ / "usr/share/metainfo/io.github.klemm.klemm.metainfo.xml")},
        {"manual",
         shell("zcat " + quoted(unpacked_ / "usr/share/man/man1/klemm.1.gz") + " | MANWIDTH=200 man -l -").out}};
    for (const auto& [what, text] : texts) {
        EXPECT_EQ(text.find("chlüß"), std::string::npos) << what;
        EXPECT_NE(text.find("raftschlüssige"), std::string::npos) << what;
    }
    EXPECT_NE(texts.at("metainfo").find("klemm report"), std::string::npos);
}

TEST_F(Package, PassesDebiansCheckers) {
    if (installed("lintian")) {
        const Shell checked = shell("lintian " + quoted(deb_));
        for (const std::string& line : lines_of(checked.out))
            EXPECT_FALSE(line.starts_with("E:") || line.starts_with("W:")) << line;
    }
    for (const char* tool : {"appstreamcli", "desktop-file-validate"})
        if (!installed(tool)) GTEST_SKIP() << tool << " is not installed";
    const Shell metadata = shell("appstreamcli validate --pedantic --no-net " +
                                 quoted(unpacked_ / "usr/share/metainfo/io.github.klemm.klemm.metainfo.xml"));
    EXPECT_EQ(metadata.status, 0) << metadata.out;
    // The whole tree: the metadata's desktop entry and icon must be there.
    const Shell tree = shell("appstreamcli validate-tree --pedantic --no-net " + quoted(unpacked_));
    EXPECT_EQ(tree.status, 0) << tree.out;
    const Shell entry = shell("desktop-file-validate " + quoted(unpacked_ / "usr/share/applications/klemm.desktop"));
    EXPECT_EQ(entry.status, 0) << entry.out;
    EXPECT_EQ(entry.out, "");
}

TEST_F(Package, UnpackedProgramComputesWhatTheBuildsProgramComputes) {
    const fs::path klemm = unpacked_ / "usr/bin/klemm";
    const Shell version = shell(quoted(klemm) + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "klemm " KLEMM_VERSION "\n");
    // The reference case: M10, 50 Nm, µ 0.15, D 40, jaw 30 high at 30 degrees, equal moduli.
    const std::string reference =
        " calc DKGEW=10 DREHMS=50 MY=0.15 DWELLE=40 WPZUL=600 WELMODUL=210000 BKHOEHE=30 KLWINKEL=30"
        " KPZUL=600 KEMODUL=210000 L1=35 L2=45 B=36";
    for (const char* format : {"", " --json"}) {
        const std::string args = reference + format + " </dev/null";
        const Shell packaged = shell("cd " + quoted(unpacked_) + " && " + quoted(klemm) + args);
        const Shell built = shell("cd " + quoted(unpacked_) + " && " + quoted(KLEMM_BINARY) + args);
        EXPECT_EQ(built.status, 0) << built.out;
        EXPECT_EQ(packaged.status, built.status) << format;
        EXPECT_EQ(packaged.out, built.out) << format;
        EXPECT_NE(packaged.out.find("FKLEMM"), std::string::npos) << packaged.out;
    }
    // The report through its module, found beside the program the link on the PATH names.
    const Shell report = shell("cd " + quoted(unpacked_) + " && " + quoted(klemm) + " report" +
                               reference.substr(std::string(" calc").size()) + " r.pdf");
    EXPECT_EQ(report.status, 0) << report.out;
    EXPECT_EQ(file_bytes(unpacked_ / "r.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
