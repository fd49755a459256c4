#include "pc/field_input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "os/decimal.h"

namespace pc {

namespace {

struct Conversion {
    std::size_t width = std::numeric_limits<std::size_t>::max();  // no width: unlimited
    char type = 0;                                                // f, i, d, s or [
    std::bitset<256> set;                                         // for [
};

// Reads the characters of a scan set up to its closing ']': ranges such as A-Z,
// a leading ^ for the complement, ']' first and '-' first or last as literals.
std::bitset<256> parse_set(std::string_view s) {
    std::bitset<256> set;
    bool complement = false;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '^') {
        complement = true;
        ++i;
    }
    const std::size_t first = i;
    for (; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == ']' && i != first) break;
        // A '-' whose ends run downwards (as in ",-+") stands for itself: a
        // range from ',' down to '+' would match nothing and lose the '-'.
        if (i + 2 < s.size() && s[i + 1] == '-' && s[i + 2] != ']' && c <= static_cast<unsigned char>(s[i + 2])) {
            for (int k = c; k <= static_cast<unsigned char>(s[i + 2]); ++k) set.set(k);
            i += 2;
            continue;
        }
        set.set(c);
    }
    if (i >= s.size()) throw std::invalid_argument("scan set without closing ]");
    if (complement) set.flip();
    set.reset(0);  // a NUL would end the stored text
    return set;
}

Conversion parse(std::string_view conversion) {
    Conversion c;
    std::size_t i = 0;
    if (i >= conversion.size() || conversion[i] != '%') throw std::invalid_argument("conversion must start with %");
    ++i;
    if (i < conversion.size() && conversion[i] >= '1' && conversion[i] <= '9') {
        c.width = 0;
        for (; i < conversion.size() && conversion[i] >= '0' && conversion[i] <= '9'; ++i)
            c.width = c.width * 10 + static_cast<std::size_t>(conversion[i] - '0');
    }
    if (i >= conversion.size()) throw std::invalid_argument("conversion without type");
    c.type = conversion[i];
    if (c.type == '[') c.set = parse_set(conversion.substr(i + 1));
    return c;
}

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Characters field input draws; control codes and the 0 of a key without a
// character are never drawn.
bool printable(int c) { return c >= 0x20 && c <= 0xFF; }

// The keys of one field: each taken character is echoed, the one that stops
// the reading is echoed and pushed back.
class Reader {
public:
    explicit Reader(FieldIo& io) : io_(io) {}

    int peek() {
        if (!have_) {
            c_ = io_.read_char();
            have_ = true;
        }
        return c_;
    }
    void take() {
        echo(c_);
        have_ = false;
    }
    void drop() { have_ = false; }
    // Leaves the character that stopped the reading for the next read.
    void finish() {
        if (!have_) return;
        echo(c_);
        io_.push_back(c_);
        have_ = false;
    }
    void skip_space() {
        while (is_space(peek())) take();
    }

private:
    void echo(int c) {
        if (printable(c)) io_.echo(static_cast<unsigned char>(c));
    }
    FieldIo& io_;
    int c_ = 0;
    bool have_ = false;
};

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Takes the characters of a float: sign, digits, one point, exponent. A decimal
// comma counts as the point, as a German user types it, and is echoed as
// typed. Returns the longest prefix that is a number (with its point as '.'),
// empty when there is none.
std::string scan_float(Reader& in, std::size_t width) {
    std::string taken;
    std::size_t valid = 0;
    bool digits = false, point = false, exponent = false;
    const auto take = [&] {
        taken += static_cast<char>(in.peek());
        in.take();
    };
    while (taken.size() < width) {
        const int c = in.peek();
        const char last = taken.empty() ? 0 : taken.back();
        if ((c == '+' || c == '-') && (taken.empty() || (exponent && (last == 'e' || last == 'E')))) {
            take();
        } else if (c >= '0' && c <= '9') {
            take();
            if (!exponent) digits = true;
            valid = taken.size();
        } else if ((c == '.' || c == ',') && !point && !exponent) {
            take();
            taken.back() = '.';
            point = true;
            if (digits) valid = taken.size();
        } else if ((c == 'e' || c == 'E') && digits && !exponent) {
            take();
            exponent = true;
        } else {
            break;
        }
    }
    in.finish();
    return taken.substr(0, valid);
}

// Takes the characters of an int: sign, then decimal digits. Leading zeros
// change nothing (the forms show M8 as "08", and typing what they show must
// give that value), so %i reads decimal as %d does. Returns the longest prefix
// that is a number.
bool scan_int(Reader& in, std::size_t width, long long& value) {
    std::size_t count = 0;
    bool negative = false, any = false;
    long long magnitude = 0;
    constexpr long long kLimit = 1LL << 40;  // far beyond 16 bits; keeps the sum from overflowing
    const auto take = [&] {
        in.take();
        ++count;
    };
    if (count < width && (in.peek() == '+' || in.peek() == '-')) {
        negative = in.peek() == '-';
        take();
    }
    while (count < width && is_digit(in.peek())) {
        magnitude = std::min(magnitude * 10 + (in.peek() - '0'), kLimit);
        any = true;
        take();
    }
    in.finish();
    value = negative ? -magnitude : magnitude;
    return any;
}

Conversion text_conversion(std::string_view conversion) {
    const Conversion c = parse(conversion);
    if (c.type != 's' && c.type != '[') throw std::invalid_argument("not a text conversion");
    return c;
}

// Whether a text conversion takes ch: %s a word, which the 0 of a key without
// a character ends as a blank does; %[ the characters of its set.
bool takes_text(const Conversion& c, int ch) {
    return c.type == 's' ? !is_space(ch) && ch != 0 : c.set.test(static_cast<unsigned char>(ch));
}

}  // namespace

bool input_float(FieldIo& io, std::string_view conversion, float& value) {
    const Conversion c = parse(conversion);
    if (c.type != 'f' && c.type != 'e' && c.type != 'g') throw std::invalid_argument("not a float conversion");
    Reader in(io);
    in.skip_space();
    const std::string number = scan_float(in, c.width);
    if (number.empty()) return false;
    const float result = os::decimal_to_float(number);
    if (!std::isfinite(result)) return false;
    value = result;
    return true;
}

bool input_int(FieldIo& io, std::string_view conversion, int16_t& value) {
    const Conversion c = parse(conversion);
    if (c.type != 'i' && c.type != 'd') throw std::invalid_argument("not an int conversion");
    Reader in(io);
    in.skip_space();
    long long result = 0;
    if (!scan_int(in, c.width, result)) return false;
    if (result < std::numeric_limits<int16_t>::min() || result > std::numeric_limits<int16_t>::max()) return false;
    value = static_cast<int16_t>(result);
    return true;
}

bool input_text(FieldIo& io, std::string_view conversion, char* text, std::size_t capacity) {
    const Conversion c = text_conversion(conversion);
    if (capacity == 0) return false;
    const std::size_t limit = std::min(c.width, capacity - 1);
    Reader in(io);
    std::string taken;
    if (c.type == 's') in.skip_space();
    while (taken.size() < limit && takes_text(c, in.peek())) {
        taken += static_cast<char>(in.peek());
        in.take();
    }
    in.finish();
    if (taken.empty()) return false;
    taken.copy(text, taken.size());
    text[taken.size()] = '\0';
    return true;
}

void skip_text(FieldIo& io, std::string_view conversion) {
    const Conversion c = text_conversion(conversion);
    Reader in(io);
    while (takes_text(c, in.peek())) in.drop();
    in.finish();
}

}  // namespace pc
