#include "platform/headless.h"

#include <utility>

namespace platform {

HeadlessFrontend::HeadlessFrontend(std::vector<KeyEvent> keys) : keys_(std::move(keys)) {}

KeyEvent HeadlessFrontend::wait_key(const Display&) {
    if (next_ >= keys_.size()) throw ProgramEnd{EndReason::keys};
    return keys_[next_++];
}

}  // namespace platform
