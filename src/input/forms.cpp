#include "input/forms.h"

#include "screen/colours.h"
#include "input/form_frame.h"
#include "input/plausibility.h"
#include "record/input_fields.h"
#include "platform/conio.h"

namespace {

const InputField& field(const char* name) { return *find_input_field(name); }

const FormField kGeneral[] = {
    {" Gewindegröße      M :>", "<  mm ", field("DKGEW")},
    {" Drehmoment Schraube :>", "<  Nm ", field("DREHMS")},
    {" Reibzahl          µ :>", "<     ", field("MY")},
};

const FormField kShaft[] = {
    {" Wellenmaterial      :>", "<     ", field("WEMAT")},
    {" Wellendurchmesser  D:>", "<  mm ", field("DWELLE")},
    {" Zul. Flächenpressung:>", "<N/mm²", field("WPZUL")},
    {" Elastizitätsmodul   :>", "<N/mm²", field("WELMODUL")},
};

const FormField kClamp1[] = {
    {" Klemmbackenmaterial :>", "<     ", field("KLMAT")},
    {" Klemmbackenhöhe     :>", "<  mm ", field("BKHOEHE")},
    {" Klemmwinkel         :>", "<GRAD ", field("KLWINKEL")},
    {" Zul. Flächenpressung:>", "<N/mm²", field("KPZUL")},
    {" Elastizitätsmodul   :>", "<N/mm²", field("KEMODUL")},
};

const FormField kClamps25[] = {
    {" Abstand          L1 :>", "<  mm ", field("L1")},
    {" Abstand          L2 :>", "<  mm ", field("L2")},
    {" Nabenbreite       b :>", "<  mm ", field("B")},
    {" Klemmungsbreite   h :>", "<  mm ", field("H")},
    {" Klemmungsmaterial   :>", "<     ", field("KLM25")},
    {" Zul. Flächenpressung:>", "<N/mm²", field("KL25ZUL")},
};

}  // namespace

void form_general() {
    run_form({"screen FORM1", "            ALLGEMEINE DATEN             ", WEIS, kGeneral, &ALLG});
}

void form_shaft() {
    run_form({"screen FORM2", "             DATEN der WELLE             ", WEIS, kShaft, &WELL});
}

void form_clamp1() {
    run_form({"screen FORM3", "           DATEN für KLEMMUNG 1          ", HGRAU, kClamp1, &KLEM});
}

void form_clamps25() {
    const Form form{"screen FORM4", "         Daten für Klemmung 2/3/4/5      ", HGRAU, kClamps25, &KLMM};
    for (;;) {
        if (run_form(form) == 'Q') return;
        if (check_plausibility()) break;
    }
    textbackground(SCHWARZ);
}
