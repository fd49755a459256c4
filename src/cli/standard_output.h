#pragma once
// Standard output as the commands write it: all of it or a failure, since
// output cut short is no result to trust.
#include <cstddef>
#include <string>
#include <string_view>

// Writes text and flushes; false, with one line on standard error naming who
// could not write and why (disk full, reader gone), when that fails.
bool write_stdout(std::string_view text, std::string_view who);

// Standard output written as it comes, in large pieces, for output that may
// be far longer than memory should hold. After the first failure (reported
// as write_stdout reports it) everything further is dropped.
class StdoutStream {
public:
    explicit StdoutStream(std::string_view who) : who_(who) {}
    std::string& buffer() { return buffer_; }  // append here; written when it grows large
    void written() {
        if (buffer_.size() >= kPiece) flush();
    }
    bool flush();  // all of the buffer; false once anything failed
    bool failed() const { return failed_; }

private:
    static constexpr std::size_t kPiece = 1 << 16;
    std::string who_;
    std::string buffer_;
    bool failed_ = false;
};
