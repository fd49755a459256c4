#pragma once
// The 20-byte display texts of the results, formatted just before a result
// screen draws them.
#include "record/results.h"

struct ResultTexts {
    char FFSCHRAUB[20];
    char FFKLEMM[20];
    char FFST[20];
    char FFREIB[20];
    char PPRES1[20], PPRES2[20], PPRES3[20], PPRES4[20], PPRES5[20];
    char DDREHM1[20], DDREHM2[20], DDREHM3[20], DDREHM4[20], DDREHM5[20];
};

ResultTexts format_result_texts(const ResultRecord& r);
