#pragma once
// JSON as klemm's commands write it, straight into the output: ", " and ": "
// between the parts, numbers by the one rule of every output (the shortest
// decimal that reads back to the value in its own type, null where it is not
// finite), texts from bytes that need not be UTF-8. The commands never build
// a document to write one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/output_buffer.h"

class JsonWriter {
public:
    // With parts_on_lines, each part of the outermost object that is an
    // object or a list goes on a line of its own (see part()).
    explicit JsonWriter(std::string& out, bool parts_on_lines = false) : out_(out), lines_(parts_on_lines) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }

    // The name of the next value: one that needs no escapes, as all of
    // klemm's names are.
    JsonWriter& key(std::string_view name) {
        separate();
        put_name(name);
        return *this;
    }
    // A part of the outermost object; own_line: an object or a list.
    JsonWriter& part(std::string_view name, bool own_line);

    void null() { value("null"); }
    void boolean(bool v) { value(v ? "true" : "false"); }
    void integer(long long v) {
        separate();
        out_.integer(v);
    }
    template <typename T>
    void number(T v) {
        separate();
        if (finite_number(v)) out_.number(v);
        else out_.put("null");
    }
    template <typename T>
    void number_or_null(const std::optional<T>& v) {
        if (v) number(*v);
        else null();
    }
    // Malformed UTF-8 as U+FFFD, as json_string() writes it.
    void text(std::string_view bytes);
    void text_or_null(const std::optional<std::string>& v) {
        if (v) text(*v);
        else null();
    }

    OutputBuffer& buffer() { return out_; }

private:
    void separate() {
        if (after_key_) after_key_ = false;
        else if (depth_ > 0 && !first(depth_)) out_.put(", ");
        if (depth_ > 0) first_ &= ~(std::uint64_t{1} << depth_);
    }
    bool first(int depth) const { return first_ >> depth & 1; }
    void put_name(std::string_view name) {
        out_.put('"');
        out_.put(name);
        out_.put("\": ");
        after_key_ = true;
    }
    void value(std::string_view v) {
        separate();
        out_.put(v);
    }
    void open(char c) {
        separate();
        out_.put(c);
        ++depth_;
        first_ |= std::uint64_t{1} << depth_;
    }
    void close(char c) {
        --depth_;
        out_.put(c);
    }

    OutputBuffer out_;
    bool lines_;
    bool after_key_ = false;
    bool previous_own_line_ = false;
    int depth_ = 0;            // at most 63 levels deep
    std::uint64_t first_ = 0;  // bit d: nothing written yet at depth d
};
