#pragma once
// The key legend box at the bottom of the graphics screens.
#include <string_view>

// Both rows are code page 437 texts.
void draw_legend(std::string_view first_row, std::string_view second_row);
