#include "input/form_frame.h"

#include <string>

#include "frame/colours.h"
#include "platform/conio.h"
#include "platform/cp437.h"
#include "platform/platform.h"

void FieldRef::show(const char* conversion) const {
    if (float_) cprintf(conversion, *float_);
    if (int_) cprintf(conversion, *int_);
    if (text_) cprintf(conversion, text_);
}

void FieldRef::read(const char* conversion) const {
    if (float_) cscanf_field(conversion, *float_);
    if (int_) cscanf_field(conversion, *int_);
    if (text_) cscanf_field(conversion, text_, capacity_);
}

void boxed_window(int left, int top, int right, int bottom) {
    window(left, top, right, bottom);
    textbackground(SCHWARZ);
    clrscr();
    textbackground(HGRAU);
    gotoxy(right - left + 1, 1);
    cputs(" ");
    gotoxy(1, bottom - top + 1);
    cputs(" ");
}

void put_key(int key) { cputs(std::string(1, static_cast<char>(key))); }

namespace {

constexpr int kKeySlot = 16;

void draw_form(const Form& form) {
    const int n = static_cast<int>(form.fields.size());
    boxed_window(20, 8, 61, 10 + n);
    textcolor(GELB);
    textbackground(BLAU);
    gotoxy(1, 1);
    cputs("  Buchstabe ? < >ESC = Eingaben korrekt  "_cp);
    gotoxy(1, 2);
    cputs(platform::to_cp437(form.title));
    for (int k = 0; k < n; ++k) {
        const FormField& f = form.fields[k];
        textcolor(WEIS);
        textbackground(MAGENTA);
        gotoxy(1, 3 + k);
        cputs(std::string{'<', static_cast<char>('a' + k), '>'});
        textcolor(SCHWARZ);
        textbackground(form.label_background);
        gotoxy(4, 3 + k);
        cputs(platform::to_cp437(f.label));
        gotoxy(36, 3 + k);
        cputs(platform::to_cp437(f.unit));
    }
    textbackground(HGRUEN);
    for (int k = 0; k < n; ++k) {
        gotoxy(EXX, 3 + k);
        cputs("         ");
    }
    textcolor(SCHWARZ);
    for (int k = 0; k < n; ++k) {
        gotoxy(EX, 3 + k);
        form.fields[k].value.show(form.fields[k].shown_as);
    }
}

}  // namespace

int run_form(const Form& form) {
    platform::trace(form.screen);
    draw_form(form);
    const int n = static_cast<int>(form.fields.size());
    for (;;) {
        textcolor(WEIS);
        textbackground(GELB);
        gotoxy(kKeySlot, 1);
        cputs(" ");
        gotoxy(kKeySlot, 1);
        const int key = getch();
        put_key(key);
        *form.last_key = static_cast<unsigned char>(key);
        if (key == kKeyEsc || key == 'Q') return key;
        textbackground(HGRUEN);
        const int k = key - 'a';
        if (k >= 0 && k < n) {
            textcolor(WEIS);
            gotoxy(EX, 3 + k);
            cputs("        ");
            gotoxy(EX, 3 + k);
            form.fields[k].value.read(form.fields[k].read_as);
        }
    }
}
