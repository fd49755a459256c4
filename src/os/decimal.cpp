#include "os/decimal.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <cstdlib>
#endif

namespace os {

#ifdef __EMSCRIPTEN__
// The C library's strtof works in software long double here, which would
// weigh on the page's first load; the page's decimal.js computes the same
// float exactly.
EM_JS(float, js_decimal_to_float, (const char* literal), { return klemmDecimal.toFloat(UTF8ToString(literal)); });

float decimal_to_float(const std::string& literal) { return js_decimal_to_float(literal.c_str()); }
#else
float decimal_to_float(const std::string& literal) { return std::strtof(literal.c_str(), nullptr); }
#endif

}  // namespace os
