#include "cli/output_cells.h"

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "os/utf8.h"

std::string json_string(std::string_view bytes) {
    return nlohmann::json(os::valid_utf8(bytes)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool csv_formula(char first) {
    return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
}

bool plain_text(std::string_view bytes) {
    // Eight bytes at a time: the sentences of the warnings run to a kilobyte a case.
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
    const auto has_below = [](std::uint64_t w, std::uint64_t n) { return (w - kOnes * n) & ~w & kHighs; };
    const auto has = [&](std::uint64_t w, std::uint64_t c) { return has_below(w ^ (kOnes * c), 1); };
    std::uint64_t special = 0, high = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        special |= has_below(w, 0x20) | has(w, 0x7F) | has(w, '"') | has(w, '\\');
        high |= w & kHighs;
    }
    for (; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        special |= b < 0x20 || b == 0x7F || b == '"' || b == '\\';
        high |= b & 0x80;
    }
    if (special) return false;
    if (!high) return true;
    for (std::size_t at = 0; at < bytes.size();) {
        if (at + 8 <= bytes.size()) {
            std::uint64_t w;
            std::memcpy(&w, bytes.data() + at, 8);
            if (!(w & kHighs)) {
                at += 8;  // eight ASCII bytes, known to be plain
                continue;
            }
        }
        const std::optional<char32_t> cp = os::decode_utf8(bytes, at);
        if (!cp || (*cp >= 0x80 && *cp < 0xA0)) return false;  // malformed, or a C1 control
    }
    return true;
}

void put_csv_text(OutputBuffer& out, std::string_view bytes, bool always_quoted) {
    if (plain_text(bytes)) {
        const bool quoted = always_quoted || bytes.find(',') != std::string_view::npos;
        if (quoted) out.put('"');
        if (!bytes.empty() && csv_formula(bytes.front())) out.put('\'');
        out.put(bytes);
        if (quoted) out.put('"');
        return;
    }
    // Line breaks and tabs are the cell's own, inside its quotes.
    const std::string text = os::printable(bytes, U"\t\r\n");
    const bool quoted = always_quoted || text.find_first_of(",\"\r\n") != std::string::npos;
    if (quoted) out.put('"');
    if (!text.empty() && csv_formula(text.front())) out.put('\'');
    std::string_view rest = text;
    for (std::size_t quote; (quote = rest.find('"')) != std::string_view::npos; rest.remove_prefix(quote + 1)) {
        out.put(rest.substr(0, quote + 1));  // a quote doubled
        out.put('"');
    }
    out.put(rest);
    if (quoted) out.put('"');
}

void append_csv_text(std::string& out, std::string_view bytes, bool always_quoted) {
    OutputBuffer o(out);
    put_csv_text(o, bytes, always_quoted);
}
