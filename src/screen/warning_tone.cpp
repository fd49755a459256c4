#include "screen/warning_tone.h"

#include "platform/conio.h"

void warning_tone() {
    sound(300);
    delay(800);
    nosound();
}
