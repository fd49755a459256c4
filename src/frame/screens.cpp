#include "frame/screens.h"

#include "calc/berechnungsteil.h"
#include "calc/klemm1.h"
#include "calc/klemm12.h"
#include "frame/hilfe.h"
#include "frame/kraefte.h"
#include "frame/navigation.h"
#include "frame/selection_menu.h"
#include "input/kopfdaten.h"

void register_screens() {
    hooks.draw[static_cast<int>(Screen::menu)] = show_selection_menu;
    hooks.data_entry = KOPFDATEN;
    hooks.draw[static_cast<int>(Screen::kraefte)] = KRAEFTE;
    hooks.draw[static_cast<int>(Screen::hilfe)] = HILFE;
    hooks.calculate = BERECHNUNGSTEIL;
    hooks.draw[static_cast<int>(Screen::klemm1)] = KLEMM1;
    hooks.draw[static_cast<int>(Screen::klemm12)] = KLEMM12;
}
