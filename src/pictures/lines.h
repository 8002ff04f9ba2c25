// The Smith charts of DIZIZ (the terminated line) and RAVUDAD (the
// terminated two-port). Each call draws the chart again with everything the
// run has computed so far and writes it whole.
#pragma once

#include "pictures/smith.h"

namespace lk::pictures {

// DIZIZ: begins the module's pictures and writes "K-chart.svg": the load
// reflection, the constant |Gamma| circle through it, the arc of 2 theta
// the line turns it through toward the generator (clockwise) and the input
// reflection at its end.
void terminated_line(Cpx load, Cpx input, double theta);
// DIZIZ: the series impedance (series) or shunt admittance added at the
// input as the move from the input to the new input reflection, along the
// line of constant added value in the impedance (admittance) plane.
void terminated_line_addition(bool series, Cpx new_input);

// RAVUDAD (after pictures::begin('L') at the start of the run): each pass
// writes "L-pass-N.svg", N counted from the run's first pass: the load and the input reflection, the network's
// move between them and the constant |Gamma| circle of the input.
void two_port_pass(bool first_pass, Cpx load, Cpx input, int input_port);

}  // namespace lk::pictures
