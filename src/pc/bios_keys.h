#pragma once
// Key presses and typed text, however a window system reports them, as the
// BIOS keyboard service delivers them: the physical key gives the PC scan
// code, the typed text the code page 437 character. The window and the
// browser feed it; neither has a copy of these rules.
#include <optional>
#include <string_view>
#include <vector>

#include "pc/key_event.h"
#include "pc/pc_keyboard.h"

namespace pc {

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;      // not AltGr
    bool alt = false;       // either Alt key
    bool left_alt = false;  // the right one is AltGr on many layouts and types characters
};

class BiosKeys {
public:
    // A key went down or the keyboard repeated it; key is null for keys the
    // PC keyboard lacks. letter: the layout's letter a to z on that key, else 0.
    void key_down(const PcKey* key, KeyModifiers mods, char letter);
    // Text typed; each character takes the scan code of the printable key
    // pressed just before it, or 00 when there is none (xdotool, compose, IME).
    void text_input(std::string_view utf8);
    // No more text will come for the keys so far: a printable key whose text
    // never came gives its scan code alone, so that every key reaches the
    // program on every layout (a dead key such as the one left of Backspace
    // on a German board, a keypad key with NumLock off, Ctrl+digit).
    void settle();
    // A key the front end gives itself (the window's F12), in typing order.
    void add(KeyEvent key) {
        settle();
        keys_.push_back(key);
    }

    bool ready() const { return !keys_.empty(); }
    KeyEvent take();

private:
    std::vector<KeyEvent> keys_;      // typed ahead, oldest first: a handful (a deque is 2 KB of the browser's code)
    std::optional<uint8_t> pending_;  // scan code of a printable key awaiting its text
    bool swallow_text_ = false;       // the key gave its character already (Alt, Ctrl)
};

}  // namespace pc
