#include "calc/result_texts.h"

#include "input/text_field.h"

// A value too wide for its field is cut, never written past it.
#pragma GCC diagnostic ignored "-Wformat-truncation"

ResultTexts format_result_texts(const ResultRecord& r) {
    ResultTexts t{};
    format_text(t.FFSCHRAUB, "%6.3f", r.FSCHRAUB);
    format_text(t.FFKLEMM, "%6.3f", r.FKLEMM);
    format_text(t.FFST, "%6.3f", r.FST);
    format_text(t.FFREIB, "%6.3f", r.FREIB);
    format_text(t.PPRES1, "%6.3f", r.PRES1);
    format_text(t.PPRES2, "%6.3f", r.PRES2);
    format_text(t.PPRES3, "%6.3f", r.PRES3);
    format_text(t.PPRES4, "%6.3f", r.PRES4);
    format_text(t.PPRES5, "%6.3f", r.PRES5);
    format_text(t.DDREHM1, "%6.3f", r.DREHM1);
    format_text(t.DDREHM2, "%6.3f", r.DREHM2);
    format_text(t.DDREHM3, "%6.3f", r.DREHM3);
    format_text(t.DDREHM4, "%6.3f", r.DREHM4);
    format_text(t.DDREHM5, "%6.3f", r.DREHM5);
    return t;
}
