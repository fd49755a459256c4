#include "cli/json_writer.h"

#include "cli/output_cells.h"

JsonWriter& JsonWriter::part(std::string_view name, bool own_line) {
    if (!lines_ || depth_ != 1) return key(name);
    if (!first(1)) out_.put(own_line || previous_own_line_ ? ",\n " : ", ");
    first_ &= ~(std::uint64_t{1} << 1);
    previous_own_line_ = own_line;
    put_name(name);
    return *this;
}

void JsonWriter::text(std::string_view bytes) {
    separate();
    if (plain_text(bytes)) {
        out_.put('"');
        out_.put(bytes);
        out_.put('"');
    } else {
        out_.put(json_string(bytes));
    }
}
