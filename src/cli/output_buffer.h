#pragma once
// The end of a string that klemm calc's writers append to: a case is a few
// hundred short pieces, and growing a string piece by piece costs more than
// the numbers themselves, so room is made in large steps and the pieces are
// copied in behind a pointer. The string is cut to what was written when
// the buffer goes.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/calc_numbers.h"

class OutputBuffer {
public:
    explicit OutputBuffer(std::string& out) : out_(out), at_(out.data() + out.size()), end_(out.data() + out.size()) {}
    ~OutputBuffer() { out_.resize(written()); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Room for n more bytes behind the pointer.
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n) grow(n);
        return at_;
    }
    // After writing into room(): where the written bytes end.
    void advance_to(char* end) { at_ = end; }

    void put(char c) { *room(1) = c, ++at_; }
    void put(std::string_view v) {
        std::memcpy(room(v.size()), v.data(), v.size());
        at_ += v.size();
    }
    void put(char c, std::size_t n) {
        std::memset(room(n), c, n);
        at_ += n;
    }
    // A number by the one rule of every output (calc_numbers.h), whatever it is.
    template <typename T>
    void number(T v) {
        at_ = shortest_chars(room(32), v);
    }

    // A whole number in full, as JSON's integers are written.
    void integer(long long v) {
        char* p = room(20);
        at_ = std::to_chars(p, p + 20, v).ptr;
    }

    std::size_t written() const { return static_cast<std::size_t>(at_ - out_.data()); }

private:
    void grow(std::size_t n) {
        const std::size_t used = written();
        // A few cases at a time: the string is cut back at the end of each, and
        // what it grows by is filled before it is written.
        out_.resize(used + std::max<std::size_t>(n, 4096));
        at_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }

    std::string& out_;
    char* at_;
    char* end_;
};
