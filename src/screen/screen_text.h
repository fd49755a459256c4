#pragma once
// Graphics text written in the source as UTF-8, drawn in code page 437.
void draw_text(int x, int y, const char* utf8);
