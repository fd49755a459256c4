#include "frame/screens.h"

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
}
