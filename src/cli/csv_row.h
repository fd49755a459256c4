#pragma once
// A row of `klemm calc --csv` as every part of a case writes its cells into
// it: each cell followed by its comma, numbers by the one rule of every
// output (an empty cell where there is none, or it is not finite), texts by
// the CSV rule of output_cells.h.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/berechnung.h"
#include "cli/output_cells.h"

class CsvRow {
public:
    explicit CsvRow(std::string& out) : out_(out) {}

    template <typename T>
    void number(T v) {
        if (finite_number(v)) out_.number(v);
        out_.put(',');
    }
    template <typename T>
    void number(const std::optional<T>& v) {
        if (v && finite_number(*v)) out_.number(*v);
        out_.put(',');
    }
    void text(std::string_view v) {
        put_csv_text(out_, v);
        out_.put(',');
    }
    // A text known to need no rule: a name of klemm's own, a verdict.
    void name(std::string_view v) {
        out_.put(v);
        out_.put(',');
    }
    void empty(std::size_t cells) { out_.put(',', cells); }
    // The texts joined by "; ", quoted whenever there are any: the sentences
    // hold commas more often than not. last: the row's end follows, not a comma.
    void joined(const std::vector<CalcError>& entries, bool last = false) {
        const bool plain = !entries.empty() && !entries.front().text.empty() &&
                           std::all_of(entries.begin(), entries.end(),
                                       [](const CalcError& e) { return plain_text(e.text); });
        if (plain) {
            // The one rule, without joining them first: most sentences need nothing of it.
            out_.put('"');
            if (csv_formula(entries.front().text.front())) out_.put('\'');
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (i) out_.put("; ");
                out_.put(entries[i].text);
            }
            out_.put('"');
        } else if (!entries.empty()) {
            cell_.clear();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (i) cell_ += "; ";
                cell_ += entries[i].text;
            }
            put_csv_text(out_, cell_, true);
        }
        out_.put(last ? "\r\n" : ",");
    }

private:
    OutputBuffer out_;
    std::string cell_;
};
