// The interstage network and the two-stage performance through linekit3,
// with the printer captured: the printed stubs and line, built as a network
// in double precision, show each stage the admittance it was designed for;
// the performance lines; the screen copy; the closing pause with HARP; and a
// two-stage request without a first stage.
#include <gtest/gtest.h>

#include "lownoise_script.h"
#include "runner.h"

namespace {

using namespace varidizi_script;

const std::string kClosing = "PRESS <ENTER> TO CLEAR SCREEN AND RETURN TO VOLUME 3 MENU.";
const C j(0, 1);

// The printed network.
struct Network {
  double d1, d2, line;
  bool yc_printed;
  double yc;
};
Network network(const std::string& printer) {
  const std::string block = from(printer, "INTERSTAGE MATCHING NETWORK\r\n");
  Reader rd(block);
  Network n{};
  n.d1 = rd.next("Stub one length in wavelengths =");
  n.d2 = rd.next("Stub two length in wavelengths =");
  n.line = rd.next("Transmission line length in wavelengths =");
  const std::string yc_label = "Normalized characteristic admittance of mid-section is Yc=";
  n.yc_printed = block.find(yc_label) != std::string::npos;
  if (n.yc_printed) n.yc = number(block, yc_label);
  return n;
}

double stub(double d) { return 2 * std::tan(2 * 3.14159 * d); }

// Through the mid-section toward y: a quarter-wave line of admittance Yc,
// or a unit line of the printed length.
C through(const Network& n, C y) {
  if (n.yc_printed) {
    EXPECT_EQ(n.line, 0.25);
    return n.yc * n.yc / y;
  }
  const double t = std::tan(2 * 3.14159 * n.line);
  return (y + j * t) / (1.0 + j * y * t);
}

struct Stages {
  C yl1, yout1, ys2, yin2;
  double gp1, f1, m1, gp2, f2, mi2;
  std::string vswr_in1, vswr3;
  bool conjugate = false;  // a conjugate first stage
};

// The number text printed after a label, up to the number's trailing blank.
std::string number_text(const std::string& text, const std::string& label) {
  const std::string rest = from(text, label).substr(label.size());
  return rest.substr(0, rest.find(' ', 1));
}

Stages second_stage_of(const std::string& printer, Stages s) {
  const std::string two = from(printer, "FINAL DESIGN OF SECOND STAGE\r\n");
  Reader rd(two);
  s.gp2 = rd.next("Gp=");
  s.f2 = rd.next("Noise Figure F=");
  s.mi2 = mismatch_of_vswr(rd.next(" VSWR2="));
  s.vswr3 = number_text(two, "Output VSWR3=");
  s.ys2 = rd.next_complex("Stage 2 normalized source admittance YS=");
  s.yin2 = rd.next_complex("Stage 2 normalized input admittance Yin=");
  return s;
}

// Both properties of the network, and the performance lines.
void expect_sound_two_stage(const std::string& printer, const Stages& s) {
  const Network n = network(printer);
  for (const double len : {n.d1, n.d2, n.line}) {
    EXPECT_GE(len, 0);
    EXPECT_LT(len, 0.5);
  }
  const C seen1 = j * stub(n.d1) + through(n, s.yin2 + j * stub(n.d2));
  EXPECT_NEAR(std::abs(seen1 - s.yl1), 0, 1e-4 * std::abs(s.yl1)) << seen1;
  // The second stage sees its design source; behind a conjugate first stage
  // the conjugate of its input admittance.
  const C source = s.conjugate ? std::conj(s.yin2) : s.ys2;
  const C seen2 = j * stub(n.d2) + through(n, s.yout1 + j * stub(n.d1));
  EXPECT_NEAR(std::abs(seen2 - source), 0, 1e-4 * std::abs(source)) << seen2;

  Reader rd(from(printer, " \r\nTWO STAGE AMPLIFIER PERFORMANCE\r\n \r\nPower gain GP = "));
  const double gp = rd.next("Power gain GP = ");
  EXPECT_NEAR(gp, s.gp1 * s.gp2, 1e-6 * gp);
  EXPECT_NEAR(rd.next(" ("), 10 * std::log10(gp), 1e-5);
  EXPECT_NEAR(rd.next("Noise figure F = "), s.f1 + (s.f2 - 1) / (s.m1 * s.gp1) * s.mi2, 1e-5);
  EXPECT_NE(printer.find("dB.)\r\nNoise figure F = "), std::string::npos);
  EXPECT_NE(printer.find("\r\nInput VSWR = " + s.vswr_in1 + "       Output VSWR = " + s.vswr3 + " \r\n"),
            std::string::npos);
}

// The screen copy: the final second stage and the network as printed, the
// performance without the empty line after its heading, an empty line, the
// closing pause.
void expect_screen_copy(const std::string& screen, const std::string& printer) {
  auto lf = [](std::string t) {
    for (size_t p; (p = t.find("\r\n")) != std::string::npos;) t.replace(p, 2, "\n");
    return t;
  };
  const std::string heading = "FINAL DESIGN OF SECOND STAGE\r\n \r\n \r\n";
  std::string stage = from(printer, heading).substr(heading.size());
  stage = stage.substr(0, stage.find("INTERSTAGE MATCHING NETWORK"));
  std::string net = from(printer, "INTERSTAGE MATCHING NETWORK");
  net = net.substr(0, net.find(" \r\nTWO STAGE"));
  const std::string perf = from(printer, "Power gain GP = ");
  const Network n = network(printer);
  if (n.yc_printed && n.yc >= 1) ADD_FAILURE() << "Yc line for Yc >= 1";
  EXPECT_NE(screen.find("\fSECOND STAGE DESIGN\n" + lf(stage) + lf(net) + " \nTWO STAGE AMPLIFIER PERFORMANCE\n" +
                        lf(perf) + "\n" + kClosing),
            std::string::npos);
}

// The first stage of the conjugate design as printed.
Stages conjugate_stage_one(const std::string& printer) {
  const std::string one = from(printer, "DESIGN WITH CONJUGATE IMPEDANCE MATCHING");
  Stages s{};
  s.gp1 = number(one, "Gpmax=");
  s.f1 = number(one, "Noise figure F=");
  s.m1 = 1;
  s.vswr_in1 = " 1";
  s.conjugate = true;
  s.yl1 = complex(one, "Normalized load admittance YL=");
  s.yout1 = std::conj(s.yl1);
  return second_stage_of(printer, s);
}

TEST(Interstage, BehindALowNoiseFirstStageTheNetworkMatchesBothStages) {
  const auto r = session::run("linekit3", session::keys(stable_device() + std::vector<std::string>{
                                                            "y", "2", "3", "1,1", "n", "n", "y", "y", "2", "1,1",
                                                            "n", "n", "y", "", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string one = from(r.printer, "FINAL DESIGN OF LOW NOISE SINGLE STAGE AMPLIFIER");
  Reader rd(one);
  Stages s{};
  s.gp1 = rd.next("Gp=");
  s.f1 = rd.next("Noise figure F=");
  s.vswr_in1 = number_text(one, "Input VSWR=");
  s.m1 = mismatch_of_vswr(rd.next("Input VSWR="));
  s.yl1 = rd.next_complex("Normalized load admittance YL=");
  s.yout1 = rd.next_complex("Normalized output admittance Yout=");
  s = second_stage_of(r.printer, s);
  expect_sound_two_stage(r.printer, s);
  EXPECT_NE(r.printer.find("Output stub length in wavelengths D4=" + number_text(r.printer, "D4=") +
                           " \r\nINTERSTAGE MATCHING NETWORK\r\nStub one length in wavelengths ="),
            std::string::npos);
  expect_screen_copy(r.screen, r.printer);
}

TEST(Interstage, BehindAConjugateFirstStageAndHarpEndsTheProgram) {
  const auto r = session::run("linekit3", session::keys(stable_device() + std::vector<std::string>{
                                                            "n", "y", "2", "1,1", "n", "n", "y", "HARP"}));
  EXPECT_EQ(r.exit_status, 0);
  expect_sound_two_stage(r.printer, conjugate_stage_one(r.printer));
  EXPECT_FALSE(network(r.printer).yc_printed);  // a mid-section of Yc > 1 here
  expect_screen_copy(r.screen, r.printer);
  // HARP at the closing pause ends the program: no menu after it.
  const std::string end = kClosing + "HARP\n";
  const size_t p = r.screen.rfind(end);
  ASSERT_NE(p, std::string::npos);
  EXPECT_EQ(r.screen.substr(p + end.size()), "\n");
}

TEST(Interstage, ConjugateFirstStageWithAQuarterWaveMidSection) {
  // A transistor whose second stage input conductance is low: Yc < 1.
  const auto r = session::run("linekit3", session::keys({"P", "", "", "0.85,-30", "0.02,60", "3,120", "0.6,-40",
                                                         "1.6", "0.5,30", "0", "0.4", "n", "0", "n", "y", "1",
                                                         "1,1", "n", "n", "y", "", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  expect_sound_two_stage(r.printer, conjugate_stage_one(r.printer));
  const Network n = network(r.printer);
  ASSERT_TRUE(n.yc_printed);
  EXPECT_LT(n.yc, 1);
  EXPECT_NE(r.printer.find("INTERSTAGE MATCHING NETWORK\r\nStub one length in wavelengths = 0 \r\n"),
            std::string::npos);
  EXPECT_NE(r.printer.find("\r\nTransmission line length in wavelengths = .25 \r\n"
                           "Normalized characteristic admittance of mid-section is Yc="),
            std::string::npos);
  expect_screen_copy(r.screen, r.printer);
}

TEST(Interstage, TwoStageRequestWithoutAFirstStageIsRefused) {
  // K < 1 and the low-noise design declined: no first stage exists.
  const auto r = session::run("linekit3", session::keys(unstable_device() + std::vector<std::string>{"n", "y", "", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.screen.find("Do you want to do a two stage design (y or n)? y\n"
                          "A TWO STAGE DESIGN NEEDS A FIRST STAGE DESIGN.\n\n\n" +
                          kClosing + "\n\f"),
            std::string::npos);
  EXPECT_EQ(r.printer.find("SECOND STAGE"), std::string::npos);
}

}  // namespace
