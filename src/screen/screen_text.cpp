#include "screen/screen_text.h"

#include "platform/bgi.h"
#include "platform/cp437.h"

void draw_text(int x, int y, const char* utf8) { outtextxy(x, y, platform::to_cp437(utf8)); }
