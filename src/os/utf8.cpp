#include "os/utf8.h"

#include <cstdio>

namespace os {

std::size_t utf8_length(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) decode_utf8(text, at);
    return characters;
}

char* encode_utf8(char32_t cp, char* out) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | cp >> 6);
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | cp >> 12);
        *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | cp >> 18);
        *out++ = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void append_utf8(char32_t cp, std::string& out) {
    char bytes[4];
    out.append(bytes, encode_utf8(cp, bytes));
}

std::string valid_utf8(std::string_view bytes) {
    if (is_valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    for (std::size_t at = 0; at < bytes.size();) append_utf8(decode_utf8(bytes, at).value_or(U'\uFFFD'), out);
    return out;
}

bool is_valid_utf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();)
        if (!decode_utf8(bytes, at)) return false;
    return true;
}

std::string percent_encoded(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out += c;
            continue;
        }
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", b);
        out += code;
    }
    return out;
}

std::string printable(std::string_view bytes, std::u32string_view kept) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        // Runs of printable ASCII, most of every text, as they are.
        std::size_t end = at;
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x20 &&
               static_cast<unsigned char>(bytes[end]) < 0x7F)
            ++end;
        out.append(bytes, at, end - at);
        if ((at = end) == bytes.size()) break;
        const char32_t cp = decode_utf8(bytes, at).value_or(U'\uFFFD');
        if ((cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) && kept.find(cp) == std::u32string_view::npos) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(cp));
            out += code;
        } else {
            append_utf8(cp, out);
        }
    }
    return out;
}

}  // namespace os
