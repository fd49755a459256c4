#pragma once
// SDL keyboard events to BIOS key events: the physical key gives the PC scan
// code, the text the system types gives the code page 437 character.
#include <SDL.h>

#include <deque>
#include <optional>
#include <string_view>

#include "platform/key_event.h"

namespace platform {

class KeyTranslator {
public:
    // A key went down or the keyboard repeated it (sym: the layout's key code).
    void key_down(SDL_Scancode key, SDL_Keycode sym, Uint16 mod);
    // Text typed; each character takes the scan code of the printable key
    // pressed just before it, or 00 when there is none (xdotool, compose, IME).
    void text_input(std::string_view utf8);
    // SDL's queue is empty: a printable key whose text never came gives its
    // scan code alone, so that every key reaches the program on every layout
    // (a dead key such as the one left of Backspace on a German board, a
    // keypad key with NumLock off, Ctrl+digit).
    void settle();

    bool ready() const { return !keys_.empty(); }
    KeyEvent take();

private:
    std::deque<KeyEvent> keys_;  // typed ahead, oldest first
    std::optional<uint8_t> pending_;  // scan code of a printable key awaiting its text
    bool swallow_text_ = false;  // the key gave its character already (Alt, Ctrl)
};

}  // namespace platform
