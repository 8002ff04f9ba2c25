// Second-stage design: Gamma-L climbs along a gain circle and, for each
// Gamma-L, Gamma-s climbs along the constant mismatch circle (the source
// reflections that show the second stage's input the first stage's output
// mismatch) toward the largest OF = W1*M3 + (W2/F2)*Fm.
#pragma once

#include <vector>

#include "common/output.h"
#include "volume3/varidizi.h"

namespace lk::volume3 {

// The output mismatch factor of the first stage that fixes the constant
// mismatch circle: 0.9999 behind a conjugate first stage, else its M2.
F stage_one_mismatch(FirstStageKind kind, const StageOne& stage1);

// A Gamma-s on the constant mismatch circle evaluated for a Gamma-L: the
// noise figure F2, the output mismatch M3 and the objective.
struct SourceCandidate {
  Cx gamma_s;
  F f2, m3, of;
};
SourceCandidate evaluate_source(const Device& d, Cx gs, Cx gl, F w1, F w2);

// The constant mismatch circle for a Gamma-L: center C, radius (0 behind a
// conjugate first stage, which keeps the search at the center) and step.
struct MismatchCircle {
  Cx center;
  F radius;
  F step;
};
MismatchCircle constant_mismatch_circle(const Device& d, FirstStageKind kind, F mx, Cx gl);

// The best Gamma-s on the constant mismatch circle for a Gamma-L, the climb
// starting at the point that faces the source reflection which would make
// Gamma-out equal conj(Gamma-L).
SourceCandidate best_source(const Device& d, FirstStageKind kind, F mx, Cx gl, F w1, F w2);

// The best Gamma-L on a gain circle, starting at its point nearest to the
// chart's center, each Gamma-L with its own best Gamma-s.
struct SecondStageSearch {
  Cx gamma_l;
  SourceCandidate source;
  F of;  // the objective of the source search (for the climb)
};
SecondStageSearch best_load(const Device& d, FirstStageKind kind, F mx, const GainCircle& g, F w1,
                            F w2);

// The final second stage for the chosen Gamma-s and Gamma-L on gain circle
// n (the output stub is left to the caller).
StageTwo second_stage(const Device& d, Cx gs, Cx gl, const GainCircle& g, int n);

// The lines of the final second stage as the printer and the screen show
// them: gain and noise figure, the two VSWRs, the four admittances and the
// two reflections; then the output stub.
std::vector<lk::Row> second_stage_lines(const StageTwo& s);
std::vector<lk::Row> output_stub_lines(const StageTwo& s);

}  // namespace lk::volume3
