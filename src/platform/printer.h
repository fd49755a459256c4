#pragma once
// The printer: each print job's bytes go to a file (appended) or to the
// standard input of a command ("|command").
#include <string>
#include <string_view>

namespace platform {

class Printer {
public:
    explicit Printer(std::string destination);
    // Sends one job; returns false when the destination cannot take it.
    bool send(std::string_view bytes);
    const std::string& destination() const { return destination_; }

private:
    std::string destination_;
};

}  // namespace platform
