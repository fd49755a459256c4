#pragma once
// The headless front end: keys from a script, virtual time, no sound.
#include <cstddef>
#include <vector>

#include "platform/frontend.h"

namespace platform {

class HeadlessFrontend : public Frontend {
public:
    explicit HeadlessFrontend(std::vector<KeyEvent> keys);
    KeyEvent wait_key(const Display& shown) override;  // throws ProgramEnd{keys} at the end
    void present(const Display&) override {}
    void tone(int) override {}
    void silence() override {}
    void pause(int, const Display&) override {}

private:
    std::vector<KeyEvent> keys_;
    std::size_t next_ = 0;
};

}  // namespace platform
