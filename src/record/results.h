#pragma once
// The result record, written only by the calculation; zero at program start.
struct ResultRecord {
    float FSCHRAUB = 0;                                                 // axial preload of the clamp screw, kN
    float FKLEMM = 0;                                                   // normal force on each jaw of clamp 1, kN
    float FST = 0;                                                      // support force of clamp 1, kN
    float FREIB = 0;                                                    // friction force of clamp 1, kN
    float A = 0;                                                        // Hertz contact width, mm
    double DREHM1 = 0, DREHM2 = 0, DREHM3 = 0, DREHM4 = 0, DREHM5 = 0;  // torques, Nm
    double PRES1 = 0, PRES2 = 0, PRES3 = 0, PRES4 = 0, PRES5 = 0;       // pressures, N/mm²
};

extern ResultRecord result;
