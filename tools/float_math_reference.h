// The correctly rounded float of a function's exact value, by MPFR: the
// reference of float_math_check and of the unit tests.
//
// The exact value is computed with 96 bits; its correctly rounded float is
// taken from that where it is more than kHardWithin double units from a
// point halfway between two floats, else computed again by MPFR at 24 bits in
// float's exponent range (which MPFR rounds correctly by definition).
#pragma once

#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <string>

#include "common/float_math.h"
#include "float_math_samples.h"

namespace lk::tools {

using MpfrFn = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The exact value of a function rounded to nearest at the precision of `out`.
struct Exact {
  std::string fn;
  float y = 0;  // the exponent of "pow"
  int operator()(mpfr_ptr out, float x) const {
    mpfr_t a;
    mpfr_init2(a, 24);
    mpfr_set_flt(a, x, MPFR_RNDN);
    int t = 0;
    if (fn == "pow") {
      mpfr_t b;
      mpfr_init2(b, 24);
      mpfr_set_flt(b, y, MPFR_RNDN);
      t = mpfr_pow(out, a, b, MPFR_RNDN);
      mpfr_clear(b);
    } else {
      static const std::map<std::string, MpfrFn> fns = {{"sin", mpfr_sin}, {"cos", mpfr_cos},
                                                         {"tan", mpfr_tan}, {"atan", mpfr_atan},
                                                         {"exp", mpfr_exp}, {"log", mpfr_log}};
      t = fns.at(fn)(out, a, MPFR_RNDN);
    }
    mpfr_clear(a);
    return t;
  }
};

struct Reference {
  float result;  // correctly rounded
  bool hard;     // within kHardWithin double units of a halfway point
};

// The distance of the exact value v from the halfway point between the two
// floats around it, in double units there.
inline double exact_halfway_distance(mpfr_srcptr v) {
  mpfr_t a, d;
  mpfr_init2(a, mpfr_get_prec(v));
  mpfr_init2(d, 128);
  mpfr_abs(a, v, MPFR_RNDN);
  double dist = INFINITY;
  if (mpfr_number_p(a) && !mpfr_zero_p(a) && mpfr_cmp_d(a, 0x1p128) < 0) {
    const float lo = mpfr_get_flt(a, MPFR_RNDZ);
    const double hi = lo == FLT_MAX ? 0x1p128 : static_cast<double>(std::nextafter(lo, INFINITY));
    const double mid = (static_cast<double>(lo) + hi) / 2;  // exact
    mpfr_sub_d(d, a, mid, MPFR_RNDN);
    mpfr_abs(d, d, MPFR_RNDN);
    mpfr_mul_2si(d, d, 52 - std::ilogb(mid), MPFR_RNDN);
    dist = mpfr_get_d(d, MPFR_RNDN);
  }
  mpfr_clear(a);
  mpfr_clear(d);
  return dist;
}

inline Reference reference(const Exact& exact, float x) {
  mpfr_t v;
  mpfr_init2(v, 96);
  exact(v, x);
  Reference r{mpfr_get_flt(v, MPFR_RNDN), false};
  if (exact_halfway_distance(v) <= lk::fmath::kHardWithin) {
    r.hard = true;
    // Correct rounding straight to 24 bits, with float's exponent range and
    // its subnormals.
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-148);
    mpfr_set_emax(128);
    mpfr_t f;
    mpfr_init2(f, 24);
    int t = exact(f, x);
    t = mpfr_check_range(f, t, MPFR_RNDN);
    mpfr_subnormalize(f, t, MPFR_RNDN);
    r.result = mpfr_get_flt(f, MPFR_RNDN);
    mpfr_clear(f);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
  }
  mpfr_clear(v);
  return r;
}

inline bool same(float a, float b) { return (std::isnan(a) && std::isnan(b)) || bits(a) == bits(b); }

// The exact x^n of a whole n, with enough bits to hold it, rounded once.
inline float whole_power(float x, unsigned n) {
  mpfr_t a, v;
  mpfr_init2(a, 24);
  mpfr_init2(v, 24 * n + 8);
  mpfr_set_flt(a, x, MPFR_RNDN);
  mpfr_pow_ui(v, a, n, MPFR_RNDN);  // exact
  const float r = mpfr_get_flt(v, MPFR_RNDN);
  mpfr_clear(a);
  mpfr_clear(v);
  return r;
}

inline Reference reference(const Case& c) {
  if (c.fn == "pow" && c.y >= 0 && c.y <= 5 && std::trunc(c.y) == c.y) {
    return {whole_power(c.x, static_cast<unsigned>(c.y)), false};
  }
  return reference(Exact{c.fn, c.y}, c.x);
}

}  // namespace lk::tools
