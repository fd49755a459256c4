#pragma once
// Window tests on an X server of their own: Xvfb on a free display, child
// processes that are stopped when they go, keys and focus by xdotool, the
// window's picture read back by ImageMagick's import.
#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// How long to wait for the server, a window, a picture, a program's end.
constexpr std::chrono::seconds kXPatience{10};

// Whether each of the tools is on the PATH; the first one missing, else "".
std::string missing_tool(std::initializer_list<const char*> tools);

// Polls done() every 50 ms until it holds or the patience runs out.
bool eventually(const std::function<bool()>& done);

// A child process with its own environment additions, stopped when it goes:
// by SIGTERM when it is to clean up (an X server's lock and socket), else SIGKILL.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env,
          const std::filesystem::path& dir = ".", const std::filesystem::path& err = "/dev/null",
          int stop_signal = SIGKILL);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // Exit status once the process has ended within the patience, else kRunning.
    int wait_exit();
    static constexpr int kRunning = -1000;

private:
    pid_t pid_ = -1;
    int status_ = kRunning;
    int stop_signal_;
};

// An X server of its own on the first free display from :90 on.
class XvfbDisplay {
public:
    explicit XvfbDisplay(const std::string& screen = "1600x1200x24");
    bool ready() const { return ready_; }
    // ":90" and so on, for DISPLAY.
    const std::string& display() const { return display_; }

    // Runs a shell command as a client of this server; gives its standard output.
    std::string run(const std::string& command) const;
    // xdotool with these arguments.
    void xdotool(const std::string& args) const;
    // The id of the window with this exact name, given the keyboard focus
    // (there is no window manager to give it); "" when none came up.
    std::string focused_window(const std::string& name) const;
    // The window's picture as 8-bit RGB bytes.
    std::string screenshot(const std::string& window, const std::filesystem::path& file) const;

private:
    std::unique_ptr<Child> server_;
    std::string display_;
    bool ready_ = false;
};
