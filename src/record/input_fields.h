#pragma once
// The one table of the input fields of the record: name, kind, capacity, unit
// and conversions, in the order of the data file. Forms, files, the report and
// `klemm calc` walk it instead of naming the fields one by one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "record/record.h"

enum class FieldKind {
    integer,  // int16_t
    real,     // float
    word,     // a material name: one word of text
    comment,  // KOMMENTAR: characters of the comment set only
    count,    // int16_t, the number of values of the series that follows it
    series,   // float[kSeriesSize], elements 1 to its count
};

struct InputField {
    const char* name;  // the system's name, e.g. "DKGEW"
    FieldKind kind;
    std::size_t capacity;  // text: bytes including the NUL; series: elements; else 0
    const char* shown;     // printf conversion of the forms ("" when they do not show it)
    const char* read;      // scanf conversion of the forms (UTF-8 for the comment's scan set)
    const char* unit;      // of a number or its series, UTF-8 ("" when it has none)

    // The field in r; each only for the kinds named.
    int16_t& integer(InputRecord& r) const { return integer_(r); }  // integer, count; a series: its count
    float& real(InputRecord& r) const { return real_(r); }          // real
    float* series(InputRecord& r) const { return series_(r); }      // series: element 0 first
    char* text(InputRecord& r) const { return text_(r); }           // word, comment
    int16_t integer(const InputRecord& r) const { return integer_(const_cast<InputRecord&>(r)); }
    float real(const InputRecord& r) const { return real_(const_cast<InputRecord&>(r)); }
    const float* series(const InputRecord& r) const { return series_(const_cast<InputRecord&>(r)); }
    const char* text(const InputRecord& r) const { return text_(const_cast<InputRecord&>(r)); }

    int16_t& (*integer_)(InputRecord&) = nullptr;
    float& (*real_)(InputRecord&) = nullptr;
    float* (*series_)(InputRecord&) = nullptr;
    char* (*text_)(InputRecord&) = nullptr;
};

// Every input field except DATEINAME, in file order.
std::span<const InputField> input_fields();
// The field of that name, or null.
const InputField* find_input_field(std::string_view name);
// A field the code names itself; an unknown name is a programming error.
const InputField& input_field(std::string_view name);

// The comment's character set: A-Z a-z äöüÄÖÜß 0-9 . , - + * / and the blank
// (code page 437 bytes).
bool is_comment_char(unsigned char c);
