#pragma once
// Sizing in words: one German sentence per clamp for the report's section
// "Auslegung", with decimal commas and three significant digits.
#include <string>

#include "calc/sizing.h"

// For clamp k (1 to 5), e.g. with T = 300 and S = 1.5:
// "hält 300 Nm mit S = 1,5 ab 38,1 Nm Anzugsmoment; Flächenpressung dann
// 33,2 N/mm², zulässig. Bei 50 Nm Anzugsmoment ist S = 1,97. Die zulässige
// Flächenpressung 600 N/mm² erlaubt höchstens 54,9 Nm Anzugsmoment und
// 649 Nm." Without T only the last sentence; an answer that does not exist
// gives its reason instead. UTF-8; the report puts the clamp's name before it.
std::string sizing_sentence(const Sizing& s, int clamp);
