#include "window/window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <optional>
#include <string>

#include "frontend/frame_pacing.h"
#include "frontend/screen_fit.h"
#include "frontend/screen_picture.h"
#include "os/end_signals.h"
#include "window/window_icon.h"
#include "window/window_keys.h"
#include "window/window_speaker.h"

namespace window {

namespace {


// The scale the window opens at: the largest whole one that fits the usable
// desktop, and no larger when asked for more (a window beyond the screen
// cannot be seen whole, and its buffers grow with the square of the scale).
int opening_scale(int asked) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked >= 1 ? asked : 1;
    const int fits = frontend::fitting_scale(usable.w, usable.h);
    if (asked < 1) return fits;
    if (asked > fits)
        std::fprintf(stderr, "klemm: --scale %d does not fit the desktop (%d x %d); using --scale %d\n", asked,
                     usable.w, usable.h, fits);
    return std::min(asked, fits);
}

// F11 and Alt+Enter, keys the program itself does not use.
bool is_fullscreen_toggle(const SDL_KeyboardEvent& key) {
    if (key.repeat) return false;
    const SDL_Scancode code = key.keysym.scancode;
    return code == SDL_SCANCODE_F11 ||
           ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
}

// F12, which the PC keyboard table leaves out: the program never saw it.
bool is_report_key(const SDL_KeyboardEvent& key) { return key.keysym.scancode == SDL_SCANCODE_F12; }

constexpr Uint64 kTitleShown = 8000;  // ms a message stays in the title

// Window events after which the window shows nothing valid any more.
bool loses_picture(Uint8 event) {
    return event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_SHOWN ||
           event == SDL_WINDOWEVENT_SIZE_CHANGED || event == SDL_WINDOWEVENT_RESTORED;
}

#if defined(KLEMM_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
// A window destroyed from outside (xdotool windowclose, a crashed window
// manager) sends no close event; every request on it then fails with an X
// error, and Xlib's default handler ends the program. Those errors mean the
// window was closed: the run ends as a close does.
std::atomic<unsigned long> watched_window{0};
std::atomic<bool> window_gone{false};
XErrorHandler earlier_handler = nullptr;

int on_x_error(::Display* display, XErrorEvent* error) {
    const bool on_window = error->resourceid == watched_window && watched_window != 0;
    if (window_gone || (on_window && (error->error_code == BadWindow || error->error_code == BadDrawable))) {
        window_gone = true;
        return 0;
    }
    return earlier_handler ? earlier_handler(display, error) : 0;
}

void watch_for_destruction(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched_window = info.info.x11.window;
    earlier_handler = XSetErrorHandler(on_x_error);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void note_destruction(const SDL_Event& event) {
    if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = event.syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == watched_window) window_gone = true;
    }
}

bool window_destroyed() { return window_gone; }
#else
void watch_for_destruction(SDL_Window*) {}
void note_destruction(const SDL_Event&) {}
bool window_destroyed() { return false; }
#endif

}  // namespace

struct WindowFrontend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::optional<Speaker> speaker;
    KeyTranslator keys;
    frontend::FramePacer pacer;
    bool closed = false;
    Uint64 title_until = 0;  // when the title goes back to "klemm"; 0: it is
    std::array<uint32_t, pc::kScreenWidth * pc::kScreenHeight> argb{};
    std::array<uint8_t, pc::kScreenWidth * pc::kScreenHeight> picture{};

    ~Impl() {
        speaker.reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        // Closing down, SDL would still make requests of a window destroyed
        // from outside, and read their errors only after it has put Xlib's
        // handler back: its connections are left for the process's end to close.
        if (window_destroyed()) return;
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void open(const WindowOptions& options);
    void draw(const pc::Display& shown);
    void idle(const pc::Display& shown, Uint64 until);
    void pump();
    void toggle_fullscreen();
    void show_message(const pc::Message& m);
    void restore_title(Uint64 now);
};

void WindowFrontend::Impl::open(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Without a desktop to show the window on, say so at once instead of
    // letting SDL probe every driver (a console can still ask for one by name).
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    // An X display alone: no need to probe Wayland (and hear it complain).
    if (SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The program's own handlers end the run on SIGTERM, SIGINT and SIGHUP
    // (end_signals.h); SDL's would only close the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());
    // SDL falls back on drivers that show nothing when there is no display;
    // a window nobody can see would wait for keys forever.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw NoDisplay("no display found");
    speaker.emplace();

    const int scale = opening_scale(options.scale);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow("klemm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pc::kScreenWidth * scale,
                              pc::kScreenHeight * scale, flags);
    if (!window) throw NoDisplay(std::string("cannot open a window: ") + SDL_GetError());
    // SDL copies the pixels; a window without its icon still works.
    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(kWindowIconPixels), kWindowIconSize, kWindowIconSize, 32,
            kWindowIconSize * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw NoDisplay(std::string("cannot draw in the window: ") + SDL_GetError());
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pc::kScreenWidth,
                                pc::kScreenHeight);
    if (!texture) throw NoDisplay(std::string("cannot draw in the window: ") + SDL_GetError());
    watch_for_destruction(window);
    SDL_StartTextInput();
}

void WindowFrontend::Impl::draw(const pc::Display& shown) {
    const Uint64 now = SDL_GetTicks64();
    frontend::compose_screen_picture(shown, frontend::blink_phase_visible(now), picture.data());
    for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | pc::kPalette[picture[i] & 15];
    SDL_UpdateTexture(texture, nullptr, argb.data(), pc::kScreenWidth * static_cast<int>(sizeof(uint32_t)));
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const frontend::Placement at = frontend::place_screen(width, height);
    SDL_SetTextureScaleMode(texture, at.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const SDL_Rect target{at.x, at.y, at.width, at.height};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
    pacer.drawn(now);
}

// Waits for an event, a key or the given moment (0: none), drawing only
// when the picture must change.
void WindowFrontend::Impl::idle(const pc::Display& shown, Uint64 until) {
    const Uint64 now = SDL_GetTicks64();
    if (pacer.due(shown, now)) draw(shown);
    int sleep = pacer.sleep_ms(shown, now);
    restore_title(now);
    if (title_until != 0) until = until == 0 ? title_until : std::min(until, title_until);
    if (until != 0) {
        const int left = until > now ? static_cast<int>(until - now) : 0;
        sleep = sleep < 0 ? left : std::min(sleep, left);
    }
    // A signal (end_signals.h) wakes no SDL wait: it is looked for this often.
    constexpr int kSignalCheck = 200;
    sleep = sleep < 0 ? kSignalCheck : std::min(sleep, kSignalCheck);
    if (sleep > 0) SDL_WaitEventTimeout(nullptr, sleep);
}

void WindowFrontend::Impl::toggle_fullscreen() {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    pacer.invalidate();
}

void WindowFrontend::Impl::show_message(const pc::Message& m) {
    SDL_SetWindowTitle(window, ("klemm: " + m.de).c_str());
    title_until = SDL_GetTicks64() + kTitleShown;
}

void WindowFrontend::Impl::restore_title(Uint64 now) {
    if (title_until == 0 || now < title_until) return;
    SDL_SetWindowTitle(window, "klemm");
    title_until = 0;
}

// Takes every event SDL holds: keys join the queue in the order typed.
void WindowFrontend::Impl::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        note_destruction(event);
        switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_KEYDOWN:
            if (is_fullscreen_toggle(event.key)) {
                toggle_fullscreen();
                break;
            }
            // The program's platform writes the report, in the order of the keys typed.
            if (is_report_key(event.key)) {
                if (!event.key.repeat) keys.add({pc::scan::f12, 0});  // held down: once
                break;
            }
            keys.key_down(event.key.keysym.scancode, event.key.keysym.sym, event.key.keysym.mod);
            break;
        case SDL_TEXTINPUT: keys.text_input(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (loses_picture(event.window.event)) pacer.invalidate();
            break;
        default: break;
        }
    }
    keys.settle();
    if (window_destroyed()) closed = true;
}

WindowFrontend::WindowFrontend(const WindowOptions& options) : impl_(std::make_unique<Impl>()) { impl_->open(options); }

WindowFrontend::~WindowFrontend() = default;

pc::KeyEvent WindowFrontend::wait_key(const pc::Display& shown) {
    impl_->draw(shown);
    for (;;) {
        impl_->pump();
        if (os::end_signal()) throw pc::ProgramEnd{pc::EndReason::signal};
        if (impl_->closed) throw pc::ProgramEnd{pc::EndReason::window};
        if (impl_->keys.ready()) return impl_->keys.take();
        impl_->idle(shown, 0);
    }
}

void WindowFrontend::present(const pc::Display& shown) {
    impl_->draw(shown);
    impl_->pump();
}

void WindowFrontend::message(const pc::Message& m) { impl_->show_message(m); }

void WindowFrontend::tone(int hz) { impl_->speaker->tone(hz); }

void WindowFrontend::silence() { impl_->speaker->silence(); }

void WindowFrontend::pause(int ms, const pc::Display& shown) {
    impl_->draw(shown);
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
    for (;;) {
        impl_->pump();
        if (os::end_signal()) throw pc::ProgramEnd{pc::EndReason::signal};
        if (impl_->closed) throw pc::ProgramEnd{pc::EndReason::window};
        if (SDL_GetTicks64() >= end) return;
        impl_->idle(shown, end);
    }
}

std::unique_ptr<pc::Frontend> open_window(const WindowOptions& options) {
    return std::make_unique<WindowFrontend>(options);
}

}  // namespace window

extern "C" const window::WindowModule klemm_window_module{&window::open_window};
