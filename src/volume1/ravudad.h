// The terminated two-port: a network given by its admittance, impedance or
// scattering matrix, one port terminated in a load, and the input quantity
// seen at the other port. Each function keeps its own order of operations.
#pragma once

#include "common/arith.h"
#include "volume1/pair.h"

namespace lk::two_port {

using network::inverse;
using network::Pair;

// The reflection coefficient of exactly 1 + j0: the open-circuit load.
bool open_circuit(Pair gamma_load);

// Gamma-L = (ZL - Zc)/(ZL + Zc) of a load impedance.
Pair load_reflection(Pair ZL, F Zc);

// ZL = Zc (1 + Gamma-L)/(1 - Gamma-L) of a load reflection coefficient.
Pair load_impedance(Pair gamma_load, F Zc);

// A matched load (RL = Zc, XL = 0 exactly) moved off the match by the factor
// 1.000001 on RL, so that the scattering load term stays finite; any other
// load unchanged.
Pair off_match(Pair ZL, F Zc);

// The load term of the scattering description, (Zc + ZL)/(Zc - ZL), that is
// -1/Gamma-L.
Pair scattering_load_term(Pair ZL, F Zc);

// The determinant A11 A22 - A12 A21.
Pair determinant(Pair A11, Pair A12, Pair A21, Pair A22);

// Q = (Delta + W A-in)/(W + A-term): the input admittance, impedance or
// reflection coefficient, by the description of the matrix.
Pair input_quantity(Pair delta, Pair W, Pair A_in, Pair A_term);

// zin = (1 + Q)/(1 - Q) of an input reflection coefficient Q.
Pair normalized_impedance(Pair Q);

// Gamma-in = (Yc - Q)/(Yc + Q) of an input admittance Q.
Pair reflection_of_admittance(Pair Q, F Yc);

// Gamma-in = (Q - Zc)/(Q + Zc) of an input impedance Q.
Pair reflection_of_impedance(Pair Q, F Zc);

}  // namespace lk::two_port
