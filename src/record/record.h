#pragma once
// The one input record: everything the user supplies. It starts zeroed and
// nothing resets it; forms and the file loader overwrite single fields.
#include <cstdint>

constexpr int kSeriesSize = 300;  // elements of a measured series, used 1-based
constexpr int kSeriesMax = 10;    // at most this many values per series

struct InputRecord {
    // General data
    int16_t DKGEW = 0;  // thread size M
    float DREHMS = 0;   // tightening torque, Nm
    float MY = 0;       // friction coefficient
    // Shaft
    char WEMAT[10] = {};
    float DWELLE = 0;    // shaft diameter, mm
    float WPZUL = 0;     // permissible pressure, N/mm²
    float WELMODUL = 0;  // modulus of elasticity, N/mm²
    // Clamp 1
    char KLMAT[10] = {};
    float BKHOEHE = 0;   // jaw height, mm
    float KLWINKEL = 0;  // clamping angle, degrees
    float KPZUL = 0;
    float KEMODUL = 0;
    // Clamps 2 to 5
    float L1 = 0;
    float L2 = 0;
    float B = 0;
    float H = 0;
    char KLM25[20] = {};
    float KL25ZUL = 0;
    // Measured data
    int16_t ZAHLM = 0;
    float MOM[kSeriesSize] = {};
    int16_t ZAHL1 = 0, ZAHL2 = 0, ZAHL3 = 0, ZAHL4 = 0, ZAHL5 = 0;
    float KL1[kSeriesSize] = {};
    float KL2[kSeriesSize] = {};
    float KL3[kSeriesSize] = {};
    float KL4[kSeriesSize] = {};
    float KL5[kSeriesSize] = {};
    char KOMMENTAR[30] = {};
    // Name of the data file last saved or loaded
    char DATEINAME[13] = {};  // up to 8 typed characters and ".klm"
};

extern InputRecord input;
