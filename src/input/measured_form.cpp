#include "input/measured_form.h"

#include <algorithm>
#include <string>

#include "frame/colours.h"
#include "input/form_frame.h"
#include "input/record.h"
#include "platform/conio.h"
#include "platform/cp437.h"
#include "platform/platform.h"

namespace {

struct Series {
    int16_t& count;
    float* values;
    int letter_column;
    const char* heading;
    const char* read_as;
    int value_column() const { return letter_column + 3; }
};

const Series kSeries[] = {
    {input.ZAHLM, input.MOM, 1, "Drehmoment", "%4f"},
    {input.ZAHL1, input.KL1, AX, "  Wert 1  ", "%6f"},
    {input.ZAHL2, input.KL2, AX + 13, "  Wert 2  ", "%6f"},
    {input.ZAHL3, input.KL3, AX + 26, "  Wert 3  ", "%6f"},
    {input.ZAHL4, input.KL4, AX + 39, "  Wert 4  ", "%6f"},
    {input.ZAHL5, input.KL5, AX + 52, "  Wert 5  ", "%6f"},
};

constexpr int kKeySlot = 15;
constexpr int kCountSlot = 40;
constexpr int kCommentRow = 15;
constexpr int kCommentColumn = 40;
const char* const kCommentSet = "%[A-Za-zäöüÄÖÜß0-9.,-+*/ ]";

// Rows that show values; a count from anywhere but this form is kept to the table.
int listed(const Series& s) { return std::clamp<int>(s.count, 0, kSeriesMax); }

// The number cell "nn:" of value i, in the current text colour.
void number_cell(const Series& s, int i) {
    gotoxy(s.letter_column, i + 3);
    cputs("  :");
    gotoxy(s.letter_column, i + 3);
    cprintf("%2i", i);
}

void draw_form() {
    window(2, 6, 79, 25);
    textbackground(HGRAU);
    clrscr();
    // Both rows are one character wider than the window; the last blank of
    // each runs on to the next row and is drawn over there.
    textcolor(GELB);
    textbackground(HBLAU);
    gotoxy(1, 1);
    cputs(" Buchstabe ? > <>Werte pro Klemmung ? >  <=maximal 10, ESC = Eingaben korrekt  ");
    gotoxy(1, 2);
    cputs(" Messdaten der 5 Klemmungen erfassen und Ermittelte Drehmomente in Nm eingeben ");
    textcolor(WEIS + 128);
    gotoxy(37, 1);
    cputs("?");
    textbackground(GELB);
    gotoxy(kKeySlot, 1);
    cputs(" ");
    gotoxy(kCountSlot, 1);
    cputs("  ");
    textcolor(WEIS);
    textbackground(MAGENTA);
    for (const Series& s : kSeries) {
        gotoxy(s.letter_column, 3);
        cputs(std::string{'>', static_cast<char>('a' + (&s - kSeries)), '>'});
    }
    textcolor(SCHWARZ);
    textbackground(HGRAU);
    for (const Series& s : kSeries) {
        gotoxy(s.value_column(), 3);
        cputs(s.heading);
    }
    gotoxy(1, 14);
    cputs("Einzelwert ändern <SHIFT+F5> drücken"_cp);
    gotoxy(40, 14);
    cputs("Kommentar <SHIFT+F4> drücken"_cp);
    bool any = false;
    for (const Series& s : kSeries) {
        for (int i = 1; i <= listed(s); ++i) {
            any = true;
            textcolor(SCHWARZ);
            textbackground(MAGENTA);
            number_cell(s, i);
            textbackground(CYAN);
            gotoxy(s.value_column(), i + 3);
            cputs("          ");
            gotoxy(s.value_column(), i + 3);
            cprintf("%6.3f", s.values[i]);
        }
    }
    textcolor(SCHWARZ);
    textbackground(any ? CYAN : HGRAU);
    gotoxy(kCommentColumn, kCommentRow);
    cprintf("%s", input.KOMMENTAR);
}

void type_series(const Series& s) {
    textcolor(WEIS);
    textbackground(GELB);
    // A count above 10 is never stored: a read that then takes nothing keeps
    // the old count and ends the asking, instead of failing on the same
    // pushed-back key for ever.
    int16_t count;
    do {
        count = s.count;
        gotoxy(kCountSlot, 1);
        cputs("  ");
        gotoxy(kCountSlot, 1);
        cscanf_field("%2i", count);
    } while (count > kSeriesMax);
    s.count = count;
    for (int i = 1; i <= s.count; ++i) {
        textcolor(WEIS);
        textbackground(MAGENTA);
        number_cell(s, i);
        textbackground(CYAN);
        gotoxy(s.value_column(), i + 3);
        cputs("          ");
        gotoxy(s.value_column(), i + 3);
        cscanf_field(s.read_as, s.values[i]);
    }
}

void type_comment() {
    textcolor(WEIS);
    textbackground(GELB);
    gotoxy(kCommentColumn, kCommentRow);
    cscanf_field(platform::to_cp437(kCommentSet), input.KOMMENTAR);
}

void change_value() {
    textcolor(WEIS);
    textbackground(GELB);
    gotoxy(1, 15);
    cputs("    Buchstaben der Klemmung < >?    ");
    gotoxy(1, 16);
    cputs("    Platz des Wertes, Nr.: <  >?    ");
    // A position below 1 is asked again too: element 0 of a series stays 0.
    do {
        gotoxy(30, 15);
        cputs(" ");
        gotoxy(30, 15);
        EEIN = getch();
        put_key(EEIN);
        gotoxy(29, 16);
        cputs("  ");
        gotoxy(29, 16);
        cscanf_field("%2i", ZAHLC);
        textbackground(HGRAU);
        gotoxy(1, 15);
        cputs(std::string(36, ' '));
        gotoxy(1, 16);
        cputs(std::string(36, ' '));
    } while (ZAHLC > kSeriesMax || ZAHLC < 1);
    if (EEIN < 'a' || EEIN > 'f') return;
    const Series& s = kSeries[EEIN - 'a'];
    textcolor(WEIS);
    textbackground(CYAN);
    gotoxy(s.value_column(), ZAHLC + 3);
    cputs("         ");
    gotoxy(s.value_column(), ZAHLC + 3);
    cscanf_field(s.read_as, s.values[ZAHLC]);
}

}  // namespace

void form_measured() {
    platform::trace("screen FORM5");
    draw_form();
    do {
        textbackground(GELB);
        textcolor(WEIS);
        gotoxy(kKeySlot, 1);
        EING = static_cast<unsigned char>(getch());
        gotoxy(kKeySlot, 1);
        put_key(EING);
        if (EING >= 'a' && EING <= 'f') type_series(kSeries[EING - 'a']);
        else if (EING == 'W') type_comment();
        else if (EING == 'X') change_value();
    } while (EING != kKeyEsc && EING != 'Q');
    textbackground(SCHWARZ);
}
