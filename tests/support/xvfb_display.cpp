/*
 * Starts Xvfb as a child process and drives windows on it with shell commands. XvfbDisplay owns
 * the server through a Child, whose destructor stops and reaps the process, so the display lasts
 * as long as the object. Waiting is done by polling with eventually, since neither the server nor
 * the window focus is ready at a known moment. Check ready() first: without it the display name is
 * empty and commands have no server to talk to.
 */
#include "support/xvfb_display.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "support/file_bytes.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string missing_tool(std::initializer_list<const char*> tools) {
    for (const char* tool : tools) {
        const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return tool;
    }
    return "";
}

bool eventually(const std::function<bool()>& done) {
    // The condition is tried before the clock is looked at, so it runs at least once. A slow
    // done() is not interrupted and can stretch the wait past the patience.
    const auto give_up = std::chrono::steady_clock::now() + kXPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

Child::Child(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& dir,
             const fs::path& err, int stop_signal)
    : stop_signal_(stop_signal) {
    pid_ = ::fork();
    // The parent leaves here with the child's id; everything below runs in the child only.
    if (pid_ != 0) return;
    // putenv keeps the pointer instead of copying, which is fine here because the strings live
    // until exec replaces the process.
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    // _exit skips the exit handlers and buffered output inherited from the test program. 127 is
    // the shell's own code for a command not found.
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    std::freopen("/dev/null", "r", stdin);
    std::freopen("/dev/null", "w", stdout);
    // Opened after the chdir, so a relative err path is taken from dir.
    std::freopen(err.c_str(), "w", stderr);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

Child::~Child() {
    // A reaped process id may already belong to another process, so it must not be signalled.
    if (!running()) return;
    ::kill(pid_, stop_signal_);
    // Waiting also reaps the child. One ended by a signal has status -1, which differs from
    // kRunning, so SIGKILL follows only if the patience ran out.
    if (wait_exit() != kRunning) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool Child::running() {
    if (status_ != kRunning) return false;
    int raw = 0;
    // With WNOHANG the result is 0 while the child lives. Its id comes back just once, so the
    // status is stored for later calls.
    if (::waitpid(pid_, &raw, WNOHANG) != pid_) return true;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return false;
}

int Child::wait_exit() {
    eventually([this] { return !running(); });
    return status_;
}

XvfbDisplay::XvfbDisplay(const std::string& screen) {
    for (int n = 90; n < 100 && !ready_; ++n) {
        const std::string display = std::string(":").append(std::to_string(n));
        // The new server is started before the assignment destroys the previous Child, which stops
        // a server that did not become ready.
        server_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp"},
            std::vector<std::string>{}, ".", "/dev/null", SIGTERM);
        // Ready when the socket is there and the lock is ours; another
        // server taking the number first makes this one exit.
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
        const fs::path lock = "/tmp/.X" + std::to_string(n) + "-lock";
        eventually([&] {
            // Ends the wait early with ready_ still false, and the loop goes on to the next
            // number.
            if (!server_->running()) return true;
            std::istringstream pid(file_bytes(lock));
            pid_t owner = 0;
            // The lock file holds the owner's process id as text; if no number can be read yet,
            // the poll tries again.
            ready_ = fs::exists(socket) && (pid >> owner) && owner == server_->pid();
            return ready_;
        });
        if (ready_) display_ = display;
    }
}

std::string XvfbDisplay::run(const std::string& command) const {
    // The DISPLAY prefix reaches only the first command, so in a pipeline the later ones would not
    // see it.
    const std::string full = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = ::popen(full.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

void XvfbDisplay::xdotool(const std::string& args) const { run("xdotool " + args); }

std::string XvfbDisplay::focused_window(const std::string& name) const {
    // xdotool takes the name as a regular expression; the anchors make it match in full. --sync
    // waits for the window to appear, and timeout bounds that wait.
    std::string id = run("timeout 10 xdotool search --sync --name '^" + name + "$'");
    // Keeps the first id if several windows match.
    id = id.substr(0, id.find('\n'));
    // xdotool's keys go where the focus is.
    const bool focused = !id.empty() && eventually([&] {
        // Asked again on each poll, as a single request may come before the window can take the
        // focus.
        xdotool("windowfocus " + id);
        // run() keeps the trailing newline, hence the one added to id.
        return run("xdotool getwindowfocus") == id + "\n";
    });
    return focused ? id : "";
}

std::string XvfbDisplay::screenshot(const std::string& window, const fs::path& file) const {
    // Raw RGB has no header: a 640x400 window gives 640 * 400 * 3 = 768000 bytes, and the caller
    // must know the size.
    run("import -window " + window + " -depth 8 rgb:" + file.string());
    return file_bytes(file);
}
