#include "cli/case_values.h"

#include <vector>

#include "os/utf8.h"
#include "pc/cp437.h"

namespace {

// The inputs in the record's order, as `klemm calc` has always listed them;
// the field table runs in file order, which puts B, KLM25 and KL25ZUL before L2.
constexpr const char* kOutputOrder[] = {
    "DKGEW",   "DREHMS", "MY",    "WEMAT", "DWELLE", "WPZUL", "WELMODUL", "KLMAT", "BKHOEHE",   "KLWINKEL", "KPZUL",
    "KEMODUL", "L1",     "L2",    "B",     "H",      "KLM25", "KL25ZUL",  "ZAHLM", "MOM",       "ZAHL1",    "KL1",
    "ZAHL2",   "KL2",    "ZAHL3", "KL3",   "ZAHL4",  "KL4",   "ZAHL5",    "KL5",   "KOMMENTAR",
};

}  // namespace

std::span<const InputField* const> output_fields() {
    static const std::vector<const InputField*> fields = [] {
        std::vector<const InputField*> out;
        for (const char* name : kOutputOrder) out.push_back(&input_field(name));
        return out;
    }();
    return fields;
}

std::string_view cp437_as_utf8(std::string_view cp437, char* buffer, bool graphic_controls) {
    char* p = buffer;
    for (const char c : cp437) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80 && (!graphic_controls || (b >= 0x20 && b < 0x7F))) {
            *p++ = c;
            continue;
        }
        p = os::encode_utf8(pc::cp437_char(b), p);
    }
    return {buffer, static_cast<std::size_t>(p - buffer)};
}
