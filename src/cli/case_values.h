#pragma once
// What every format of klemm calc lists of a case's record, and in which
// order: the input fields in the record's order, then the result fields of
// the one table (record/result_fields.h). The formats walk these instead of
// naming the fields themselves.
#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "calc/berechnung.h"
#include "pc/cp437.h"
#include "record/input_fields.h"
#include "record/record.h"
#include "record/result_fields.h"

// The input fields in the record's order, as every format lists them.
std::span<const InputField* const> output_fields();

// Calls visit(field, value) for each input field in output order; value is
// an int (integer, count), a float (real), a std::string_view of the text's
// bytes in code page 437 as the record holds them (word, comment), or a
// std::span<const float> of elements 1 to the count (series; a count beyond
// 0 to 10 is taken as the nearest of those).
template <typename Visit>
void each_input(const InputRecord& r, Visit&& visit) {
    for (const InputField* f : output_fields()) {
        switch (f->kind) {
        case FieldKind::integer:
        case FieldKind::count: visit(*f, static_cast<int>(f->integer(r))); break;
        case FieldKind::real: visit(*f, f->real(r)); break;
        case FieldKind::word:
        case FieldKind::comment: visit(*f, std::string_view(f->text(r), strnlen(f->text(r), f->capacity))); break;
        case FieldKind::series: {
            const int count = std::clamp<int>(f->integer(r), 0, kSeriesMax);
            visit(*f, std::span<const float>(f->series(r) + 1, static_cast<std::size_t>(count)));
            break;
        }
        }
    }
}

// Whether the calculation wrote the field: clamp 1's with the first stage,
// the others with the second.
inline bool computed(const ResultField& f, Computed c) { return f.clamp1 ? c.clamp1 : c.clamps2to5; }

// Calls visit(field, value) for each result field computed, in the table's
// order; value is a float or a double, as the record holds it.
template <typename Visit>
void each_result(const ResultRecord& r, Computed c, Visit&& visit) {
    for (const ResultField& f : result_fields()) {
        if (!computed(f, c)) continue;
        if (f.is_single()) visit(f, f.single_value(r));
        else visit(f, f.double_value(r));
    }
}

// A text of the record (code page 437) in UTF-8, in room of its own. JSON and
// the text show the codes 1 to 31 and 127 as their graphic characters, the
// CSV keeps them as control characters (which its cells then write as \xNN).
class RecordTextUtf8 {
public:
    // The longest text field; output_fields() checks that none is longer.
    static constexpr std::size_t kLongest = sizeof(InputRecord::KOMMENTAR);

    std::string_view operator()(std::string_view cp437, bool graphic_controls = true) {
        return {room_, static_cast<std::size_t>(pc::write_from_cp437(cp437, room_, graphic_controls) - room_)};
    }

private:
    char room_[3 * kLongest];
};
