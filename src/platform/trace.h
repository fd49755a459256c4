#pragma once
// The trace: one event per line, in order (see the README for the lines).
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class Trace {
public:
    Trace() = default;  // traces nothing
    explicit Trace(const std::string& path);  // throws std::runtime_error if it cannot be created
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void line(std::string_view text);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace platform
