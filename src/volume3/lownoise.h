// Low-noise single-stage design: the walks along a gain circle and a noise
// circle that look for the Gamma-L and Gamma-s of the largest objective
// OF = W1*M1 + W2*M2, and the final single stage with its stub networks.
// The climbing walk and the circle-number prompt are shared with the
// second-stage design.
#pragma once

#include <optional>
#include <string_view>

#include "volume3/varidizi.h"

namespace lk::volume3 {

// The point c + r*(cos a + j sin a) of a circle (r may be negative).
Cx on_circle(Cx c, F r, F angle);

// A climbing walk along a circle in angular steps. The three candidates at
// the start angle, one step below and one step above are evaluated (the two
// neighbours below first, or above first). A tie with a neighbour starts a
// move toward it (upward before downward); the move goes on only while the
// next point is strictly better. `angle` is where the result lies.
enum class NeighbourOrder { MinusFirst, PlusFirst };
template <class Candidate>
struct Climbed {
  Candidate best;
  F angle;
};
template <class Candidate, class Eval>
Climbed<Candidate> hill_climb(F start, F step, NeighbourOrder order, Eval eval) {
  F minus_angle = start - step;
  F plus_angle = start + step;
  Candidate current = eval(start);
  Candidate minus{};
  Candidate plus{};
  if (order == NeighbourOrder::MinusFirst) {
    minus = eval(minus_angle);
    plus = eval(plus_angle);
  } else {
    plus = eval(plus_angle);
    minus = eval(minus_angle);
  }
  if (current.of <= plus.of) {
    do {
      current = plus;
      plus_angle = plus_angle + step;
      plus = eval(plus_angle);
    } while (plus.of > current.of);
    return {current, plus_angle - step};
  }
  if (current.of <= minus.of) {
    do {
      current = minus;
      minus_angle = minus_angle - step;
      minus = eval(minus_angle);
    } while (minus.of > current.of);
    return {current, minus_angle + step};
  }
  return {current, start};
}

// The walk along gain circle n: Gamma-L(phi) = center + rho*(cos phi + j sin phi),
// rho = R(n) for a center left of the imaginary axis (XC(n) < 0), else -R(n),
// so that angle 0 faces the imaginary axis; step 0.05 below R(n) = 0.5, else 0.025.
struct GainWalk {
  Cx center;
  F rho;
  F step;
};
GainWalk low_noise_gain_walk(const GainCircle& g);

// A Gamma-L evaluated against a fixed Gamma-s: the input mismatch M1 of
// Gamma-s against Gamma-in, the output mismatch M2 of Gamma-L against
// Gamma-out, and OF = W1*M1 + W2*M2.
struct LoadCandidate {
  Cx gamma_l;
  F m1, m2, of;
};
LoadCandidate evaluate_load(const Device& d, Cx gs, Cx gl, F w1, F w2);

// The best Gamma-L on the gain circle for a fixed Gamma-s, the climb starting
// at phi0; `angle` is the result's angle (the next start of the tracking form).
Climbed<LoadCandidate> climb_gain_circle(const Device& d, const GainWalk& walk, Cx gs, F w1, F w2,
                                         F phi0);

// The start angle on noise circle m: the direction u(m, n) from its center
// toward the center of Gamma-in conjugate circle n, turned by 3.14159 unless
// the noise circle's center lies left of that center.
F noise_start_angle(const NoiseCircle& noise, const Circle& gamma_in_conjugate, Cx u);

// The walk along a noise circle in steps of 0.05 from psi0: psi0, then the
// points one step below and one step above are evaluated; only a strictly
// better point moves the walk, the downward side first, and the walk goes on
// in that direction while each next point is strictly better. With
// `single_point` only psi0 is evaluated. `of` gives a point's objective.
template <class Point, class Eval, class Of>
Point noise_walk(F psi0, bool single_point, Eval eval, Of of) {
  Point best = eval(psi0);
  if (single_point) return best;
  const F step = 0.05;
  const Point lower = eval(psi0 - step);
  const Point upper = eval(psi0 + step);
  F psi = psi0;
  F direction = 0;
  if (of(lower) > of(best)) {
    best = lower;
    psi = psi0 - step;
    direction = -step;
  } else if (of(upper) > of(best)) {
    best = upper;
    psi = psi0 + step;
    direction = step;
  }
  if (direction == 0) return best;
  for (;;) {
    psi = psi + direction;
    const Point next = eval(psi);
    if (!(of(next) > of(best))) return best;
    best = next;
  }
}

// The result of a search: Gamma-s, and the best Gamma-L with its M1, M2, OF.
struct NoisePoint {
  Cx gamma_s;
  LoadCandidate load;
};
struct NoiseSearch {
  NoisePoint best;
  F phi0;  // the gain-circle angle left by the last climb
};
// The search along a noise circle from psi0: each point of the noise walk
// gets its own tracking climb on the gain circle, starting where the
// previous one ended. `single_point` for noise circle 0.
NoiseSearch search_noise_circle(const Device& d, const NoiseCircle& noise, F psi0, bool single_point,
                                const GainWalk& walk, F w1, F w2, F phi0);

// The final low-noise single stage for the chosen Gamma-s and Gamma-L.
struct LowNoiseStage {
  Cx ys, yl;        // source and load admittances
  F f;              // noise figure at Gamma-s
  Cx gamma_in;      // Gamma-in at Gamma-L
  F m1, vswr_in;    // input mismatch and VSWR
  Cx gamma_out;     // Gamma-out at Gamma-s
  F m2, vswr_out;   // output mismatch and VSWR
  Cx yout, yin;     // output and input admittances
};
LowNoiseStage low_noise_stage(const Device& d, Cx gs, Cx gl);

// The circle a typed circle number selects: the nearest whole number (halves
// away from zero), when it lies from `lowest` to `highest`.
std::optional<int> circle_index(F typed, int lowest, int highest);

// A circle number as typed (it is printed so) and the circle it selects.
struct CircleNumber {
  F typed;
  int index;
};
// Asks the plain-form prompt until the number selects a circle from `lowest`
// to `highest`; other numbers get ">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<".
CircleNumber ask_circle_number(std::string_view prompt, int lowest, int highest);

}  // namespace lk::volume3
