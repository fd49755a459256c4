#pragma once
// `klemm calc --help`: the usage and every input field it takes, with kind,
// unit and the values allowed, from the record's table of input fields.
#include <string>

std::string calc_help();
