#pragma once
// The program's globals as a test found them, put back when it ends, so that
// a test may fill the records and scales freely.
#include "calc/berechnungsteil.h"
#include "calc/klemm1.h"
#include "calc/klemm12.h"
#include "measure/messdaten.h"
#include "record/record.h"
#include "record/results.h"
#include "screen/taste.h"

class SavedGlobals {
public:
    SavedGlobals() = default;
    ~SavedGlobals() {
        input = input_;
        result = result_;
        last_refusal = refusal_;
        A1 = scales_[0], DR1 = scales_[1], Y11 = scales_[2], YFST = scales_[3], A2 = scales_[4];
        SCAN = scan_;
        VERGLEICH = vergleich_, VERGLEICH1 = vergleich1_, A3 = a3_, B3 = b3_;
    }
    SavedGlobals(const SavedGlobals&) = delete;
    SavedGlobals& operator=(const SavedGlobals&) = delete;

private:
    InputRecord input_ = input;
    ResultRecord result_ = result;
    std::optional<CalcError> refusal_ = last_refusal;
    float scales_[5] = {A1, DR1, Y11, YFST, A2};
    int16_t scan_ = SCAN;
    double vergleich_ = VERGLEICH, vergleich1_ = VERGLEICH1;
    float a3_ = A3, b3_ = B3;
};
