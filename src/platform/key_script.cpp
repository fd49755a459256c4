#include "platform/key_script.h"

#include <array>
#include <optional>

#include "platform/cp437.h"

namespace platform {

KeyScriptError::KeyScriptError(int line, int column, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what),
      line(line),
      column(column) {}

namespace {

struct NamedKey {
    std::string_view name;
    uint8_t scan, ch;
};

constexpr NamedKey kNamedKeys[] = {
    {"ESC", 0x01, 0x1B},  {"ENTER", 0x1C, 0x0D}, {"SPACE", 0x39, 0x20}, {"TAB", 0x0F, 0x09},
    {"BKSP", 0x0E, 0x08}, {"UP", 0x48, 0},       {"DOWN", 0x50, 0},     {"LEFT", 0x4B, 0},
    {"RIGHT", 0x4D, 0},   {"HOME", 0x47, 0},     {"END", 0x4F, 0},      {"PGUP", 0x49, 0},
    {"PGDN", 0x51, 0},    {"INS", 0x52, 0},      {"DEL", 0x53, 0},
};

// The function keys: prefix and the scan code of its F1; F2 to F10 follow.
struct FunctionKeys {
    std::string_view prefix;
    uint8_t f1;
};
constexpr FunctionKeys kFunctionKeys[] = {{"F", 0x3B}, {"S-F", 0x54}, {"C-F", 0x5E}, {"A-F", 0x68}};

// Scan codes of the US main block, unshifted and shifted rows side by side.
struct KeyRow {
    std::string_view plain, shifted;
    uint8_t first;
};
constexpr KeyRow kKeyRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E},
    {"\\", "|", 0x2B},
    {"zxcvbnm,./", "ZXCVBNM<>?", 0x2C},
    {" ", " ", 0x39},
    {"\t", "\t", 0x0F},
};

uint8_t scan_of(char32_t c) {
    if (c >= 0x80) return 0;
    for (const KeyRow& row : kKeyRows) {
        for (std::string_view keys : {row.plain, row.shifted}) {
            const auto at = keys.find(static_cast<char>(c));
            if (at != std::string_view::npos) return static_cast<uint8_t>(row.first + at);
        }
    }
    return 0;
}

std::optional<KeyEvent> named_key(std::string_view token) {
    for (const NamedKey& k : kNamedKeys) {
        if (token == k.name) return KeyEvent{k.scan, k.ch};
    }
    for (const FunctionKeys& f : kFunctionKeys) {
        if (!token.starts_with(f.prefix)) continue;
        const std::string_view number = token.substr(f.prefix.size());
        for (int n = 1; n <= 10; ++n) {
            if (number == std::to_string(n)) return KeyEvent{static_cast<uint8_t>(f.f1 + n - 1), 0};
        }
    }
    return std::nullopt;
}

int hex_digit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool is_line_end(char32_t c) { return c == '\n' || c == '\r'; }

// A decoded character and where it stands in the script.
struct Char {
    char32_t code;
    int line, column;
};

// Decodes the whole script first, so that every later error knows its place.
std::vector<Char> decode(std::string_view utf8) {
    std::vector<Char> out;
    int line = 1, column = 1;
    std::size_t i = 0;
    if (utf8.starts_with("\xEF\xBB\xBF")) i = 3;  // a byte order mark is no key
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t code = 0;
        char32_t min = 0;
        if (lead < 0x80) {
            length = 1, code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, min = 0x10000;
        } else {
            throw KeyScriptError(line, column, "invalid UTF-8");
        }
        if (i + length > utf8.size()) throw KeyScriptError(line, column, "invalid UTF-8");
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) throw KeyScriptError(line, column, "invalid UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            throw KeyScriptError(line, column, "invalid UTF-8");
        out.push_back({code, line, column});
        i += length;
        // CR LF is one line end; a lone CR ends a line as well.
        if (code == '\n' || (code == '\r' && !(i < utf8.size() && utf8[i] == '\n'))) {
            ++line, column = 1;
        } else {
            ++column;
        }
    }
    return out;
}

class Parser {
public:
    explicit Parser(std::string_view utf8) : chars_(decode(utf8)) {}

    std::vector<KeyEvent> run() {
        while (skip_space()) {
            const Char& start = chars_[at_];
            if (start.code == '#') {
                while (at_ < chars_.size() && !is_line_end(chars_[at_].code)) ++at_;
            } else if (start.code == '"') {
                quoted();
            } else {
                word();
            }
        }
        return std::move(events_);
    }

private:
    std::vector<Char> chars_;
    std::size_t at_ = 0;
    std::vector<KeyEvent> events_;

    bool skip_space() {
        while (at_ < chars_.size() && is_space(chars_[at_].code)) ++at_;
        return at_ < chars_.size();
    }

    void type(const Char& c) {
        const auto code = cp437_code(c.code);
        if (!code) throw KeyScriptError(c.line, c.column, "character without a code page 437 code");
        events_.push_back({scan_of(c.code), *code});
    }

    void quoted() {
        const Char& open = chars_[at_++];
        for (;;) {
            if (at_ >= chars_.size() || is_line_end(chars_[at_].code))
                throw KeyScriptError(open.line, open.column, "unterminated quote");
            const Char& c = chars_[at_++];
            if (c.code == '"') return;
            if (c.code == '\\') {
                if (at_ >= chars_.size() || (chars_[at_].code != '"' && chars_[at_].code != '\\'))
                    throw KeyScriptError(c.line, c.column, "bad escape (only \\\" and \\\\)");
                type(chars_[at_++]);
            } else {
                type(c);
            }
        }
    }

    void word() {
        const std::size_t first = at_;
        std::string ascii;  // the token as written, for the key names
        while (at_ < chars_.size() && !is_space(chars_[at_].code)) {
            const char32_t c = chars_[at_++].code;
            ascii += c < 0x80 ? static_cast<char>(c) : '?';
        }
        const Char& start = chars_[first];
        if (const auto key = named_key(ascii)) {
            events_.push_back(*key);
        } else if (ascii.starts_with("KEY:")) {
            const auto digit = [&](std::size_t i) { return hex_digit(chars_[first + i].code); };
            const bool ok = ascii.size() == 9 && ascii[6] == ':' && digit(4) >= 0 && digit(5) >= 0 &&
                            digit(7) >= 0 && digit(8) >= 0;
            if (!ok) throw KeyScriptError(start.line, start.column, "KEY:SS:CC needs two hex digits each");
            events_.push_back({static_cast<uint8_t>(digit(4) * 16 + digit(5)),
                               static_cast<uint8_t>(digit(7) * 16 + digit(8))});
        } else {
            for (std::size_t i = first; i < at_; ++i) type(chars_[i]);
        }
    }
};

}  // namespace

std::vector<KeyEvent> parse_key_script(std::string_view utf8) { return Parser(utf8).run(); }

}  // namespace platform
