#include "platform/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"

namespace platform {

Placement place_screen(int window_width, int window_height) {
    const int whole = std::min(window_width / kScreenWidth, window_height / kScreenHeight);
    int width = kScreenWidth * whole, height = kScreenHeight * whole;
    const bool smooth = whole < 1;
    if (smooth) {
        const double factor = std::min(static_cast<double>(window_width) / kScreenWidth,
                                       static_cast<double>(window_height) / kScreenHeight);
        width = std::max(1, static_cast<int>(std::lround(kScreenWidth * factor)));
        height = std::max(1, static_cast<int>(std::lround(kScreenHeight * factor)));
    }
    return {(window_width - width) / 2, (window_height - height) / 2, width, height, smooth};
}

int fitting_scale(int desktop_width, int desktop_height) {
    return std::max(1, std::min(desktop_width / kScreenWidth, desktop_height / kScreenHeight));
}

}  // namespace platform
