/*
 * Formats fourteen numbers of the record into fixed text fields, right-aligned by the width in
 * each format and cut where a field is too short.
 */
#include "input/record.h"

#include "input/text_field.h"

#pragma GCC diagnostic ignored "-Wformat-truncation"

InputTexts format_input_texts(const InputRecord& r) {
    InputTexts t{};
    format_text(t.WEDWELLE, "%6.2f", r.DWELLE);
    format_text(t.WEWPZUL, "%6.2f", r.WPZUL);
    format_text(t.WEWELMODUL, "%7.0f", r.WELMODUL);
    format_text(t.KLBKHOEHE, "%6.2f", r.BKHOEHE);
    format_text(t.KLWINK, "%6.2f", r.KLWINKEL);
    format_text(t.KLKPZUL, "%6.2f", r.KPZUL);
    format_text(t.KLKEMODUL, "%7.0f", r.KEMODUL);
    // With an integer the precision sets the least number of digits, so 8 becomes "08" behind four
    // blanks.
    format_text(t.DDKGEW, "%6.2i", r.DKGEW);
    format_text(t.DDREHMS, "%6.2f", r.DREHMS);
    format_text(t.MMY, "%6.2f", r.MY);
    format_text(t.LL1, "%6.2f", r.L1);
    format_text(t.LL2, "%6.2f", r.L2);
    format_text(t.BB, "%6.2f", r.B);
    format_text(t.HH, "%6.2f", r.H);
    return t;
}
