#pragma once
// The printer: each print job's bytes go to a file (appended), to the
// standard input of a command ("|command"), or to a front end that offers
// them to the user (the browser).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Printer {
public:
    explicit Printer(std::string destination);
    // Each job handed to take, which returns why it could not take it, if so.
    explicit Printer(std::function<std::optional<std::string>(std::string_view)> take);
    // Sends one job whole; when the destination cannot take it, returns why.
    std::optional<std::string> send(std::string_view bytes);

private:
    std::string destination_;
    std::function<std::optional<std::string>(std::string_view)> take_;
};

}  // namespace platform
