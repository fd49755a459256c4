#pragma once
// The window front end (SDL2): the screen scaled in a window, the PC keyboard
// from physical keys and typed text, the speaker as a square wave.
#include <memory>
#include <stdexcept>
#include <string>

#include "pc/frontend.h"

namespace window {

struct WindowOptions {
    int scale = 0;  // 0: the largest that fits the desktop
    bool fullscreen = false;
};

struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class WindowFrontend : public pc::Frontend {
public:
    explicit WindowFrontend(const WindowOptions& options);  // throws NoDisplay
    ~WindowFrontend() override;
    pc::KeyEvent wait_key(const pc::Display& shown) override;  // throws ProgramEnd{window} when closed
    void present(const pc::Display& shown) override;
    void tone(int hz) override;
    void silence() override;
    void pause(int ms, const pc::Display& shown) override;
    // The message line is the title, for a few seconds.
    void message(const pc::Message& m) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The window as a front end; throws NoDisplay.
std::unique_ptr<pc::Frontend> open_window(const WindowOptions& options);

// What the program's module klemm-window.so offers it (os/program_modules.h).
struct WindowModule {
    static constexpr const char* kFile = "klemm-window.so";
    static constexpr const char* kEntry = "klemm_window_module";
    std::unique_ptr<pc::Frontend> (*open_window)(const WindowOptions& options);
};

}  // namespace window

extern "C" const window::WindowModule klemm_window_module;
