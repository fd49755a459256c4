// The physical keys of the PC keyboard and their set-1 scan codes; the text
// SDL delivers for them, as code page 437.
#include "platform/window_keys.h"

#include <string>

#include "platform/cp437.h"

namespace platform {

namespace {

enum class Kind {
    printable,  // the character comes as text (keypad: only with NumLock)
    fixed,      // the key itself gives the character
    function,   // F1 to F10, shifted by Shift, Ctrl, Alt
    cursor,     // no character
};

struct Key {
    SDL_Scancode key;
    uint8_t scan;
    Kind kind;
    uint8_t ch = 0;  // fixed keys only
};

// In scan code order, as the keys sit on the board.
constexpr Key kKeys[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, Kind::fixed, 0x1B},
    {SDL_SCANCODE_1, 0x02, Kind::printable},
    {SDL_SCANCODE_2, 0x03, Kind::printable},
    {SDL_SCANCODE_3, 0x04, Kind::printable},
    {SDL_SCANCODE_4, 0x05, Kind::printable},
    {SDL_SCANCODE_5, 0x06, Kind::printable},
    {SDL_SCANCODE_6, 0x07, Kind::printable},
    {SDL_SCANCODE_7, 0x08, Kind::printable},
    {SDL_SCANCODE_8, 0x09, Kind::printable},
    {SDL_SCANCODE_9, 0x0A, Kind::printable},
    {SDL_SCANCODE_0, 0x0B, Kind::printable},
    {SDL_SCANCODE_MINUS, 0x0C, Kind::printable},
    {SDL_SCANCODE_EQUALS, 0x0D, Kind::printable},
    {SDL_SCANCODE_BACKSPACE, 0x0E, Kind::fixed, 0x08},
    {SDL_SCANCODE_TAB, 0x0F, Kind::fixed, 0x09},
    {SDL_SCANCODE_Q, 0x10, Kind::printable},
    {SDL_SCANCODE_W, 0x11, Kind::printable},
    {SDL_SCANCODE_E, 0x12, Kind::printable},
    {SDL_SCANCODE_R, 0x13, Kind::printable},
    {SDL_SCANCODE_T, 0x14, Kind::printable},
    {SDL_SCANCODE_Y, 0x15, Kind::printable},
    {SDL_SCANCODE_U, 0x16, Kind::printable},
    {SDL_SCANCODE_I, 0x17, Kind::printable},
    {SDL_SCANCODE_O, 0x18, Kind::printable},
    {SDL_SCANCODE_P, 0x19, Kind::printable},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, Kind::printable},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, Kind::printable},
    {SDL_SCANCODE_RETURN, 0x1C, Kind::fixed, 0x0D},
    {SDL_SCANCODE_KP_ENTER, 0x1C, Kind::fixed, 0x0D},
    {SDL_SCANCODE_A, 0x1E, Kind::printable},
    {SDL_SCANCODE_S, 0x1F, Kind::printable},
    {SDL_SCANCODE_D, 0x20, Kind::printable},
    {SDL_SCANCODE_F, 0x21, Kind::printable},
    {SDL_SCANCODE_G, 0x22, Kind::printable},
    {SDL_SCANCODE_H, 0x23, Kind::printable},
    {SDL_SCANCODE_J, 0x24, Kind::printable},
    {SDL_SCANCODE_K, 0x25, Kind::printable},
    {SDL_SCANCODE_L, 0x26, Kind::printable},
    {SDL_SCANCODE_SEMICOLON, 0x27, Kind::printable},
    {SDL_SCANCODE_APOSTROPHE, 0x28, Kind::printable},
    {SDL_SCANCODE_GRAVE, 0x29, Kind::printable},
    {SDL_SCANCODE_BACKSLASH, 0x2B, Kind::printable},
    {SDL_SCANCODE_NONUSHASH, 0x2B, Kind::printable},
    {SDL_SCANCODE_Z, 0x2C, Kind::printable},
    {SDL_SCANCODE_X, 0x2D, Kind::printable},
    {SDL_SCANCODE_C, 0x2E, Kind::printable},
    {SDL_SCANCODE_V, 0x2F, Kind::printable},
    {SDL_SCANCODE_B, 0x30, Kind::printable},
    {SDL_SCANCODE_N, 0x31, Kind::printable},
    {SDL_SCANCODE_M, 0x32, Kind::printable},
    {SDL_SCANCODE_COMMA, 0x33, Kind::printable},
    {SDL_SCANCODE_PERIOD, 0x34, Kind::printable},
    {SDL_SCANCODE_SLASH, 0x35, Kind::printable},
    {SDL_SCANCODE_KP_DIVIDE, 0x35, Kind::printable},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, Kind::printable},
    {SDL_SCANCODE_SPACE, 0x39, Kind::printable},
    {SDL_SCANCODE_F1, 0x3B, Kind::function},
    {SDL_SCANCODE_F2, 0x3C, Kind::function},
    {SDL_SCANCODE_F3, 0x3D, Kind::function},
    {SDL_SCANCODE_F4, 0x3E, Kind::function},
    {SDL_SCANCODE_F5, 0x3F, Kind::function},
    {SDL_SCANCODE_F6, 0x40, Kind::function},
    {SDL_SCANCODE_F7, 0x41, Kind::function},
    {SDL_SCANCODE_F8, 0x42, Kind::function},
    {SDL_SCANCODE_F9, 0x43, Kind::function},
    {SDL_SCANCODE_F10, 0x44, Kind::function},
    {SDL_SCANCODE_HOME, 0x47, Kind::cursor},
    {SDL_SCANCODE_KP_7, 0x47, Kind::printable},
    {SDL_SCANCODE_UP, 0x48, Kind::cursor},
    {SDL_SCANCODE_KP_8, 0x48, Kind::printable},
    {SDL_SCANCODE_PAGEUP, 0x49, Kind::cursor},
    {SDL_SCANCODE_KP_9, 0x49, Kind::printable},
    {SDL_SCANCODE_KP_MINUS, 0x4A, Kind::printable},
    {SDL_SCANCODE_LEFT, 0x4B, Kind::cursor},
    {SDL_SCANCODE_KP_4, 0x4B, Kind::printable},
    {SDL_SCANCODE_KP_5, 0x4C, Kind::printable},
    {SDL_SCANCODE_RIGHT, 0x4D, Kind::cursor},
    {SDL_SCANCODE_KP_6, 0x4D, Kind::printable},
    {SDL_SCANCODE_KP_PLUS, 0x4E, Kind::printable},
    {SDL_SCANCODE_END, 0x4F, Kind::cursor},
    {SDL_SCANCODE_KP_1, 0x4F, Kind::printable},
    {SDL_SCANCODE_DOWN, 0x50, Kind::cursor},
    {SDL_SCANCODE_KP_2, 0x50, Kind::printable},
    {SDL_SCANCODE_PAGEDOWN, 0x51, Kind::cursor},
    {SDL_SCANCODE_KP_3, 0x51, Kind::printable},
    {SDL_SCANCODE_INSERT, 0x52, Kind::cursor},
    {SDL_SCANCODE_KP_0, 0x52, Kind::printable},
    {SDL_SCANCODE_DELETE, 0x53, Kind::cursor},
    {SDL_SCANCODE_KP_PERIOD, 0x53, Kind::printable},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, Kind::printable},
};

// Shift, Ctrl and Alt move F1 to F10 to these blocks of scan codes.
constexpr uint8_t kShiftF1 = 0x54, kCtrlF1 = 0x5E, kAltF1 = 0x68;

const Key* find_key(SDL_Scancode key) {
    for (const Key& k : kKeys)
        if (k.key == key) return &k;
    return nullptr;
}

// Code points of UTF-8 text; malformed bytes are skipped.
std::u32string code_points(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) {
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            ok = ok && (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        i += ok ? length : 1;
        if (ok) out += cp;
    }
    return out;
}

}  // namespace

void KeyTranslator::key_down(SDL_Scancode key, SDL_Keycode sym, Uint16 mod) {
    settle();
    const Key* k = find_key(key);
    if (!k) return;  // modifiers, lock keys, keys the PC keyboard lacks
    const bool alt = mod & KMOD_ALT;
    const bool ctrl = (mod & KMOD_CTRL) && !(mod & (KMOD_RALT | KMOD_MODE));  // not AltGr
    switch (k->kind) {
    case Kind::fixed:
        keys_.push_back({k->scan, k->key == SDL_SCANCODE_TAB && (mod & KMOD_SHIFT) ? uint8_t{0} : k->ch});
        return;
    case Kind::function: {
        const uint8_t n = k->scan - 0x3B;
        const uint8_t scan = alt ? kAltF1 + n : ctrl ? kCtrlF1 + n : (mod & KMOD_SHIFT) ? kShiftF1 + n : k->scan;
        keys_.push_back({scan, 0});
        return;
    }
    case Kind::cursor:
        keys_.push_back({k->scan, 0});
        return;
    case Kind::printable:
        // Left Alt: the BIOS gives the scan code alone. Right Alt is AltGr on
        // many layouts and types characters.
        if (mod & KMOD_LALT) {
            keys_.push_back({k->scan, 0});
            swallow_text_ = true;
            return;
        }
        if (ctrl && sym >= SDLK_a && sym <= SDLK_z) {
            keys_.push_back({k->scan, static_cast<uint8_t>(sym - SDLK_a + 1)});
            swallow_text_ = true;
            return;
        }
        pending_ = k->scan;
        return;
    }
}

void KeyTranslator::text_input(std::string_view utf8) {
    if (swallow_text_) {
        swallow_text_ = false;
        return;
    }
    for (const char32_t cp : code_points(utf8)) {
        const uint8_t scan = pending_.value_or(0);
        pending_.reset();
        if (const auto code = cp437_code(cp)) keys_.push_back({scan, *code});
    }
}

void KeyTranslator::settle() {
    if (pending_) keys_.push_back({*pending_, 0});
    pending_.reset();
    swallow_text_ = false;
}

KeyEvent KeyTranslator::take() {
    const KeyEvent key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace platform
