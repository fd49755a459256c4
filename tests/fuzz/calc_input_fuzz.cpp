// `klemm calc`'s NAME=VALUE settings, NUL-separated: each is taken or
// refused, and the record keeps only what its fields can hold; its sizing
// gives finite answers or none.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "calc/sizing.h"
#include "cli/calc_settings.h"
#include "record/record.h"

namespace {

void check(const InputRecord& r) {
    for (float f : {r.DREHMS, r.MY, r.DWELLE, r.WPZUL, r.WELMODUL, r.BKHOEHE, r.KLWINKEL, r.KPZUL, r.KEMODUL, r.L1,
                    r.L2, r.B, r.H, r.KL25ZUL})
        if (!std::isfinite(f)) __builtin_trap();
    for (int16_t n : {r.ZAHLM, r.ZAHL1, r.ZAHL2, r.ZAHL3, r.ZAHL4, r.ZAHL5})
        if (n > kSeriesMax) __builtin_trap();
    for (const float* s : {r.MOM, r.KL1, r.KL2, r.KL3, r.KL4, r.KL5}) {
        if (s[0] != 0) __builtin_trap();
        for (int i = 1; i <= kSeriesMax; ++i)
            if (!std::isfinite(s[i])) __builtin_trap();
    }
    if (!std::memchr(r.WEMAT, 0, sizeof r.WEMAT) || !std::memchr(r.KLMAT, 0, sizeof r.KLMAT) ||
        !std::memchr(r.KLM25, 0, sizeof r.KLM25) || !std::memchr(r.KOMMENTAR, 0, sizeof r.KOMMENTAR))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    InputRecord r{};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        try {
            apply_setting(r, rest.substr(0, end));
        } catch (const SettingError&) {
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    check(r);
    for (const ClampSizing& c : size_clamps(r, {300.0, 1.5}).clamps)
        for (double v : {c.SAFETY.value_or(0), double(c.DREHMS_NEED.value_or(0)), c.PRES_NEED.value_or(0),
                         double(c.DREHMS_MAX.value_or(0)), c.DREHM_MAX.value_or(0)})
            if (!std::isfinite(v)) __builtin_trap();
    return 0;
}
