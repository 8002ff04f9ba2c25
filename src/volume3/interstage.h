// The interstage network of a two-stage amplifier: a shunt stub at the first
// stage's output, a mid-section of line and a shunt stub at the second
// stage's input, chosen so that the first stage sees its design load YL1
// (jBx + Yc^2/(Yin2 + jBy) = YL1) and the second stage its design source.
#pragma once

#include "volume3/varidizi.h"

namespace lk::volume3 {

struct InterstageNetwork {
  F bx;    // shunt susceptance at the first stage's side
  F by;    // shunt susceptance at the second stage's side
  F yc;    // characteristic admittance of the quarter-wave mid-section
  F d1;    // stub one length, wavelengths
  F d2;    // stub two length, wavelengths
  F line;  // mid-section length, wavelengths
};

// Bx, By and Yc from the two stages' admittances. A mid-section above unit
// admittance is built as a unit line of length arctan(1/s)/(2 pi) with the
// shunt susceptance s = sqrt(Yc^2 - 1) at each end absorbed by the stubs.
InterstageNetwork interstage_network_of(FirstStageKind kind, const StageOne& stage1,
                                        const StageTwo& stage2);

// The two-stage power gain Gp1*Gp2, also in dB.
struct TwoStageGain {
  F gp;
  F gp_db;
};
TwoStageGain two_stage_gain(const StageOne& stage1, const StageTwo& stage2);

// The cascade noise figure F1 + ((F2 - 1)/(M1*Gp1))*Mi2.
F two_stage_noise_figure(const StageOne& stage1, const StageTwo& stage2);

}  // namespace lk::volume3
