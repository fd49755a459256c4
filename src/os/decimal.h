#pragma once
// Decimal numbers as the program's readers take them (a form's field, a data
// file's line) to floats: the nearest float, ties to even, as strtof gives.
#include <string>

namespace os {

// literal: [+-]digits[.digits][(e|E)[+-]digits] with at least one digit
// before the exponent. Beyond the largest float: ±infinity.
float decimal_to_float(const std::string& literal);

}  // namespace os
