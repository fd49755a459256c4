#pragma once
// The printer bytes of the input-data report (DRUCKTEIL2): the file name and
// the basic input data as ESC/P text in code page 437.
#include <string>

#include "record/record.h"

std::string report_stream(const InputRecord& in);
