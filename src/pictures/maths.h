// The double-precision functions the pictures draw with.
//
// The programs do not load the system's shared maths library at their start:
// the dialogue needs none of it (its single-precision functions are in
// common/float_math.cpp), and its loading was about a seventh of a start.
// The pictures, which are opt-in, load it at their first use instead (or call
// it directly where it is linked in: the wholly static and the WebAssembly
// builds).
#pragma once

#include <string>

namespace lk::pictures::maths {

// True when the functions below can be called; when not, `failure()` says why.
bool available();
std::string failure();

double sin(double x);
double cos(double x);
double atan2(double y, double x);
double acos(double x);
double hypot(double x, double y);
double log10(double x);
double pow(double x, double y);
double remainder(double x, double y);

// Halfway cases away from zero; exact, no library needed.
double round(double x);
long lround(double x);

}  // namespace lk::pictures::maths
