#pragma once
// The .klm data file: one value per line in the order of the record's field
// table, CR LF line ends, no header. Pure: bytes in, bytes out.
#include <string>
#include <string_view>

#include "record/record.h"

// The file's bytes for r (every field except DATEINAME).
std::string write_klm(const InputRecord& r);

struct KlmRead {
    int bad_line = 0;  // 0: the file was read; else the line (from 1) at which it is malformed
    bool ok() const { return bad_line == 0; }
};

// Reads a whole file into r. A malformed file (it ends before the values of
// its last count, a number line holds no number of its kind, a count above
// 10) leaves r exactly as it was. A valid one replaces every field but
// DATEINAME; elements 1 to 10 of KL1 to KL5 are cleared first, MOM keeps the
// elements beyond its count.
KlmRead read_klm(std::string_view file, InputRecord& r);
