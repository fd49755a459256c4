#include "print/drucken.h"

#include "platform/bgi.h"
#include "platform/platform.h"
#include "print/hardcopy_stream.h"
#include "print/report_stream.h"

void HARD(int ende) {
    platform::current_platform().print(hardcopy_stream(ende, [](int x, int y) { return getpixel(x, y); }));
}

void DRUCKTEIL1() { HARD(479); }

void DRUCKTEIL2() { platform::current_platform().print(report_stream(input)); }
