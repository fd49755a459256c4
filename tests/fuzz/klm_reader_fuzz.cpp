// libFuzzer target for the .klm reader: any bytes are refused or read within
// the record's bounds, and what was read writes out in a form that reads back
// to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/klm_format.h"
#include "record/record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    InputRecord record;
    const InputRecord untouched = record;
    if (!read_klm(file, record).ok()) {
        // Refused: nothing of the record may have changed.
        if (write_klm(record) != write_klm(untouched)) std::abort();
        return 0;
    }
    const std::string written = write_klm(record);
    InputRecord again;
    if (!read_klm(written, again).ok()) std::abort();
    if (write_klm(again) != written) std::abort();
    return 0;
}
