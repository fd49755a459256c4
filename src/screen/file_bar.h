#pragma once
// The green file bar at the bottom left of the help and result screens:
// "Datei:" and the name of the data file last saved or loaded.
#include <string_view>

// dateiname: code page 437.
void draw_file_bar(std::string_view dateiname);
