#include "screen/legend.h"

#include "screen/colours.h"
#include "platform/bgi.h"

void draw_legend(std::string_view first_row, std::string_view second_row) {
    setcolor(WEIS);
    rectangle(10, 447, 629, 474);
    setfillstyle(SOLID_FILL, SCHWARZ);
    bar(11, 449, 628, 473);
    setcolor(HROT);
    outtextxy(15, 452, first_row);
    setcolor(GELB);
    outtextxy(15, 463, second_row);
}
