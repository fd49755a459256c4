#include "files/klm_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "os/decimal.h"
#include "record/input_fields.h"

namespace {

// ---- writing

void put_line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

void put_int(std::string& out, int16_t v) { put_line(out, std::to_string(v)); }

void put_real(std::string& out, float v) {
    char text[64];  // "%f" of the largest float is 46 characters
    const int n = std::snprintf(text, sizeof text, "%f", static_cast<double>(v));
    put_line(out, std::string_view(text, static_cast<std::size_t>(std::clamp(n, 0, 63))));
}

// ---- reading

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

class LineReader {
public:
    explicit LineReader(std::string_view file) : file_(file) {}

    // The line that the next read starts on, counted from 1.
    int line() const { return line_; }
    // The line of the last number read.
    int number_line() const { return number_line_; }
    bool at_end() const { return pos_ >= file_.size(); }

    // As "%i\r\n" reads: white space, optional sign, 0x hex, 0 octal or decimal;
    // then the rest of the line. False when no number of that kind is there.
    bool read_int(int16_t& value) {
        skip_space();
        number_line_ = line_;
        const std::size_t start = pos_;
        bool negative = false;
        if (peek() == '+' || peek() == '-') negative = get() == '-';
        int base = 10;
        bool any = false;
        if (peek() == '0') {
            ++pos_;
            any = true;
            base = 8;
            if ((peek() == 'x' || peek() == 'X') && digit(peek(1), 16) >= 0) {
                ++pos_;
                base = 16;
            }
        }
        long long magnitude = 0;
        for (int d; (d = digit(peek(), base)) >= 0; ++pos_) {
            magnitude = std::min(magnitude * base + d, 1LL << 40);  // far beyond 16 bits, never overflowing
            any = true;
        }
        const long long v = negative ? -magnitude : magnitude;
        if (!any || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
            pos_ = start;
            return false;
        }
        value = static_cast<int16_t>(v);
        skip_line();
        return true;
    }

    // As "%f\r\n" reads: white space, a decimal number with optional exponent,
    // stored as single precision; then the rest of the line.
    bool read_real(float& value) {
        skip_space();
        number_line_ = line_;
        const std::size_t start = pos_;
        if (peek() == '+' || peek() == '-') ++pos_;
        std::size_t digits = 0;
        for (; digit(peek(), 10) >= 0; ++pos_) ++digits;
        if (peek() == '.') {
            ++pos_;
            for (; digit(peek(), 10) >= 0; ++pos_) ++digits;
        }
        if (digits == 0) {
            pos_ = start;
            return false;
        }
        // An exponent counts only with digits; "1e" is the number 1.
        if (peek() == 'e' || peek() == 'E') {
            std::size_t e = pos_ + 1;
            if (e < file_.size() && (file_[e] == '+' || file_[e] == '-')) ++e;
            if (e < file_.size() && digit(file_[e], 10) >= 0) {
                pos_ = e;
                while (digit(peek(), 10) >= 0) ++pos_;
            }
        }
        const std::string number(file_.substr(start, pos_ - start));
        const float v = os::decimal_to_float(number);
        if (!std::isfinite(v)) {
            pos_ = start;
            return false;
        }
        value = v;
        skip_line();
        return true;
    }

    // The next line whole, without its LF and an optional CR before it.
    std::string_view take_line() {
        const std::size_t end = std::min(file_.find('\n', pos_), file_.size());
        std::string_view text = file_.substr(pos_, end - pos_);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        pos_ = end < file_.size() ? end + 1 : end;
        ++line_;
        return text;
    }

private:
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < file_.size() ? file_[pos_ + ahead] : '\0'; }
    char get() { return file_[pos_++]; }
    static int digit(char c, int base) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        return d < base ? d : -1;
    }
    void skip_space() {
        for (; pos_ < file_.size() && is_space(file_[pos_]); ++pos_)
            if (file_[pos_] == '\n') ++line_;
    }
    void skip_line() { take_line(); }

    std::string_view file_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int number_line_ = 1;
};

// Copies text into a field of capacity bytes: up to a NUL, cut to fit, the
// rest of the field cleared.
void store_text(char* field, std::size_t capacity, std::string_view text) {
    text = text.substr(0, std::min(text.find('\0'), capacity - 1));
    std::fill(field, field + capacity, '\0');
    std::copy(text.begin(), text.end(), field);
}

}  // namespace

std::string write_klm(const InputRecord& r) {
    std::string out;
    for (const InputField& f : input_fields()) {
        switch (f.kind) {
        case FieldKind::integer:
        case FieldKind::count: put_int(out, f.integer(r)); break;
        case FieldKind::real: put_real(out, f.real(r)); break;
        case FieldKind::word:
        case FieldKind::comment: put_line(out, f.text(r)); break;
        case FieldKind::series: {
            // Never past the array, whatever the count says.
            const int n = std::min<int>(f.integer(r), kSeriesSize - 1);
            for (int i = 1; i <= n; ++i) put_real(out, f.series(r)[i]);
            break;
        }
        }
    }
    return out;
}

KlmRead read_klm(std::string_view file, InputRecord& r) {
    InputRecord next = r;
    for (float* series : {next.KL1, next.KL2, next.KL3, next.KL4, next.KL5})
        std::fill(series + 1, series + 1 + kSeriesMax, 0.0f);
    LineReader in(file);
    for (const InputField& f : input_fields()) {
        switch (f.kind) {
        case FieldKind::integer:
            if (!in.read_int(f.integer(next))) return {in.line()};
            break;
        case FieldKind::count: {
            int16_t n = 0;
            if (!in.read_int(n)) return {in.line()};
            if (n > kSeriesMax) return {in.number_line()};
            f.integer(next) = n;
            break;
        }
        case FieldKind::real:
            if (!in.read_real(f.real(next))) return {in.line()};
            break;
        case FieldKind::series:
            for (int i = 1; i <= f.integer(next); ++i)
                if (!in.read_real(f.series(next)[i])) return {in.line()};
            break;
        case FieldKind::word:
            if (in.at_end()) return {in.line()};
            store_text(f.text(next), f.capacity, in.take_line());
            break;
        case FieldKind::comment: {
            // The last line; missing, it is an empty comment.
            const std::string_view line = in.at_end() ? std::string_view() : in.take_line();
            const auto outside = std::find_if(line.begin(), line.end(),
                                              [](char c) { return !is_comment_char(static_cast<unsigned char>(c)); });
            store_text(f.text(next), f.capacity, line.substr(0, static_cast<std::size_t>(outside - line.begin())));
            break;
        }
        }
    }
    r = next;
    return {};
}
