// The low-noise design through linekit3, with the printer captured: noise
// circle 0 and the search along a noise circle, every reported Gamma-L
// checked as a local optimum of its objective along the gain circle, other
// weights, another circle, the circle numbers refused, the unstable Gamma-m,
// a Gamma-s of the user's own, and the final design.
#include <gtest/gtest.h>

#include "lownoise_script.h"
#include "expect.h"
#include "runner.h"

namespace {

using namespace varidizi_script;

// The tests look these prompts up in the captured screen with the typed answer joined straight on,
// as in kNoisePrompt + "4\n". Wording, inner blank runs and the blanks at the end must therefore
// stay exactly as they are, or the searches miss.
const std::string kNoisePrompt = on_screen(
    "Enter the number for your choice for the constant noise figure                  "
    "circle to be searched for the optimum value of Gamma-s. (Enter as                "
    "0,1,2,3,4 or 5).   ");
// Stands in for the noise circle prompt once circle 0 has been refused: the next number is typed
// as the answer to this text, and an invalid number brings this text back rather than
// kNoisePrompt.
const std::string kUnstableGammaM = on_screen(
    "Gamma-s = Gamma-m is an Unstable Value. Enter Another Choice for                "
    "the number of the constant noise figure circle to be searched. ");
const std::string kGainPrompt = "Select number of gp=Constant circle to search (1,2,3,4,or 5). ";
const std::string kWeightsPrompt = "Select weights for M1 and M2 (W1,W2). ";
const std::string kOtherWeights = "Do you want to use other weights (y or n)? ";
const std::string kAnotherCircle = on_screen(
    "Do you wish to search another gp=Const. circle or F=Const.                      circle, y or n? ");
// Answering y goes straight to the final design with the last searched pair; n leads to
// kOwnPrompt, where Gamma-s is typed by hand.
const std::string kLatest = "Do you want to use the latest values of Gamma-s, Gamma-L and gp (y or n)? ";
const std::string kOwnPrompt = on_screen(
    "Your choice for Gamma-s (From earlier search or use an                          "
    "interpolated value). Enter as real and imag. parts (Re.,Imag.) ");
using session::kInvalid;

// The end of a run after the low-noise design: no two-stage design, back
// at the menu, exit.
const std::vector<std::string> kEnd{"n", "", "x"};

// One search report on the printer.
struct Report {
  C gs, gl;
  // The circle numbers n and m are doubles because the report echoes them as typed, so 1.6 and 2.5
  // can occur. The gain is proportional to gp by a factor fixed for the device: 10.58841 / 2.5 and
  // 12.70609 / 3 both give about 4.23536 for the stable one.
  double vswr1, vswr2, gain, n, gp, m, f, w1, w2;
};
// Splits the low-noise part of the printout at each "Gamma-s =" and reads one Report from each
// piece, so the result is in the order of the searches. A refused Gamma-s adds no entry, which is
// why the tests check the size first.
std::vector<Report> reports(const std::string& printer) {
  const std::string data = from(printer, "DESIGN WITH LOW NOISE FIGURE.\r\nDESIGN DATA\r\n");
  // The final design prints "Gamma-s = " as well and would count as one more report if it were not
  // cut off here. Without a final design find gives npos, and substr then keeps everything.
  const std::string section = data.substr(0, data.find("FINAL DESIGN OF LOW NOISE"));
  std::vector<Report> r;
  const std::vector<size_t> at = places(section, "Gamma-s =");
  for (size_t i = 0; i < at.size(); ++i) {
    // Each report gets its own Reader, started at its own Gamma-s. The reads below follow the
    // printed order, because a Reader moves forward through its text.
    Reader rd(section.substr(at[i]));
    Report x;
    x.gs = rd.next_complex("Gamma-s =");
    x.gl = rd.next_complex("Gamma-L =");
    x.vswr1 = rd.next("VSWR1=");
    x.vswr2 = rd.next("VSWR2=");
    x.gain = rd.next("Gp=");
    x.n = rd.next("n=");
    x.gp = rd.next("gp=");
    x.m = rd.next("m=");
    x.f = rd.next("F=");
    x.w1 = rd.next("w1=");
    x.w2 = rd.next("w2=");
    r.push_back(x);
  }
  return r;
}

// The weighted sum that the search tries to make large: w1 counts the match at the input, w2 the
// match at the output. Each term depends on both gs and gl, through gamma_in and gamma_out, so
// moving gl alone changes both. With weights 0,0 it is 0 everywhere.
double objective(const Device& d, C gs, C gl, double w1, double w2) {
  return w1 * mismatch(gs, gamma_in(d, gl)) + w2 * mismatch(gl, gamma_out(d, gs));
}

// The reported Gamma-L lies on gain circle n, and its neighbours one step
// along the circle are not better; the VSWRs and F are those of the pair.
void expect_sound_report(const Device& d, const std::string& printer, const Report& r, int n) {
  // The circle number comes from the caller and not from r.n, since r.n may hold a fraction such
  // as 2.5 that selects circle 3.
  const GainCircle g = gain_circle(printer, n);
  const C rel = r.gl - g.center;
  EXPECT_NEAR(std::abs(rel), g.r, 3e-6);
  // The step in radians depends on the radius: 0.05 below 0.5, otherwise 0.025. It has to agree
  // with the step of the search itself, because a climb in steps can only promise that the points
  // one step away are no better; a finer step here could find a better point between them.
  const double step = g.r < 0.5 ? 0.05 : 0.025;
  const double of = objective(d, r.gs, r.gl, r.w1, r.w2);
  for (const double side : {-step, step}) {
    // Multiplying by a unit phasor turns the point about the center and leaves the radius alone,
    // so the neighbour stays on the same gain circle. Gamma-s is held fixed, so this proves a
    // local optimum in Gamma-L only.
    const C neighbour = g.center + rel * std::polar(1.0, side);
    // The 2e-6 allows for the rounding of the printed values from which both sides are computed.
    EXPECT_LE(objective(d, r.gs, neighbour, r.w1, r.w2), of + 2e-6) << "side " << side;
  }
  // The VSWR tolerances scale with the value, because a VSWR has no upper bound and is printed to
  // a limited number of digits; a fixed tolerance would be too tight for large ones.
  EXPECT_NEAR(r.vswr1, vswr(mismatch(r.gs, gamma_in(d, r.gl))), 1e-5 * r.vswr1);
  EXPECT_NEAR(r.vswr2, vswr(mismatch(r.gl, gamma_out(d, r.gs))), 1e-5 * r.vswr2);
  EXPECT_NEAR(r.f, noise_figure(d, r.gs), 1e-5);
}

// Noise circle m as printed: center and radius.
struct NoiseCircle {
  C center;
  double r;
};
// The circles are printed from number 0 upwards with the same three labels, so circle m is reached
// by reading past the ones before it. For m = 2 the loop reads three triples and keeps the third.
NoiseCircle noise_circle(const std::string& printer, int m) {
  const std::string heading = "CONSTANT NOISE FIGURE CIRCLES";
  Reader rd(from(printer, heading));
  NoiseCircle c{};
  // Braced initializers are evaluated from left to right, which guarantees the order Xf, Yf, Rf.
  // As plain function arguments the three reads could happen in another order and miss their
  // labels.
  for (int i = 0; i <= m; ++i) c = {{rd.next("Xf="), rd.next("Yf=")}, rd.next("Rf=")};
  return c;
}

TEST(LowNoiseDesign, NoiseCircleZeroKeepsGammaMAndSearchesGammaL) {
  // The answers in turn: y for the low-noise design, noise circle 0, gain circle 2, weights 1,1,
  // no other weights, no other circle, and y for the latest values. Gamma-m is printed as
  // -.3213931 +j .3830228, which is 0.5 at 130 degrees.
  const auto r = session::run(
      "linekit3", session::keys(stable_device() + std::vector<std::string>{"y", "0", "2", "1,1", "n", "n", "y"} + kEnd));
  EXPECT_EQ(r.exit_status, 0);
  // Heading of the phase on the printer, then the report.
  EXPECT_NE(r.printer.find(" \r\nDESIGN WITH LOW NOISE FIGURE.\r\nDESIGN DATA\r\n\r\n"
                           "Gamma-s =-.3213931 +j .3830228        Gamma-L ="),
            std::string::npos);
  const std::vector<Report> rep = reports(r.printer);
  ASSERT_EQ(rep.size(), 1u);
  EXPECT_EQ(rep[0].m, 0);
  EXPECT_EQ(rep[0].f, 1.6);  // F = Fm at Gamma-m
  EXPECT_EQ(rep[0].n, 2);
  EXPECT_EQ(rep[0].gp, 2.5);
  // Exact comparison works here because the value is read back from the printed digits, so it is
  // the same decimal number as the literal.
  EXPECT_EQ(rep[0].gain, 10.58841);
  expect_sound_report(stable(), r.printer, rep[0], 2);
  EXPECT_NE(r.printer.find("           m= 0     F= 1.6    w1= 1     w2= 1 \r\n"
                           "        **************************************************\r\n"),
            std::string::npos);
  // The screen line of the report.
  EXPECT_NE(r.screen.find(kWeightsPrompt + "1,1\nVSWR1="), std::string::npos);
  // Cutting at the next question keeps the search inside this one report. The text is unwrapped
  // before the comparison because the report can run over the end of a screen row.
  const std::string shown = from(r.screen, kWeightsPrompt + "1,1\n");
  EXPECT_NE(unwrapped(shown.substr(0, shown.find(kOtherWeights)))
                .find("m= 0    F= 1.6      w1= 1     w2= 1     Gamma-s =-.3213931 +j .3830228 "),
            std::string::npos);
  // The final design keeps Gamma-s = Gamma-m and F = Fm.
  const std::string final = from(r.printer, "FINAL DESIGN OF LOW NOISE SINGLE STAGE AMPLIFIER");
  EXPECT_EQ(final.find("FINAL DESIGN OF LOW NOISE SINGLE STAGE AMPLIFIER\r\n \r\nGp= 10.58841         "
                       "Noise figure F= 1.6 \r\nInput VSWR="),
            0u);
  // The final design prints a blank after "Gamma-s =", the search report does not; the two layouts
  // are checked separately.
  EXPECT_NE(final.find("Gamma-s = -.3213931 +j .3830228        Gamma-L = "), std::string::npos);
}

TEST(LowNoiseDesign, SearchAlongANoiseCircleEndsOnItWithTheBestLoad) {
  const auto r = session::run(
      "linekit3", session::keys(stable_device() + std::vector<std::string>{"y", "2", "3", "1,1", "n", "n", "y"} + kEnd));
  EXPECT_EQ(r.exit_status, 0);
  const std::vector<Report> rep = reports(r.printer);
  ASSERT_EQ(rep.size(), 1u);
  EXPECT_EQ(rep[0].m, 2);
  EXPECT_EQ(rep[0].n, 3);
  EXPECT_EQ(rep[0].gain, 8.470729);
  const NoiseCircle nc = noise_circle(r.printer, 2);
  // Gamma-s is only required to lie on the noise circle. Whether it is the best point there is not
  // tested; the optimum check in expect_sound_report moves Gamma-L alone.
  EXPECT_NEAR(std::abs(rep[0].gs - nc.center), nc.r, 3e-6);
  expect_sound_report(stable(), r.printer, rep[0], 3);

  // The final design of the latest values: the reported pair, its stubs.
  Reader fin(from(r.printer, "FINAL DESIGN OF LOW NOISE SINGLE STAGE AMPLIFIER"));
  EXPECT_EQ(fin.next("Gp="), 8.470729);
  EXPECT_NEAR(fin.next("Noise figure F="), rep[0].f, 1e-6);
  EXPECT_NEAR(fin.next("Input VSWR="), rep[0].vswr1, 1e-5);
  EXPECT_NEAR(fin.next("Output VSWR="), rep[0].vswr2, 1e-5);
  const C ys = fin.next_complex("Normalized source admittance YS=");
  const C yin = fin.next_complex("Normalized input admittance Yin=");
  // The Reader returns only numbers, so the raw line is cut out as well to check its blanks. The
  // inner call skips to the final design first.
  std::string yin_line = from(from(r.printer, "FINAL DESIGN OF LOW NOISE"), "Normalized input admittance Yin=");
  yin_line = yin_line.substr(0, yin_line.find("\r\n"));
  EXPECT_NE(yin_line.find("  +j"), std::string::npos) << yin_line;  // the label " +j" after the number's blank
  const C yl = fin.next_complex("Normalized load admittance YL=");
  const C yout = fin.next_complex("Normalized output admittance Yout=");
  // The normalized admittance follows from the reflection coefficient as (1 - G)/(1 + G).
  // Recomputing it from the reported pair ties the final design to the search.
  EXPECT_NEAR(std::abs(ys - (1.0 - rep[0].gs) / (1.0 + rep[0].gs)), 0, 1e-5);
  EXPECT_NEAR(std::abs(yl - (1.0 - rep[0].gl) / (1.0 + rep[0].gl)), 0, 1e-5);
  // Yin and Yout are seen looking into the device, so each depends on the termination at the other
  // port: gin on Gamma-L, gout on Gamma-s.
  const C gin = gamma_in(stable(), rep[0].gl);
  const C gout = gamma_out(stable(), rep[0].gs);
  EXPECT_NEAR(std::abs(yin - (1.0 - gin) / (1.0 + gin)), 0, 1e-5);
  EXPECT_NEAR(std::abs(yout - (1.0 - gout) / (1.0 + gout)), 0, 1e-5);
  EXPECT_EQ(fin.next_complex("Gamma-s = "), rep[0].gs);
  EXPECT_EQ(fin.next_complex("Gamma-L = "), rep[0].gl);
  // Stub positions and lengths repeat every half wavelength, so each value is expected in the
  // range from 0 up to but not including 0.5. The labels are listed in printed order and spelled
  // as the program prints them.
  for (const char* label : {"Input stub position in wavelengths L1=", "Input stub lenght in wavelengths D1=",
                            "Output stub position in wavelengths L2=", "Output stub lenght in wavelengths D2="}) {
    const double v = fin.next(label);
    EXPECT_GE(v, 0) << label;
    EXPECT_LT(v, 0.5) << label;
  }
  // The screen: the design, then the admittance and stub lines as printed.
  const std::string screen = from(r.screen, "\f\n\nSINGLE STAGE LOW NOISE DESIGN\n \nGp= 8.470729 ");
  ASSERT_FALSE(screen.empty());
  // Takes the printed lines from YS up to the last stub line. That line is left out and only its
  // label is matched on the screen, since different text follows its number there.
  std::string lines = from(from(r.printer, "FINAL DESIGN OF LOW NOISE"), "Normalized source admittance YS=");
  lines = lines.substr(0, lines.find("Output stub lenght"));
  // The printer ends its lines with CR LF and the screen capture with LF, so the copy is converted
  // before comparing. Each replacement shortens the text by one character, so the loop ends.
  for (size_t p; (p = lines.find("\r\n")) != std::string::npos;) lines.replace(p, 2, "\n");
  EXPECT_NE(screen.find("\n" + lines + "Output stub lenght in wavelengths D2="), std::string::npos);
  EXPECT_NE(screen.find(" \n\n\nDo you want to do a two stage design (y or n)? n\n\n\nPRESS <ENTER>"),
            std::string::npos);
}

TEST(LowNoiseDesign, OtherWeightsAskOnlyForTheWeights) {
  const auto r = session::run("linekit3",
                              session::keys(stable_device() + std::vector<std::string>{
                                                "y", "2", "3", "1,1", "y", "1,0", "y", "0,1", "n", "n", "y"} +
                                            kEnd));
  EXPECT_EQ(r.exit_status, 0);
  // The weights answer is followed directly by the report, which proves that neither circle number
  // was asked again.
  EXPECT_NE(r.screen.find(kOtherWeights + "y\n" + kWeightsPrompt + "1,0\nVSWR1="), std::string::npos);
  EXPECT_NE(r.screen.find(kOtherWeights + "y\n" + kWeightsPrompt + "0,1\nVSWR1="), std::string::npos);
  const std::vector<Report> rep = reports(r.printer);
  ASSERT_EQ(rep.size(), 3u);
  const double weights[3][2] = {{1, 1}, {1, 0}, {0, 1}};
  const NoiseCircle nc = noise_circle(r.printer, 2);
  // All three reports must name the same two circles, while each is judged by its own weights: for
  // 1,0 only the input match counts, for 0,1 only the output match.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rep[i].w1, weights[i][0]);
    EXPECT_EQ(rep[i].w2, weights[i][1]);
    EXPECT_EQ(rep[i].n, 3);
    EXPECT_EQ(rep[i].m, 2);
    EXPECT_NEAR(std::abs(rep[i].gs - nc.center), nc.r, 3e-6);
    expect_sound_report(stable(), r.printer, rep[i], 3);
  }
}

// With W1 = W2 = 0 every objective is 0: the noise walk stays at its start
// and each gain-circle climb moves one step up from where the last one
// ended. The first search climbs three times from angle 0 (its three noise
// points) and reports the first climb's step; the rerun with other weights
// starts at 3 steps and reports 4.
TEST(LowNoiseDesign, OtherWeightsKeepTheGainCircleAngleOfTheLastSearch) {
  const auto r = session::run("linekit3",
                              session::keys(stable_device() + std::vector<std::string>{
                                                "y", "2", "3", "0,0", "y", "0,0", "n", "n", "y"} +
                                            kEnd));
  EXPECT_EQ(r.exit_status, 0);
  const std::vector<Report> rep = reports(r.printer);
  ASSERT_EQ(rep.size(), 2u);
  EXPECT_EQ(rep[1].gs, rep[0].gs);
  // expect_sound_report would prove nothing here, since with zero weights every neighbour is
  // equally good. The angle is checked directly, and the two ASSERTs below guard the conditions
  // that the expected angles rest on.
  const GainCircle g = gain_circle(r.printer, 3);
  ASSERT_LT(g.center.real(), 0);  // the walk's radius is +R(n)
  ASSERT_LT(g.r, 0.5);            // and its step 0.05
  // One step from angle 0 is 0.05. The rerun starts where the three climbs ended, at 3 x 0.05 =
  // 0.15, and one more step makes 0.20.
  EXPECT_NEAR(std::abs(rep[0].gl - (g.center + g.r * std::polar(1.0, 0.05))), 0, 2e-6);
  EXPECT_NEAR(std::abs(rep[1].gl - (g.center + g.r * std::polar(1.0, 0.20))), 0, 2e-6);
}

TEST(LowNoiseDesign, AnotherCircleAsksForNoiseCircleGainCircleAndWeights) {
  // After the first search, n declines other weights and y asks for another circle; 4, 1 and 2,1
  // are then the new noise circle, gain circle and weights.
  const auto r = session::run(
      "linekit3", session::keys(stable_device() +
                                std::vector<std::string>{"y", "2", "3", "1,1", "n", "y", "4", "1", "2,1", "n", "n", "y"} +
                                kEnd));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.screen.find(kAnotherCircle + "y\n" + kNoisePrompt + "4\n" + kGainPrompt + "1\n" + kWeightsPrompt +
                          "2,1\nVSWR1="),
            std::string::npos);
  const std::vector<Report> rep = reports(r.printer);
  ASSERT_EQ(rep.size(), 2u);
  EXPECT_EQ(rep[1].m, 4);
  EXPECT_EQ(rep[1].n, 1);
  // The gain circles of this device fall in gp as their number rises: 3 for circle 1, 2.5 for
  // circle 2 and 2 for circle 3.
  EXPECT_EQ(rep[1].gp, 3);
  const NoiseCircle nc = noise_circle(r.printer, 4);
  EXPECT_NEAR(std::abs(rep[1].gs - nc.center), nc.r, 3e-6);
  expect_sound_report(stable(), r.printer, rep[1], 1);
  // The final design is the latest search, on gain circle 1.
  EXPECT_NE(r.printer.find("FINAL DESIGN OF LOW NOISE SINGLE STAGE AMPLIFIER\r\n \r\nGp= 12.70609 "),
            std::string::npos);
}

TEST(LowNoiseDesign, CircleNumbersOutsideTheTablesAreAskedAgain) {
  const auto r = session::run(
      "linekit3", session::keys(stable_device() + std::vector<std::string>{"y", "6", "-0.5", "5.5", "1.6", "0", "5.5",
                                                                           "0.4", "2.5", "1,1", "n", "n", "y"} +
                                kEnd));
  EXPECT_EQ(r.exit_status, 0);
  // One unbroken string covers the whole exchange, so each refusal must be followed at once by the
  // same question. The typed -0.5 and 5.5 are refused at the noise prompt; 0, 5.5 and 0.4 at the
  // gain prompt.
  const std::string expected = kNoisePrompt + "6\n" + kInvalid + "\n" + kNoisePrompt + "-0.5\n" + kInvalid + "\n" +
                               kNoisePrompt + "5.5\n" + kInvalid + "\n" + kNoisePrompt + "1.6\n" + kGainPrompt +
                               "0\n" + kInvalid + "\n" + kGainPrompt + "5.5\n" + kInvalid + "\n" + kGainPrompt +
                               "0.4\n" + kInvalid + "\n" + kGainPrompt + "2.5\n" + kWeightsPrompt + "1,1\n";
  EXPECT_NE(r.screen.find(expected), std::string::npos);
  // 1.6 selects noise circle 2 and 2.5 gain circle 3; both print as typed.
  const std::vector<Report> rep = reports(r.printer);
  ASSERT_EQ(rep.size(), 1u);
  EXPECT_EQ(rep[0].m, 1.6);
  EXPECT_EQ(rep[0].n, 2.5);
  // This shows which way the half goes: gp is 2 on circle 3 but 2.5 on circle 2, so the typed 2.5
  // was taken as 3.
  EXPECT_EQ(rep[0].gp, 2);
  const NoiseCircle nc = noise_circle(r.printer, 2);
  EXPECT_NEAR(std::abs(rep[0].gs - nc.center), nc.r, 3e-6);
  expect_sound_report(stable(), r.printer, rep[0], 3);
}

TEST(LowNoiseDesign, UnstableGammaMAsksForAnotherNoiseCircle) {
  const auto r = session::run(
      "linekit3", session::keys(unstable_device() +
                                std::vector<std::string>{"y", "0", "0", "7", "1", "1", "1,1", "n", "n", "y"} + kEnd));
  EXPECT_EQ(r.exit_status, 0);
  // Circle 0 is refused each time it is entered, and the invalid 7 does not bring back the first
  // prompt. Circle 1 is then accepted and the gain question follows as usual.
  EXPECT_NE(r.screen.find(kNoisePrompt + "0\n" + kUnstableGammaM + "0\n" + kUnstableGammaM + "7\n" + kInvalid +
                          "\n" + kUnstableGammaM + "1\n" + kGainPrompt + "1\n"),
            std::string::npos);
  const std::vector<Report> rep = reports(r.printer);
  ASSERT_EQ(rep.size(), 1u);
  EXPECT_EQ(rep[0].m, 1);
  expect_sound_report(unstable(), r.printer, rep[0], 1);
}

TEST(LowNoiseDesign, UnstableResultIsReportedAndKept) {
  // Weighting the input match only, the search along noise circle 4 of this
  // transistor ends inside the margin of the source stability circle.
  const auto r = session::run(
      "linekit3", session::keys(unstable_device() + std::vector<std::string>{"y", "4", "3", "1,0", "n", "n", "y"} + kEnd));
  EXPECT_EQ(r.exit_status, 0);
  const std::vector<Report> rep = reports(r.printer);
  ASSERT_EQ(rep.size(), 1u);
  // The circle is read from the printout of this same run, so the check below uses the values the
  // program reported.
  Reader src(from(r.printer, "SOURCE STABILITY CIRCLE"));
  const C center{src.next("Xc="), src.next("Yc=")};
  const double radius = src.next("R=");
  // The 0.1 is the margin around the circle: a Gamma-s outside it but closer than that still
  // counts as unstable. The ASSERT confirms that this run really ends there, since otherwise the
  // message checks below would have no basis.
  ASSERT_LE(std::abs(rep[0].gs - center), radius + 0.1);  // |S11| > |Delta|: the outside is stable
  EXPECT_NE(r.printer.find("**************************************************\r\n"
                           "                 Gamma-s is an unstable value.\r\n \r\n \r\n"
                           "FINAL DESIGN OF LOW NOISE"),
            std::string::npos);
  EXPECT_NE(r.screen.find("\n" + on_screen("Gamma-s is an unstable value. Using different weights may help.                 "
                                    "If not, then choose another constant noise figure circle to search.") + "\n" +
                          kOtherWeights),
            std::string::npos);
  // The result stands: the final design uses it.
  EXPECT_EQ(complex(from(r.printer, "FINAL DESIGN OF LOW NOISE"), "Gamma-s = "), rep[0].gs);
}

TEST(LowNoiseDesign, OwnGammaSIsRefusedWhenUnstableThenSearched) {
  // The third n refuses the latest values, so Gamma-s is typed by hand. The first value, -1.4,0.1,
  // is refused and asked again; the next two are searched with gain circles 2 and 4. The closing n
  // declines a further value and leads on to the final design.
  const auto r = session::run(
      "linekit3", session::keys(stable_device() + std::vector<std::string>{"y", "2", "3", "1,1", "n", "n", "n",
                                                                           "-1.4,0.1", "-0.3,0.3", "2", "1,1", "y",
                                                                           "-0.25,0.3", "4", "2,1", "n"} +
                                kEnd));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.screen.find(kLatest + "n\n" + kOwnPrompt + "-1.4,0.1\n" +
                          "Gamma-s is an unstable value. Choose another value.\n" + kOwnPrompt + "-0.3,0.3\n" +
                          kGainPrompt + "2\n" + kWeightsPrompt + "1,1\nVSWR1="),
            std::string::npos);
  EXPECT_NE(r.screen.find("Do you want to use another value for Gamma-s (y or n)? y\n" + kOwnPrompt +
                          "-0.25,0.3\n" + kGainPrompt + "4\n"),
            std::string::npos);
  const std::vector<Report> rep = reports(r.printer);
  // One report from the search along the noise circle and one for each accepted value; the refused
  // one prints none. With a typed Gamma-s no noise circle is asked for, and only Gamma-L is
  // searched.
  ASSERT_EQ(rep.size(), 3u);
  EXPECT_EQ(rep[1].gs, C(-0.3, 0.3));
  EXPECT_EQ(rep[1].m, 2);  // the last noise circle number typed
  EXPECT_EQ(rep[1].n, 2);
  expect_sound_report(stable(), r.printer, rep[1], 2);
  EXPECT_EQ(rep[2].gs, C(-0.25, 0.3));
  EXPECT_EQ(rep[2].n, 4);
  expect_sound_report(stable(), r.printer, rep[2], 4);
  // The final design: the last typed Gamma-s and its search's Gamma-L.
  const std::string final = from(r.printer, "FINAL DESIGN OF LOW NOISE");
  // Gain circle 4 has gp = 1.5, and 1.5 x 4.235364 gives 6.353046.
  EXPECT_NE(final.find("\r\nGp= 6.353046 "), std::string::npos);
  EXPECT_EQ(complex(final, "Gamma-s = "), C(-0.25, 0.3));
  EXPECT_EQ(complex(final, "Gamma-L = "), rep[2].gl);
}

TEST(LowNoiseDesign, OwnGammaSFinalAdmittance) {
  // The admittance expected below is (1.3 - j0.3)/(0.7 + j0.3). Multiplying by the conjugate 0.7 -
  // j0.3 gives 0.82 - j0.6 above 0.58, hence 1.413793 and -1.034483.
  const auto r = session::run(
      "linekit3", session::keys(stable_device() + std::vector<std::string>{"y", "2", "3", "1,1", "n", "n", "n",
                                                                           "-0.3,0.3", "2", "1,1", "n"} +
                                kEnd));
  EXPECT_EQ(r.exit_status, 0);
  // YS = (1 - G)/(1 + G) of G = -0.3 + j0.3: .82/.58 and -.6/.58.
  EXPECT_NE(r.printer.find("\r\nNormalized source admittance YS= 1.413793 +j-1.034483 \r\n"), std::string::npos);
  // The typed value comes back unchanged, printed without a zero before the point.
  EXPECT_NE(r.printer.find("\r\nGamma-s = -.3 +j .3        Gamma-L = "), std::string::npos);
}

}  // namespace
