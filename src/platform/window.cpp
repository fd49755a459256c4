#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/snapshot.h"
#include "platform/window_keys.h"
#include "platform/window_speaker.h"

namespace platform {

namespace {

constexpr int kTextHeight = kTextRows * 16;
constexpr int kTextTop = (kScreenHeight - kTextHeight) / 2;  // text mode sits centred, black above and below
constexpr Uint32 kBlinkHalfMs = 250;  // blink at about 2 Hz, as the VGA card does
constexpr Uint32 kPollMs = 50;        // how often a waiting window looks at the clock

// The largest whole scale at which the window fits the desktop.
int fitting_scale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min(usable.w / kScreenWidth, usable.h / kScreenHeight));
}

bool blink_visible_now() { return (SDL_GetTicks64() / kBlinkHalfMs) % 2 == 0; }

// The text cursor over the cell picture, in the colour of the text under it.
void draw_cursor(const TextScreen& text, uint8_t* pixels) {
    if (text.cursor == CursorShape::none) return;
    if (text.cursor_column < 0 || text.cursor_column >= kTextColumns) return;
    if (text.cursor_row < 0 || text.cursor_row >= kTextRows) return;
    const uint8_t colour = text.at(text.cursor_column, text.cursor_row).attr & 0x0F;
    const int first = text.cursor == CursorShape::block ? 0 : 14;
    for (int y = first; y < 16; ++y) {
        uint8_t* row = pixels + (text.cursor_row * 16 + y) * kScreenWidth + text.cursor_column * 8;
        std::fill(row, row + 8, colour);
    }
}

}  // namespace

struct WindowFrontend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::optional<Speaker> speaker;
    KeyTranslator keys;
    bool closed = false;
    bool stale = true;  // the window needs drawing again (exposed, resized)
    bool blink_visible = true;  // the phase last drawn
    std::array<uint32_t, kScreenWidth * kScreenHeight> argb{};
    std::array<uint8_t, kScreenWidth * kTextHeight> cells{};

    ~Impl() {
        speaker.reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void open(const WindowOptions& options);
    void draw(const Display& shown);
    void refresh(const Display& shown);
    void pump();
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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());
    // SDL falls back on drivers that show nothing when there is no display;
    // a window nobody can see would wait for keys forever.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw NoDisplay("no display found");
    // Without sound the program still runs: the speaker stays silent.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    speaker.emplace();

    const int scale = options.scale >= 1 ? options.scale : fitting_scale();
    const Uint32 flags = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window = SDL_CreateWindow("klemm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                              kScreenHeight * scale, flags);
    if (!window) throw NoDisplay(std::string("cannot open a window: ") + SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw NoDisplay(std::string("cannot draw in the window: ") + SDL_GetError());
    // Whole multiples of the 640 x 480 screen, black bars around it in full screen.
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                kScreenHeight);
    if (!texture) throw NoDisplay(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_StartTextInput();
}

void WindowFrontend::Impl::draw(const Display& shown) {
    if (shown.mode == Mode::graphics) {
        for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | kPalette[shown.graphics.pixels[i] & 15];
    } else {
        blink_visible = blink_visible_now();
        render_text_screen(shown.text, blink_visible, cells.data());
        if (blink_visible) draw_cursor(shown.text, cells.data());
        const uint32_t black = 0xFF000000u | kPalette[0];
        std::fill(argb.begin(), argb.end(), black);
        uint32_t* out = argb.data() + kTextTop * kScreenWidth;
        for (std::size_t i = 0; i < cells.size(); ++i) out[i] = 0xFF000000u | kPalette[cells[i] & 15];
    }
    SDL_UpdateTexture(texture, nullptr, argb.data(), kScreenWidth * static_cast<int>(sizeof(uint32_t)));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    stale = false;
}

void WindowFrontend::Impl::refresh(const Display& shown) {
    if (stale || (shown.mode == Mode::text && blink_visible_now() != blink_visible)) draw(shown);
}

// Takes every event SDL holds: keys join the queue in the order typed.
void WindowFrontend::Impl::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_KEYDOWN:
            keys.key_down(event.key.keysym.scancode, event.key.keysym.sym, event.key.keysym.mod);
            break;
        case SDL_TEXTINPUT: keys.text_input(event.text.text); break;
        case SDL_WINDOWEVENT: stale = true; break;
        default: break;
        }
    }
    keys.settle();
}

WindowFrontend::WindowFrontend(const WindowOptions& options) : impl_(std::make_unique<Impl>()) {
    impl_->open(options);
}

WindowFrontend::~WindowFrontend() = default;

KeyEvent WindowFrontend::wait_key(const Display& shown) {
    impl_->draw(shown);
    for (;;) {
        impl_->pump();
        if (impl_->closed) throw ProgramEnd{EndReason::window};
        if (impl_->keys.ready()) return impl_->keys.take();
        impl_->refresh(shown);
        SDL_WaitEventTimeout(nullptr, kPollMs);
    }
}

void WindowFrontend::present(const Display& shown) {
    impl_->draw(shown);
    impl_->pump();
}

void WindowFrontend::tone(int hz) { impl_->speaker->tone(hz); }

void WindowFrontend::silence() { impl_->speaker->silence(); }

void WindowFrontend::pause(int ms, const Display& shown) {
    impl_->draw(shown);
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
    for (;;) {
        impl_->pump();
        if (impl_->closed) throw ProgramEnd{EndReason::window};
        const Uint64 now = SDL_GetTicks64();
        if (now >= end) return;
        impl_->refresh(shown);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<Uint64>(end - now, kPollMs)));
    }
}

}  // namespace platform
