// The program in a real window: an Xvfb server, keys sent by xdotool, the
// window's picture read back from the server, the speaker through SDL's disk
// audio driver.
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "support/file_bytes.h"
#include "support/run_klemm.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 10s;  // for the server, the window, a picture, the program's end

bool installed(const char* tool) {
    const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool eventually(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

std::vector<std::string> read_lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A child process with its own environment additions, stopped when it goes:
// by SIGTERM when it is to clean up (an X server's lock and socket), else SIGKILL.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& dir = ".",
          const fs::path& err = "/dev/null", int stop_signal = SIGKILL)
        : stop_signal_(stop_signal) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        std::freopen("/dev/null", "r", stdin);
        std::freopen("/dev/null", "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ~Child() {
        if (!running()) return;
        ::kill(pid_, stop_signal_);
        if (wait_exit() != kRunning) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool running() {
        if (status_ != kRunning) return false;
        int raw = 0;
        if (::waitpid(pid_, &raw, WNOHANG) != pid_) return true;
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return false;
    }
    // Exit status once the process has ended within the patience, else kRunning.
    int wait_exit() {
        eventually([this] { return !running(); });
        return status_;
    }
    static constexpr int kRunning = -1000;

private:
    pid_t pid_ = -1;
    int status_ = kRunning;
    int stop_signal_;
};

// An X server of its own on the first free display from :90 on.
class XServer {
public:
    XServer() {
        for (int n = 90; n < 100 && !ready_; ++n) {
            const std::string display = std::string(":").append(std::to_string(n));
            server_ = std::make_unique<Child>(
                std::vector<std::string>{"Xvfb", display, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"},
                std::vector<std::string>{}, ".", "/dev/null", SIGTERM);
            // Ready when the socket is there and the lock is ours; another
            // server taking the number first makes this one exit.
            const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
            const fs::path lock = "/tmp/.X" + std::to_string(n) + "-lock";
            eventually([&] {
                if (!server_->running()) return true;
                std::istringstream pid(file_bytes(lock));
                pid_t owner = 0;
                ready_ = fs::exists(socket) && (pid >> owner) && owner == server_->pid();
                return ready_;
            });
            if (ready_) display_ = display;
        }
    }
    bool ready() const { return ready_; }
    const std::string& display() const { return display_; }

    // Runs an X client command and gives its standard output.
    std::string run(const std::string& command) const {
        const std::string full = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
        std::string out;
        if (FILE* pipe = ::popen(full.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
            ::pclose(pipe);
        }
        return out;
    }

private:
    std::unique_ptr<Child> server_;
    std::string display_;
    bool ready_ = false;
};

// The 640 x 480 screen, scaled, as RGB bytes: the picture of colour numbers
// at row top, each pixel repeated scale times each way, black around it.
std::string rgb_of(const Picture& picture, int scale, int top = 0) {
    const std::size_t width = static_cast<std::size_t>(platform::kScreenWidth) * scale;
    std::string rgb(width * platform::kScreenHeight * scale * 3, '\0');
    for (int y = 0; y < picture.height * scale; ++y)
        for (int x = 0; x < picture.width * scale; ++x) {
            const uint32_t colour = platform::kPalette[picture.at(x / scale, y / scale)];
            const std::size_t at = ((static_cast<std::size_t>(top) * scale + y) * width + x) * 3;
            rgb[at] = static_cast<char>(colour >> 16);
            rgb[at + 1] = static_cast<char>(colour >> 8);
            rgb[at + 2] = static_cast<char>(colour);
        }
    return rgb;
}

std::size_t differing_pixels(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size()) / 3;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); i += 3) n += a.compare(i, 3, b, i, 3) != 0;
    return n;
}

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "import"})
            if (!installed(tool)) GTEST_SKIP() << tool << " is not installed";
        x_ = std::make_unique<XServer>();
        ASSERT_TRUE(x_->ready()) << "no Xvfb server came up on :90 to :99";
        dir_ = fs::temp_directory_path() / ("klemm-window-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        klemm_.reset();
        x_.reset();
        if (!dir_.empty() && !std::getenv("KLEMM_KEEP_TEST_DIRS")) fs::remove_all(dir_);
    }

    // Starts the program in a window and waits for it; gives the window's id.
    std::string start(std::vector<std::string> options, const std::string& audio = "dummy",
                      const std::vector<std::string>& more_env = {}) {
        std::vector<std::string> args = {KLEMM_BINARY, "--trace", (dir_ / "trace").string()};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<std::string> env = {"DISPLAY=" + x_->display(), "SDL_AUDIODRIVER=" + audio,
                                        "SDL_DISKAUDIOFILE=" + (dir_ / "audio").string()};
        env.insert(env.end(), more_env.begin(), more_env.end());
        klemm_ = std::make_unique<Child>(args, env, dir_, dir_ / "stderr");
        std::string id = x_->run("timeout 10 xdotool search --sync --name '^klemm$'");
        id = id.substr(0, id.find('\n'));
        // No window manager gives it the focus; xdotool's keys go where the focus is.
        const bool focused = !id.empty() && eventually([&] {
            x_->run("xdotool windowfocus " + id);
            return x_->run("xdotool getwindowfocus") == id + "\n";
        });
        return focused ? id : "";
    }
    void keys(const std::string& xdotool_args) { x_->run("xdotool " + xdotool_args); }
    std::vector<std::string> trace() const { return read_lines(dir_ / "trace"); }
    bool traced(const std::string& line) const { return contains(trace(), line); }

    // The window's picture as RGB bytes, polled until it is the expected one.
    std::size_t settle_on(const std::string& window, const std::string& expected) {
        const fs::path shot = dir_ / "shot.rgb";
        std::size_t differing = 0;
        eventually([&] {
            x_->run("import -window " + window + " -depth 8 rgb:" + shot.string());
            differing = differing_pixels(file_bytes(shot), expected);
            return differing == 0;
        });
        return differing;
    }

    std::vector<std::string> stderr_lines() const { return read_lines(dir_ / "stderr"); }
    std::string geometry(const std::string& window) const {
        const std::string out = x_->run("xdotool getwindowgeometry " + window);
        const std::size_t at = out.find("Geometry: ");
        return at == std::string::npos ? "" : out.substr(at + 10, out.find('\n', at) - at - 10);
    }

    std::unique_ptr<XServer> x_;
    std::unique_ptr<Child> klemm_;
    fs::path dir_;
};

TEST_F(Window, ShowsTheHeadlessPictureAndTakesThePhysicalKeys) {
    const KlemmRun headless = run_klemm_snapped("SPACE");
    const Picture menu = read_png(headless.snap(2));
    ASSERT_EQ(menu.width, platform::kScreenWidth);

    const std::string window = start({"--scale", "1"});
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    keys("key space");
    EXPECT_EQ(settle_on(window, rgb_of(menu, 1)), 0u) << "pixels differ from the headless snapshot";

    // Typed ahead while the menu redraws: the key left of Backspace, Shift+F6.
    keys("key equal shift+F6");
    // A character with no key on a US board: xdotool lends it a key code for
    // a moment, so it is typed only once the program waits, and slowly.
    ASSERT_TRUE(eventually([&] {
        const std::vector<std::string> lines = trace();
        return std::count(lines.begin(), lines.end(), "screen MENU") == 3;
    })) << "the menu was not drawn after the two keys";
    std::this_thread::sleep_for(200ms);  // the menu drawn, the program waiting
    keys("type --delay 200 ä");
    keys("key Escape Escape");
    EXPECT_EQ(klemm_->wait_exit(), 0) << file_bytes(dir_ / "stderr");
    const std::vector<std::string> lines = trace();
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    SCOPED_TRACE("trace:\n" + all);
    EXPECT_TRUE(contains(lines, "key 1 39 20"));
    EXPECT_TRUE(contains(lines, "key 2 0D 3D"));
    EXPECT_TRUE(contains(lines, "key 3 59 00"));
    EXPECT_TRUE(contains(lines, "key 4 00 84"));
    EXPECT_TRUE(contains(lines, "key 5 01 1B"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "cursor block");
    EXPECT_EQ(lines.back(), "end exit");
}

TEST_F(Window, FitsTheScreenInWholePixelsWithTheTextCentred) {
    const KlemmRun headless = run_klemm_snapped("");
    const Picture title = read_png(headless.snap(1));  // text mode, no cursor, nothing blinks
    ASSERT_EQ(title.height, 400);

    const std::string window = start({});  // 1600 x 1200 holds the screen twice
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    EXPECT_NE(x_->run("xdotool getwindowgeometry " + window).find("1280x960"), std::string::npos);
    EXPECT_EQ(settle_on(window, rgb_of(title, 2, 40)), 0u) << "not the title, doubled, between black bars";
}

TEST_F(Window, ScalesDownToFitASmallWindowKeepingTheLegend) {
    const std::string window = start({"--scale", "1"});
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    keys("key space");  // the selection menu, its legend in light red and yellow at the bottom
    ASSERT_TRUE(eventually([&] { return traced("screen MENU"); }));
    keys("windowsize " + window + " 400 300");

    // 640 x 480 at 0.625 is 400 x 300: the legend's rows 449 to 473 become 280 to 296.
    const fs::path shot = dir_ / "shot.rgb";
    std::size_t red = 0, yellow = 0;
    const bool seen = eventually([&] {
        x_->run("import -window " + window + " -depth 8 rgb:" + shot.string());
        const std::string rgb = file_bytes(shot);
        if (rgb.size() != 400u * 300 * 3) return false;
        red = yellow = 0;
        for (std::size_t i = 280u * 400 * 3; i < 297u * 400 * 3; i += 3) {
            const auto r = static_cast<uint8_t>(rgb[i]), g = static_cast<uint8_t>(rgb[i + 1]),
                       b = static_cast<uint8_t>(rgb[i + 2]);
            red += r > 0xC0 && g < 0x90 && b < 0x90;
            yellow += r > 0xC0 && g > 0xC0 && b < 0x90;
        }
        return red > 50 && yellow > 50;
    });
    EXPECT_TRUE(seen) << "legend pixels at the bottom: " << red << " light red, " << yellow << " yellow";

    // The full-screen keys go to the window, not to the program.
    keys("key F11 F11 alt+Return alt+Return Escape Escape");
    EXPECT_EQ(klemm_->wait_exit(), 0) << file_bytes(dir_ / "stderr");
    std::vector<std::string> taken;
    for (const std::string& line : trace())
        if (line.starts_with("key ")) taken.push_back(line);
    EXPECT_EQ(taken, (std::vector<std::string>{"key 1 39 20", "key 2 01 1B", "key 3 01 1B"}));
}

TEST_F(Window, CapsAScaleBeyondTheDesktopWithOneLine) {
    const std::string window = start({"--scale", "16"});
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    EXPECT_EQ(geometry(window), "1280x960");
    const std::vector<std::string> err = stderr_lines();
    ASSERT_EQ(err.size(), 1u) << file_bytes(dir_ / "stderr");
    EXPECT_NE(err[0].find("using --scale 2"), std::string::npos) << err[0];
}

TEST_F(Window, WithoutASoundDeviceSaysOnceThatTonesAreSilent) {
    // ALSA asked for a device that is nowhere: what a machine without a card sees.
    const std::string window = start({}, "alsa", {"AUDIODEV=klemm_no_such_device"});
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    keys("key space F10 F4 Escape");  // a warning tone, silent
    ASSERT_TRUE(eventually([&] { return traced("nosound"); })) << "no tone";
    ::kill(klemm_->pid(), SIGTERM);
    EXPECT_EQ(klemm_->wait_exit(), 0);
    const std::vector<std::string> err = stderr_lines();
    ASSERT_EQ(err.size(), 1u) << file_bytes(dir_ / "stderr");
    EXPECT_NE(err[0].find("tones are silent"), std::string::npos) << err[0];
}

TEST_F(Window, SoundsTheSpeakerAndEndsWhenClosed) {
    const std::string window = start({}, "disk");
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    // The clamp 2 to 5 form left with all values zero warns with a tone.
    keys("key space F10 F4 Escape");
    ASSERT_TRUE(eventually([&] { return traced("nosound"); })) << "no tone";
    // SDL turns SIGTERM into the quit event that closing the window sends.
    ::kill(klemm_->pid(), SIGTERM);
    EXPECT_EQ(klemm_->wait_exit(), 0) << file_bytes(dir_ / "stderr");
    EXPECT_EQ(trace().back(), "end window");

    // The disk driver writes the samples as played: 16-bit mono at 44100 Hz.
    const std::string raw = file_bytes(dir_ / "audio");
    std::vector<int16_t> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    std::size_t first = 0, last = 0, changes = 0;
    bool sounded = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0) continue;
        if (!sounded) first = last = i;
        sounded = true;
        if ((samples[i] > 0) != (samples[last] > 0)) ++changes;
        last = i;
    }
    ASSERT_TRUE(sounded) << "the speaker stayed silent";
    const double seconds = static_cast<double>(last + 1 - first) / 44100;
    EXPECT_NEAR(changes / 2.0 / seconds, 300.0, 3.0) << "tone frequency";
    EXPECT_GT(seconds, 0.5) << "the tone lasts 800 ms";
    EXPECT_LT(seconds, 1.5) << "the tone lasts 800 ms";
}

// A PNG's pixels as X wants a window's icon: width, height, then 0xAARRGGBB.
std::vector<unsigned long> icon_property(const fs::path& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, png.c_str())) return {};
    image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
    std::vector<uint32_t> pixels(PNG_IMAGE_SIZE(image) / 4);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    std::vector<unsigned long> property{image.width, image.height};
    property.insert(property.end(), pixels.begin(), pixels.end());
    return property;
}

TEST_F(Window, ShowsTheProgramsIcon) {
    if (!installed("xprop")) GTEST_SKIP() << "xprop is not installed";
    const std::string window = start({});
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    // "_NET_WM_ICON = 48, 48, 4278190080, ..."
    std::string said = x_->run("xprop -id " + window + " -notype 32c _NET_WM_ICON");
    std::replace(said.begin(), said.end(), ',', ' ');
    std::istringstream words(said.substr(said.find('=') + 1));
    const std::vector<unsigned long> shown{std::istream_iterator<unsigned long>(words), {}};
    const std::vector<unsigned long> drawn = icon_property(KLEMM_SOURCE_DIR "/data/icons/klemm-48.png");
    ASSERT_EQ(drawn.size(), 2u + 48 * 48);
    EXPECT_TRUE(shown == drawn) << said.substr(0, 200);
}

TEST_F(Window, EndsAsAClosedWindowWhenDestroyedFromOutside) {
    const std::string window = start({});
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    keys("key space");
    ASSERT_TRUE(eventually([&] { return traced("screen MENU"); }));
    keys("windowclose " + window);  // XDestroyWindow: no close event, only errors after it
    EXPECT_EQ(klemm_->wait_exit(), 0) << file_bytes(dir_ / "stderr");
    EXPECT_EQ(file_bytes(dir_ / "stderr"), "");
    EXPECT_EQ(trace().back(), "end window");
}

TEST_F(Window, F12WritesTheReportAndTheTitleSaysWhereOrWhyNot) {
    // A folder where the report would go: it cannot be written, and says so.
    fs::create_directories(dir_ / "klemm-bericht.pdf");
    const std::string window = start({"--scale", "1"});
    ASSERT_FALSE(window.empty()) << "no window named klemm";
    const auto title = [&] { return x_->run("xdotool getwindowname " + window); };
    keys("key space");
    ASSERT_TRUE(eventually([&] { return traced("screen MENU"); }));
    keys("key F12");
    ASSERT_TRUE(eventually([&] { return title().find("kein Bericht") != std::string::npos; })) << title();
    EXPECT_NE(title().find("klemm-bericht.pdf"), std::string::npos) << title();
    // A few seconds later the title is the program's name again.
    ASSERT_TRUE(eventually([&] { return title() == "klemm\n"; })) << title();

    fs::remove(dir_ / "klemm-bericht.pdf");
    keys("key F12");
    const fs::path pdf = dir_ / "klemm-bericht.pdf";
    ASSERT_TRUE(eventually([&] { return title().find("Bericht in " + pdf.string()) != std::string::npos; }))
        << title();
    EXPECT_TRUE(fs::is_regular_file(pdf));
    EXPECT_EQ(file_bytes(pdf).substr(0, 5), "%PDF-");
    // The record in memory, all zeros: the report says the calculation stopped.
    if (installed("pdftotext")) {
        const std::string text = x_->run("pdftotext '" + pdf.string() + "' -");
        EXPECT_NE(text.find("Berechnung nicht vollständig"), std::string::npos) << text;
    }

    // F12 went to the window alone: the program took only its own keys.
    keys("key Escape Escape");
    EXPECT_EQ(klemm_->wait_exit(), 0) << file_bytes(dir_ / "stderr");
    std::vector<std::string> taken;
    for (const std::string& line : trace())
        if (line.starts_with("key ")) taken.push_back(line);
    EXPECT_EQ(taken, (std::vector<std::string>{"key 1 39 20", "key 2 01 1B", "key 3 01 1B"}));
}

TEST(WindowWithoutDisplay, SaysHowToRunHeadless) {
    // X11 asked for with no server to talk to; the environment comes back after.
    struct Saved {
        const char* name;
        const char* value = std::getenv(name);
        std::string kept = value ? value : "";
        ~Saved() { value ? ::setenv(name, kept.c_str(), 1) : ::unsetenv(name); }
    } display{"DISPLAY"}, driver{"SDL_VIDEODRIVER"};
    ::unsetenv("DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    const KlemmRun run = run_klemm_args({});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("klemm --headless --keys"), std::string::npos) << run.err;
}

}  // namespace
