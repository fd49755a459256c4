#include "platform/frame_pacing.h"

namespace platform {

bool blinks(const Display& shown) {
    if (shown.mode != Mode::text) return false;
    const TextScreen& text = shown.text;
    if (text.cursor_shown()) return true;
    for (const Cell& cell : text.cells)
        if (cell.attr & 0x80) return true;
    return false;
}

bool FramePacer::due(const Display& shown, uint64_t now_ms) const {
    return stale_ || (blinks(shown) && blink_phase_visible(now_ms) != phase_drawn_);
}

void FramePacer::drawn(uint64_t now_ms) {
    stale_ = false;
    phase_drawn_ = blink_phase_visible(now_ms);
}

int FramePacer::sleep_ms(const Display& shown, uint64_t now_ms) const {
    if (stale_) return 0;
    if (!blinks(shown)) return -1;
    return static_cast<int>(kBlinkHalfMs - now_ms % kBlinkHalfMs);
}

}  // namespace platform
