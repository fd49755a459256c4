#include "cli/case_values.h"

#include <stdexcept>
#include <string>
#include <vector>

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
        for (const char* name : kOutputOrder) {
            const InputField& f = input_field(name);
            const bool text = f.kind == FieldKind::word || f.kind == FieldKind::comment;
            if (text && f.capacity > RecordTextUtf8::kLongest)
                throw std::logic_error(std::string(name) + " is longer than RecordTextUtf8 has room for");
            out.push_back(&f);
        }
        return out;
    }();
    return fields;
}
