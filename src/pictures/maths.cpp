/*
 * Forwards the pictures' double-precision functions either to the linked maths library or, with
 * LINEKIT_MATHS_AT_FIRST_USE set, to function pointers looked up in a library opened at the first
 * call. In that second form available() must have returned true before the forwarding functions
 * are used, because they call the pointers without a test. Rounding takes neither path and works
 * without the library.
 */
#include "pictures/maths.h"

#include <cmath>

#include "common/float_math.h"

#if LINEKIT_MATHS_AT_FIRST_USE
#include <dlfcn.h>
#endif

namespace lk::pictures::maths {

#if LINEKIT_MATHS_AT_FIRST_USE
namespace {

using Fn1 = double (*)(double);
using Fn2 = double (*)(double, double);

// The pointers stay null where a lookup did not succeed, and `failure` then says why.
struct Library {
  Fn1 sin = nullptr, cos = nullptr, acos = nullptr, log10 = nullptr;
  Fn2 atan2 = nullptr, hypot = nullptr, pow = nullptr, remainder = nullptr;
  std::string failure;  // "" once every function is found
};

// Keeps the first missing name as the reason; later ones do not overwrite it.
template <typename Fn>
void find(void* handle, const char* name, Fn& fn, std::string& failure) {
  fn = reinterpret_cast<Fn>(::dlsym(handle, name));
  if (fn == nullptr && failure.empty()) failure = std::string("no ") + name + " in the maths library";
}

// Loaded once, at the first picture; kept loaded to the end of the program.
const Library& library() {
  // The static is initialized once, on the first call, and a failed load is remembered too: there
  // is no second attempt.
  static const Library lib = [] {
    Library l;
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call, and RTLD_LOCAL
    // keeps the library's names from serving other loaded objects.
    void* handle = ::dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = ::dlerror();
      l.failure = why != nullptr ? why : "the maths library could not be loaded";
      return l;
    }
    find(handle, "sin", l.sin, l.failure);
    find(handle, "cos", l.cos, l.failure);
    find(handle, "acos", l.acos, l.failure);
    find(handle, "log10", l.log10, l.failure);
    find(handle, "atan2", l.atan2, l.failure);
    find(handle, "hypot", l.hypot, l.failure);
    find(handle, "pow", l.pow, l.failure);
    find(handle, "remainder", l.remainder, l.failure);
    return l;
  }();
  return lib;
}

}  // namespace

bool available() { return library().failure.empty(); }
std::string failure() { return library().failure; }

double sin(double x) { return library().sin(x); }
double cos(double x) { return library().cos(x); }
double atan2(double y, double x) { return library().atan2(y, x); }
double acos(double x) { return library().acos(x); }
double hypot(double x, double y) { return library().hypot(x, y); }
double log10(double x) { return library().log10(x); }
double pow(double x, double y) { return library().pow(x, y); }
double remainder(double x, double y) { return library().remainder(x, y); }
#else
bool available() { return true; }
std::string failure() { return ""; }

double sin(double x) { return std::sin(x); }
double cos(double x) { return std::cos(x); }
double atan2(double y, double x) { return std::atan2(y, x); }
double acos(double x) { return std::acos(x); }
double hypot(double x, double y) { return std::hypot(x, y); }
double log10(double x) { return std::log10(x); }
double pow(double x, double y) { return std::pow(x, y); }
double remainder(double x, double y) { return std::remainder(x, y); }
#endif

double round(double x) { return fmath::round_half_away(x); }

// The cast drops the fraction, so the rounding has to come first; the result must fit a long.
long lround(double x) { return static_cast<long>(round(x)); }

}  // namespace lk::pictures::maths
