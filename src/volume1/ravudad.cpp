// RAVUDAD: a two-port network given by its admittance, impedance or
// scattering matrix, one port terminated in a load given as admittance,
// impedance or reflection coefficient; the input reflection coefficient,
// impedance and admittance at the other port. Passes with another port and
// load follow on the same network. Results to the screen and to "LDATA".
#include "volume1/ravudad.h"

#include <string>
#include <utility>
#include <vector>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/lines.h"
#include "pictures/pictures.h"
#include "pictures/values.h"
#include "volume1/modules.h"

namespace lk::two_port {

// The comparison is exact because only a real part of exactly 1 with a zero imaginary part makes
// the denominator of load_impedance zero. A load of 0.999 + j0 is treated as an ordinary, very
// large impedance.
bool open_circuit(Pair gamma_load) { return gamma_load.re == 1 && gamma_load.im == 0; }

// Multiplying above and below by the conjugate of ZL + Zc makes the denominator the real number
// |ZL + Zc|^2. With ZL = 100 + j0 and Zc = 50 the real part is (10000 - 2500) / 22500 = 0.333.
Pair load_reflection(Pair ZL, F Zc) {
  const F D = (ZL.re + Zc) * (ZL.re + Zc) + ZL.im * ZL.im;
  return {((ZL.re * ZL.re - Zc * Zc) + ZL.im * ZL.im) / D, (2 * ZL.im / D) * Zc};
}

Pair load_impedance(Pair gamma_load, F Zc) {
  const F Gr = gamma_load.re;
  const F Gi = gamma_load.im;
  const F D = (1 - Gr) * (1 - Gr) + Gi * Gi;
  return {((1 - Gr * Gr) - Gi * Gi) / D * Zc, (2 * Zc / D) * Gi};
}

// With Zc = 50 a matched load becomes about 50.00005 ohms, so the load term is near -2000000
// instead of a division by zero. So large a term leaves input_quantity practically equal to A_in,
// which is the reflection a matched load should give.
Pair off_match(Pair ZL, F Zc) {
  if (ZL.re == Zc && ZL.im == 0) return {Zc * 1.000001, ZL.im};
  return ZL;
}

// The load must have passed through off_match, because ZL = Zc makes D zero. For ZL = 150 and Zc =
// 50 the result is (2500 - 22500) / 10000 = -2, which agrees with a Gamma-L of 0.5.
Pair scattering_load_term(Pair ZL, F Zc) {
  const F D = (ZL.re - Zc) * (ZL.re - Zc) + ZL.im * ZL.im;
  return {((Zc * Zc - ZL.re * ZL.re) - ZL.im * ZL.im) / D, (2 * ZL.im / D) * Zc};
}

// The real and imaginary parts of both complex products are written out term by term. Exchanging
// the two ports leaves the value unchanged, so one determinant serves either choice of terminated
// port.
Pair determinant(Pair A11, Pair A12, Pair A21, Pair A22) {
  return {A11.re * A22.re - A11.im * A22.im - A12.re * A21.re + A12.im * A21.im,
          A11.im * A22.re - A21.re * A12.im - A12.re * A21.im + A11.re * A22.im};
}

// This is A_in - A12 A21 / (W + A_term) over a common denominator, which is why one formula serves
// all three descriptions once W is the matching load quantity. With A11 = A22 = 100, A12 = A21 =
// 50 and W = 100, delta is 7500 and the result (7500 + 10000) / 200 = 87.5. W = -A_term makes D
// zero.
Pair input_quantity(Pair delta, Pair W, Pair A_in, Pair A_term) {
  const F a = delta.re + (W.re * A_in.re - W.im * A_in.im);
  const F b = delta.im + (W.re * A_in.im + W.im * A_in.re);
  const F c = W.re + A_term.re;
  const F d = W.im + A_term.im;
  const F D = c * c + d * d;
  return {(a * c + b * d) / D, (b * c - a * d) / D};
}

// The result is relative to Zc, which is not passed in: Q = 0.5 gives 0.75 / 0.25 = 3. Q must not
// be exactly 1 + j0, where D is zero.
Pair normalized_impedance(Pair Q) {
  const F D = (1 - Q.re) * (1 - Q.re) + Q.im * Q.im;
  return {((1 - Q.re * Q.re) - Q.im * Q.im) / D, 2 * Q.im / D};
}

// The imaginary part carries a minus sign because Q stands with opposite signs in numerator and
// denominator. Q = 0.01 with Yc = 0.02 gives 0.0003 / 0.0009 = 0.333, the same as 100 ohms on a 50
// ohm line.
Pair reflection_of_admittance(Pair Q, F Yc) {
  const F D = (Yc + Q.re) * (Yc + Q.re) + Q.im * Q.im;
  return {((Yc * Yc - Q.re * Q.re) - Q.im * Q.im) / D, (-2 * Q.im / D) * Yc};
}

// Algebraically this equals load_reflection, but the real numerator is summed in another order, so
// the two can differ in their last digits. Merging them could change printed results.
Pair reflection_of_impedance(Pair Q, F Zc) {
  const F D = (Zc + Q.re) * (Zc + Q.re) + Q.im * Q.im;
  return {(Q.re * Q.re + Q.im * Q.im - Zc * Zc) / D, (2 * Q.im / D) * Zc};
}

}  // namespace lk::two_port

namespace lk::volume1 {
namespace {

using two_port::Pair;

const char* const kInvalid = ">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<";

void opening_box() {
  clear_screen();
  print_box({
      {"*  Program RAVUDAD evaluates the input admittance, impedance, and *",
       "*  reflection coefficient for a terminated two port network. The  *"},
      {"*  two port network can be described in terms of its admittance,  *",
       "*  impedance, or scattering matrix parameters. Either port 1 or   *"},
      {"*  port 2 can be chosen as the terminated port.                   *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
}

// Asks a prompt until the answer is one of the accepted ones; returns the
// canonical answer that the accepted one stands for.
std::string ask_choice(const std::string& prompt,
                       const std::vector<std::pair<std::string, std::string>>& accepted) {
  // There is no way out except a listed spelling, so callers can branch on the returned meaning
  // without a case for bad input. The matrix question lists both letter cases, the port question
  // only lower case.
  for (;;) {
    const std::string a = ask_text(prompt);
    for (const auto& [answer, meaning] : accepted) {
      if (a == answer) return meaning;
    }
    print(Dest::Screen, {kInvalid});
  }
}

Pair ask_pair(const std::string& prompt) {
  const auto [re, im] = ask_two(prompt);
  return {re, im};
}

Pair ask_element(const char* name) {
  return ask_pair(std::string("Two port element ") + name + ", real and imaginary parts (Real " +
                  name + ", Imag. " + name + ".)");
}

// A line of a complex value: label, real part, the joint, imaginary part.
Row complex_row(const std::string& label, Pair x, const char* joint) {
  return {label, x.re, joint, x.im};
}

Row normalized_impedance_row(const char* label, Pair ZL, F Zc) {
  return complex_row(label, {ZL.re / Zc, ZL.im / Zc}, "+j");
}

// Multiplying by Zc is the same as dividing by Yc = 1 / Zc: 0.01 with Zc = 50 gives 0.5.
Row normalized_admittance_row(const char* label, Pair YL, F Zc) {
  return complex_row(label, {YL.re * Zc, YL.im * Zc}, "+j");
}

// The load of one pass, in the forms the description needs.
struct Termination {
  // When this is set, ZL and YL have not been filled in and must not be read, so ravudad tests it
  // before using either. Only the reflection coefficient form can set it.
  bool open = false;  // reflection coefficient exactly 1 + j0
  Pair ZL;
  Pair YL;
  Pair gamma;  // Gamma-L
};

// Asks the load in the chosen form and writes its lines to the report file.
Termination ask_load(const std::string& form, F Zc) {
  Termination t;
  if (form == "YL") {
    // A YL of 0 + j0 stops at the inverse below, after its own line has been printed; an open
    // circuit is entered through the SL form as 1, 0.
    t.YL = ask_pair("Real and imaginary parts of load admittance (GL,BL)");
    print(Dest::File, complex_row("YL=", t.YL, "+j"));
    t.ZL = two_port::inverse(t.YL);
    t.gamma = two_port::load_reflection(t.ZL, Zc);
    print(Dest::File, normalized_impedance_row("Normalized load impedance = ", t.ZL, Zc));
    print(Dest::File, normalized_admittance_row("Normalized load admittance = ", t.YL, Zc));
    print(Dest::File, complex_row("Gamma-L=", t.gamma, "+j"));
  } else if (form == "ZL") {
    t.ZL = ask_pair("Real and imaginary parts of load impedance (RL,XL)");
    print(Dest::File, complex_row("ZL=", t.ZL, "+j"));
    print(Dest::File, normalized_impedance_row("Normalized load impedance =", t.ZL, Zc));
    t.YL = two_port::inverse(t.ZL);
    t.gamma = two_port::load_reflection(t.ZL, Zc);
    print(Dest::File, normalized_admittance_row("Normalized load admittance =", t.YL, Zc));
    print(Dest::File, complex_row("Gamma-L=", t.gamma, "+j"));
  } else {
    t.gamma = ask_pair(
        "Real and imaginary parts of load reflection coefficient (Re Gamma-L, Im Gamma-L)");
    print(Dest::File, complex_row("Gamma-L=", t.gamma, "+j"));
    // The test has to come before load_impedance, which would divide by zero for this load. An
    // open circuit therefore gets only its Gamma-L line in the report, without normalized values.
    t.open = two_port::open_circuit(t.gamma);
    if (!t.open) {
      t.ZL = two_port::load_impedance(t.gamma, Zc);
      t.YL = two_port::inverse(t.ZL);
      print(Dest::File, normalized_impedance_row("Normalized load impedance =", t.ZL, Zc));
      print(Dest::File, normalized_admittance_row("Normalized load admittance =", t.YL, Zc));
    }
  }
  return t;
}

}  // namespace

void ravudad() {
  Module scope("RAVUDAD");
  namespace tp = two_port;
  opening_box();
  open_report('L');
  pictures::begin('L');
  print(Dest::File, {"             RAVUDAD NETWORK"});

  // The canonical capital letter does two jobs: it selects the branch that computes the results,
  // and it is the prefix of the element labels, as in Y11 or S11.
  const std::string description = ask_choice(
      joined({"Will you describe the two port in terms of its admittance (Y), impedance (Z),",
              "or scattering matrix parameters (S). Y,Z, or S"},
             3),
      {{"Y", "Y"}, {"y", "Y"}, {"Z", "Z"}, {"z", "Z"}, {"S", "S"}, {"s", "S"}});
  print(Dest::Screen, {"For your choice Aij=" + description + "ij"});
  print(Dest::Screen, {" "});
  print(Dest::Screen, {joined({"THE TWO PORT DESCRIPTION IS IN TERMS OF MATRIX ELEMENTS Aij",
                               "WHERE Aij CAN REPRESENT Yij, Zij, OR Sij."},
                              21)});
  print(Dest::Screen, {" "});

  // The four elements and Zc are read once, before the loop, so each further pass asks only for a
  // port and a load.
  const Pair A11 = ask_element("A11");
  const Pair A12 = ask_element("A12");
  const Pair A21 = ask_element("A21");
  const Pair A22 = ask_element("A22");
  const F Zc = ask_number("Characteristic impedance of input and output transmission line (Zc)");
  const F Yc = 1 / Zc;
  print(Dest::File, {"Zc=", Zc});

  bool first_pass = true;
  do {
    const std::string port = ask_choice(
        "Which port is terminated. Respond with p1 for port 1 or p2 for port 2 (p1 or p2)",
        {{"p1", "p1"}, {"p2", "p2"}});
    const std::string form = ask_choice(
        "Will you describe the termination as a load admittance, a load impedance or load "
        "reflection coefficient (Respond with YL, ZL or SL) ",
        {{"YL", "YL"}, {"yl", "YL"}, {"ZL", "ZL"}, {"zl", "ZL"}, {"SL", "SL"}, {"sl", "SL"}});

    Termination load = ask_load(form, Zc);
    // The open-circuit load is -1/Gamma-L = -1 directly; every other load
    // forms the term from its impedance, a matched one moved off the match.
    Pair term = {-1, 0};
    if (!load.open) {
      // The shift comes after ask_load has printed the load and stored its gamma, so those keep
      // the values as entered. The term is formed for every description, although only S uses it,
      // so the shift also keeps Y and Z runs from dividing by zero. The Z branch then works with
      // the shifted ZL.
      load.ZL = tp::off_match(load.ZL, Zc);
      term = tp::scattering_load_term(load.ZL, Zc);
    }
    const Pair delta = tp::determinant(A11, A12, A21, A22);
    const std::string d = description;
    print(Dest::File, {d + "11=", A11.re, "+j", A11.im, "     " + d + "12=", A12.re, "+j", A12.im});
    print(Dest::File, {d + "21=", A21.re, "+j", A21.im, "     " + d + "22=", A22.re, "+j", A22.im});

    const bool port1 = port == "p1";
    // The input port is the one that is not terminated: for p1, A_in is A22 and A_term is A11.
    // Swapping the two would still compute, but for the wrong port.
    const Pair A_in = port1 ? A22 : A11;
    const Pair A_term = port1 ? A11 : A22;
    // The two lists must have equal length, because the printing loop takes its count from
    // screen_rows and indexes both. They differ only for S, in the label of the first row.
    std::vector<Row> screen_rows, file_rows;
    Pair gamma_in;
    if (description == "S") {
      // For S the quantity is already the input reflection coefficient, so impedance and
      // admittance follow from it and are left normalized to Zc.
      const Pair Q = tp::input_quantity(delta, term, A_in, A_term);
      const Pair zin = tp::normalized_impedance(Q);
      const Pair yin = tp::inverse(zin);
      const Row z_row = complex_row("Normalized Zin = ", zin, " +j");
      const Row y_row = complex_row("Normalized Yin =", yin, " +j");
      screen_rows = {complex_row("Gamma In =", Q, " +j"), z_row, y_row};
      file_rows = {complex_row("Gamma-in =", Q, " +j"), z_row, y_row};
      gamma_in = Q;
    } else if (description == "Y") {
      // An open-circuit load has the admittance 0 + j0.
      const Pair W = load.open ? Pair{0, 0} : load.YL;
      // Here Q is the input admittance in absolute units, hence the comparison with Yc. With W = 0
      // the formula reduces to delta / A_term.
      const Pair Q = tp::input_quantity(delta, W, A_in, A_term);
      gamma_in = tp::reflection_of_admittance(Q, Yc);
      const Pair Zin = tp::inverse(Q);
      screen_rows = {complex_row("Gamma-in =", gamma_in, " +j"), complex_row(" Zin = ", Zin, " +j"),
                     complex_row(" Yin =", Q, " +j")};
      file_rows = screen_rows;
    } else {
      // An open-circuit load leaves the input port's own element.
      const Pair Q = load.open ? A_in : tp::input_quantity(delta, load.ZL, A_in, A_term);
      gamma_in = tp::reflection_of_impedance(Q, Zc);
      const Pair Yin = tp::inverse(Q);
      screen_rows = {complex_row("Gamma-in =", gamma_in, " +j"), complex_row("Zin = ", Q, " +j"),
                     complex_row("Yin =", Yin, " +j")};
      file_rows = screen_rows;
    }

    const char* port_line = port1 ? "Port 1 is terminated. Input port is port 2."
                                  : "Port 2 is terminated. Input port is port 1.";
    print(Dest::Screen, Dest::File, {port_line});
    for (size_t i = 0; i < screen_rows.size(); ++i) {
      print(Dest::Screen, screen_rows[i]);
      print(Dest::File, file_rows[i]);
    }
    print(Dest::File, {" "});
    // The exchange hands over true on the first pass and clears the flag in the same step, so
    // later passes hand over false. The last argument is the input port, not the terminated one.
    pictures::two_port_pass(std::exchange(first_pass, false), pictures::cpx(load.gamma),
                            pictures::cpx(gamma_in), port1 ? 2 : 1);
  } while (ask_text("Do you want to consider a termination at the other port (y or n)") == "y");

  closing_sequence();
}

}  // namespace lk::volume1
