#include "frame/navigation.h"

#include "frame/taste.h"
#include "platform/bgi.h"

namespace {

// Rows: keys; columns: the screen the key is pressed in, in the order of
// Screen: menu, clamp 1, comparison, measured data, forces, help.
struct Row {
    int scan;
    Step in[6];
};

using enum Step;
constexpr Row kTable[] = {
    {KEY_F4,       {messdaten,    messdaten,  messdaten,  data_entry, messdaten,  messdaten}},
    {KEY_F5,       {kraefte,      kraefte,    kraefte,    kraefte,    data_entry, kraefte}},
    {KEY_SHIFT_F6, {hardcopy,     hardcopy,   hardcopy,   hardcopy,   hardcopy,   hardcopy}},
    {KEY_F7,       {hilfe,        hilfe,      hilfe,      hilfe,      hilfe,      data_entry}},
    {KEY_F8,       {calc_klemm12, klemm12,    data_entry, klemm12,    klemm12,    klemm12}},
    {KEY_F9,       {calc_klemm1,  data_entry, klemm1,     klemm1,     klemm1,     klemm1}},
    {KEY_F10,      {data_entry,   menu,       menu,       menu,       menu,       menu}},
    {KEY_ESC,      {exit_confirm, menu,       menu,       menu,       menu,       menu}},
    {KEY_EQUALS,   {menu,         klemm12,    menu,       menu,       menu,       menu}},
};

Screen screen_of(Step step) {
    switch (step) {
    case messdaten: return Screen::messdaten;
    case kraefte: return Screen::kraefte;
    case hilfe: return Screen::hilfe;
    case klemm1: case calc_klemm1: return Screen::klemm1;
    default: return Screen::klemm12;
    }
}

bool opens_screen(Step step) {
    return step == messdaten || step == kraefte || step == hilfe || step == klemm1 || step == klemm12 ||
           step == calc_klemm1 || step == calc_klemm12;
}

// A step whose screen or action is not built yet acts like any other key.
bool available(Step step) {
    if (opens_screen(step)) {
        if (!hooks.draw[static_cast<int>(screen_of(step))]) return false;
        if ((step == calc_klemm1 || step == calc_klemm12) && !hooks.calculate) return false;
        return true;
    }
    if (step == data_entry) return hooks.data_entry != nullptr;
    if (step == hardcopy) return hooks.hardcopy != nullptr;
    return true;
}

}  // namespace

Step navigation_step(Screen screen, int scan) {
    for (const Row& row : kTable) {
        if (row.scan == scan) {
            const Step step = row.in[static_cast<int>(screen)];
            return available(step) ? step : menu;
        }
    }
    return menu;
}

bool run_chain(Step step) {
    for (;;) {
        switch (step) {
        case exit_confirm:
            closegraph();
            return false;
        case menu:
            return true;
        case hardcopy:
            hooks.hardcopy();
            return true;
        case data_entry:
            cleardevice();
            closegraph();
            hooks.data_entry();
            return true;
        default: break;
        }
        if (step == calc_klemm1 || step == calc_klemm12) hooks.calculate();
        const Screen screen = screen_of(step);
        hooks.draw[static_cast<int>(screen)]();
        step = navigation_step(screen, SCAN);
        // The result screens leave no key behind once they have acted on it.
        if (screen == Screen::klemm1 || screen == Screen::klemm12) SCAN = 0;
    }
}
