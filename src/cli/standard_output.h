#pragma once
// Standard output as the commands write it: all of it or a failure, since
// output cut short is no result to trust.
#include <string_view>

// Writes text and flushes; false, with one line on standard error naming who
// could not write and why (disk full, reader gone), when that fails.
bool write_stdout(std::string_view text, std::string_view who);
