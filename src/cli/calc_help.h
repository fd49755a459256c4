#pragma once
// `klemm calc --help`: the usage, sweeps, output formats, warnings and exit
// status, and every input field it takes with kind, unit, the values allowed
// and its label on the form where it is typed.
#include <string>

std::string calc_help();
