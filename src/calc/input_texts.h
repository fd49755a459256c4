#pragma once
#include "record/record.h"

// Display texts of input values, formatted just before a screen draws them.
struct InputTexts {
    char WEDWELLE[10];
    char WEWPZUL[10];
    char WEWELMODUL[10];
    char KLBKHOEHE[10];
    char KLWINK[10];
    char KLKPZUL[10];
    char KLKEMODUL[10];
    char DDKGEW[10];
    char DDREHMS[20];
    char MMY[10];
    char LL1[10], LL2[10], BB[10], HH[10];
};

InputTexts format_input_texts(const InputRecord& r);
