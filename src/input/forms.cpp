#include "input/forms.h"

#include "screen/colours.h"
#include "input/form_frame.h"
#include "input/plausibility.h"
#include "record/input_fields.h"
#include "platform/conio.h"

namespace {

const FormField kGeneral[] = {
    {" Gewindegröße      M :>", "<  mm ", input_field("DKGEW")},
    {" Drehmoment Schraube :>", "<  Nm ", input_field("DREHMS")},
    {" Reibzahl          µ :>", "<     ", input_field("MY")},
};

const FormField kShaft[] = {
    {" Wellenmaterial      :>", "<     ", input_field("WEMAT")},
    {" Wellendurchmesser  D:>", "<  mm ", input_field("DWELLE")},
    {" Zul. Flächenpressung:>", "<N/mm²", input_field("WPZUL")},
    {" Elastizitätsmodul   :>", "<N/mm²", input_field("WELMODUL")},
};

const FormField kClamp1[] = {
    {" Klemmbackenmaterial :>", "<     ", input_field("KLMAT")},
    {" Klemmbackenhöhe     :>", "<  mm ", input_field("BKHOEHE")},
    {" Klemmwinkel         :>", "<GRAD ", input_field("KLWINKEL")},
    {" Zul. Flächenpressung:>", "<N/mm²", input_field("KPZUL")},
    {" Elastizitätsmodul   :>", "<N/mm²", input_field("KEMODUL")},
};

const FormField kClamps25[] = {
    {" Abstand          L1 :>", "<  mm ", input_field("L1")},
    {" Abstand          L2 :>", "<  mm ", input_field("L2")},
    {" Nabenbreite       b :>", "<  mm ", input_field("B")},
    {" Klemmungsbreite   h :>", "<  mm ", input_field("H")},
    {" Klemmungsmaterial   :>", "<     ", input_field("KLM25")},
    {" Zul. Flächenpressung:>", "<N/mm²", input_field("KL25ZUL")},
};

const FormTable kTables[] = {
    {"            ALLGEMEINE DATEN             ", kGeneral},
    {"             DATEN der WELLE             ", kShaft},
    {"           DATEN für KLEMMUNG 1          ", kClamp1},
    {"         Daten für Klemmung 2/3/4/5      ", kClamps25},
};

}  // namespace

std::span<const FormTable> form_tables() { return kTables; }

void form_general() { run_form({"screen FORM1", kTables[0].title, WEIS, kTables[0].fields, &ALLG}); }

void form_shaft() { run_form({"screen FORM2", kTables[1].title, WEIS, kTables[1].fields, &WELL}); }

void form_clamp1() { run_form({"screen FORM3", kTables[2].title, HGRAU, kTables[2].fields, &KLEM}); }

void form_clamps25() {
    const Form form{"screen FORM4", kTables[3].title, HGRAU, kTables[3].fields, &KLMM};
    for (;;) {
        if (run_form(form) == 'Q') return;
        if (check_plausibility()) break;
    }
    textbackground(SCHWARZ);
}
