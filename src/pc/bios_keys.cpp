#include "pc/bios_keys.h"

#include "os/utf8.h"
#include "pc/cp437.h"

namespace pc {

void BiosKeys::key_down(const PcKey* key, KeyModifiers mods, char letter) {
    settle();
    if (!key) return;  // modifiers, lock keys, keys the PC keyboard lacks
    switch (key->kind) {
    case KeyKind::fixed:
        keys_.push_back({key->scan, key->scan == scan::tab && mods.shift ? uint8_t{0} : key->ch});
        return;
    case KeyKind::function: {
        const uint8_t n = key->scan - scan::f1;
        const uint8_t first = mods.alt     ? scan::alt_f1
                              : mods.ctrl  ? scan::ctrl_f1
                              : mods.shift ? scan::shift_f1
                                           : scan::f1;
        keys_.push_back({static_cast<uint8_t>(first + n), 0});
        return;
    }
    case KeyKind::cursor: keys_.push_back({key->scan, 0}); return;
    case KeyKind::printable:
        // Left Alt: the BIOS gives the scan code alone.
        if (mods.left_alt) {
            keys_.push_back({key->scan, 0});
            swallow_text_ = true;
            return;
        }
        if (mods.ctrl && letter >= 'a' && letter <= 'z') {
            keys_.push_back({key->scan, static_cast<uint8_t>(letter - 'a' + 1)});
            swallow_text_ = true;
            return;
        }
        pending_ = key->scan;
        return;
    }
}

void BiosKeys::text_input(std::string_view utf8) {
    if (swallow_text_) {
        swallow_text_ = false;
        return;
    }
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> decoded = os::decode_utf8(utf8, at);
        if (!decoded) continue;  // malformed bytes are skipped
        const uint8_t scan = pending_.value_or(0);
        pending_.reset();
        if (const auto code = cp437_code(*decoded)) keys_.push_back({scan, *code});
    }
}

void BiosKeys::settle() {
    if (pending_) keys_.push_back({*pending_, 0});
    pending_.reset();
    swallow_text_ = false;
}

KeyEvent BiosKeys::take() {
    const KeyEvent key = keys_.front();
    keys_.erase(keys_.begin());
    return key;
}

}  // namespace pc
