#pragma once
// KLEMM1: the clamp 1 result screen with the force polygon ("Krafteck").

// Scales kept from one display to the next, zero at program start.
inline float A1 = 0;    // force scale, pixels per kN
inline float DR1 = 0;   // torque scale, pixels per Nm
inline float Y11 = 0;   // drawn length of the screw force, pixels
inline float YFST = 0;  // drawn half length of the support force, pixels

// The force scale for half the support force h, and the torque scale for
// clamp 1's torque; above the last band each keeps its previous value.
float force_scale(double h, float previous);
float torque_scale(double drehm1, float previous);

// Draws the whole screen from the records as they stand.
void draw_klemm1();

// The screen in the navigation: draws it and reads its key.
void KLEMM1();
