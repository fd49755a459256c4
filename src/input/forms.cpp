#include "input/forms.h"

#include "frame/colours.h"
#include "input/form_frame.h"
#include "input/plausibility.h"
#include "input/record.h"
#include "platform/conio.h"

namespace {

const FormField kGeneral[] = {
    {" Gewindegröße      M :>", "<  mm ", input.DKGEW, "%4.2i", "%8i"},
    {" Drehmoment Schraube :>", "<  Nm ", input.DREHMS, "%4.2f", "%8f"},
    {" Reibzahl          µ :>", "<     ", input.MY, "%4.2f", "%8f"},
};

const FormField kShaft[] = {
    {" Wellenmaterial      :>", "<     ", input.WEMAT, "%7s", "%7s"},
    {" Wellendurchmesser  D:>", "<  mm ", input.DWELLE, "%4.2f", "%8f"},
    {" Zul. Flächenpressung:>", "<N/mm²", input.WPZUL, "%4.2f", "%8f"},
    {" Elastizitätsmodul   :>", "<N/mm²", input.WELMODUL, "%6.2f", "%8f"},
};

const FormField kClamp1[] = {
    {" Klemmbackenmaterial :>", "<     ", input.KLMAT, "%7s", "%7s"},
    {" Klemmbackenhöhe     :>", "<  mm ", input.BKHOEHE, "%4.2f", "%8f"},
    {" Klemmwinkel         :>", "<GRAD ", input.KLWINKEL, "%4.2f", "%8f"},
    {" Zul. Flächenpressung:>", "<N/mm²", input.KPZUL, "%4.2f", "%8f"},
    {" Elastizitätsmodul   :>", "<N/mm²", input.KEMODUL, "%4.2f", "%8f"},
};

const FormField kClamps25[] = {
    {" Abstand          L1 :>", "<  mm ", input.L1, "%4.2f", "%7f"},
    {" Abstand          L2 :>", "<  mm ", input.L2, "%4.2f", "%8f"},
    {" Nabenbreite       b :>", "<  mm ", input.B, "%4.2f", "%8f"},
    {" Klemmungsbreite   h :>", "<  mm ", input.H, "%4.2f", "%8f"},
    {" Klemmungsmaterial   :>", "<     ", input.KLM25, "%7s", "%7s"},
    {" Zul. Flächenpressung:>", "<N/mm²", input.KL25ZUL, "%4.2f", "%8f"},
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
