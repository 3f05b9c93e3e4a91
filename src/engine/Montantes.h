#pragma once
// Small rules on amounts shared by every computation of the engine.

// x when x > 0, else 0: gains, reductions and taxes never go below zero.
inline double ZeroSeNegativo(double x) { return x > 0 ? x : 0; }

// a / b, or 0 when b is zero: data typed or restored by hand can bring a
// zero base where the rules expect a positive one, and a transport must never
// become infinite or NaN.
inline double DivideOuZero(double a, double b) { return b == 0 ? 0 : a / b; }
