#pragma once
// Cutting a stored number to the decimals it is shown or carried with.
//
// The number is read on the shortest decimal form that gives the same
// double back, so a stored 0,29 (whose binary value is 0,28999…) is cut
// as 0,29 and a unit cost of 1,0005 stays 1,0005; a figure worked out by
// a division is cut on its own digits (10.000 / 3 → 3.333,3333).
#include <QString>

// x cut toward zero after `casas` decimals (0 to 8).
double CortaCasas(double x, int casas);

// The cut value with `casas` decimals and thousands separators
// ("1.234,5678"); empty for NaN or infinities.
QString FormataCortado(double x, int casas);
