// The pictures of ZORIZAD (I) and ROVAVEV (J): the normalized cutoff
// wavelength lambda-c/a as printed, "<L>-cutoff-wavelength.svg". A table is
// drawn as curves (ZORIZAD: one per S/b against W/a; ROVAVEV: one against
// S/b), written again as each row of the table is printed; a single result
// is a marked point. The module begins its pictures (pictures::begin) at
// the start of the run.
#pragma once

#include "common/arith.h"

namespace lk::pictures {

// ZORIZAD, after each value printed: row n (S = s), column m (W = w) of the
// table, or the single ridge (table false).
void ridge_value(bool table, int n, int m, F a, F b, F w, F s, F x);

// ROVAVEV, after each row printed: row n of the nine gaps, or the single
// gap (nine false).
void fin_value(bool nine, int n, F a, F b, F s, F x);

}  // namespace lk::pictures
