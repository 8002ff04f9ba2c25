// The second-stage design through linekit3, with the printer captured: the
// searches behind a conjugate and behind a low-noise first stage (every
// Gamma-s checked against the constant mismatch circle of its Gamma-L), the
// weights and circle loops, the silent search of the final choice, the
// refused circle numbers, the final second stage and the hidden word KXVPD.
#include <gtest/gtest.h>

#include "lownoise_script.h"
#include "expect.h"
#include "runner.h"

namespace {

using namespace varidizi_script;

const std::string kGainPrompt = "Select a gp constant gain circle number (n). ";
const std::string kWeightsPrompt = on_screen(
    "Select weights W1 and W2 for optimizing output VSWR3 and stage 2 noise          figure (W1,W2). ");
const std::string kDifferentWeights = "Do you want to use different weights (y or n)? ";
const std::string kAnotherCircle = "Do you want to use another constant gain circle (y or n)? ";
const std::string kLatest = "Do you want to use the latest values of Gamma-s and Gamma-L (y or n)? ";
using session::kInvalid;

// To the two-stage question behind a conjugate first stage, and behind the
// low-noise first stage of noise circle 2, gain circle 3, weights 1,1.
std::vector<std::string> conjugate_first() { return stable_device() + std::vector<std::string>{"n", "y"}; }
std::vector<std::string> low_noise_first() {
  return stable_device() + std::vector<std::string>{"y", "2", "3", "1,1", "n", "n", "y", "y"};
}

// One search result on the printer.
struct Search {
  double n, gp, gain, vswr3, f2;
  C gs, gl;
  double w1, w2;
};
std::vector<Search> searches(const std::string& printer) {
  const std::string data = from(printer, "SECOND STAGE DESIGN DATA \r\n");
  const std::string section = data.substr(0, data.find("FINAL DESIGN OF SECOND STAGE"));
  std::vector<Search> r;
  for (const size_t p : places(section, "\nn=")) {
    Reader rd(section.substr(p));
    Search s;
    s.n = rd.next("n=");
    s.gp = rd.next("gp=");
    s.gain = rd.next("Gp=");
    s.vswr3 = rd.next("VSWR3=");
    s.f2 = rd.next("F2=");
    s.gs = rd.next_complex("Gamma-s = ");
    s.gl = rd.next_complex("Gamma-L = ");
    s.w1 = rd.next("W1=");
    s.w2 = rd.next("W2=");
    r.push_back(s);
  }
  return r;
}

// The noise figure and output VSWR reported are those of the pair.
void expect_consistent(const Search& s) {
  const Device d = stable();
  EXPECT_NEAR(s.f2, noise_figure(d, s.gs), 1e-5);
  EXPECT_NEAR(s.vswr3, vswr(mismatch(gamma_out(d, s.gs), s.gl)), 1e-4 * s.vswr3);
}

TEST(SecondStage, BehindAConjugateFirstStageGammaSIsTheCircleCenter) {
  const auto r = session::run(
      "linekit3", session::keys(conjugate_first() + std::vector<std::string>{"2", "1,1", "y", "0,1", "n", "y", "4",
                                                                              "1,2", "n", "n", "y", "", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.printer.find("\r\n \r\nSECOND STAGE DESIGN DATA \r\n\r\nn= 2      gp= 2.5      Gp= 10.58841      VSWR3="),
            std::string::npos);
  // Different weights ask for the weights only; another circle for both.
  EXPECT_NE(r.screen.find(kDifferentWeights + "y\n" + kWeightsPrompt + "0,1\nn= 2 "), std::string::npos);
  EXPECT_NE(r.screen.find(kAnotherCircle + "y\n" + kGainPrompt + "4\n" + kWeightsPrompt + "1,2\nn= 4 "),
            std::string::npos);
  const std::vector<Search> s = searches(r.printer);
  ASSERT_EQ(s.size(), 3u);
  const double weights[3][2] = {{1, 1}, {0, 1}, {1, 2}};
  const Device d = stable();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s[i].w1, weights[i][0]);
    EXPECT_EQ(s[i].w2, weights[i][1]);
    // C = Mx conj(Gamma-in2)/(1 - (1 - Mx)|Gamma-in2|^2) with Mx = 0.9999.
    const C gin = gamma_in(d, s[i].gl);
    const C center = 0.9999 * std::conj(gin) / (1 - 0.0001 * std::norm(gin));
    EXPECT_NEAR(std::abs(s[i].gs - center), 0, 2e-6) << i;
    // Gamma-L on its gain circle.
    const GainCircle g = gain_circle(r.printer, static_cast<int>(s[i].n));
    EXPECT_NEAR(std::abs(s[i].gl - g.center), g.r, 3e-6) << i;
    expect_consistent(s[i]);
  }
  EXPECT_EQ(s[2].n, 4);
  EXPECT_EQ(s[2].gp, 1.5);
  EXPECT_EQ(s[2].gain, 6.353046);
  // At the center 1 - M = (1 - Mx)^2 |Gamma-in2|^2, below single precision:
  // the second stage's input VSWR is 1 but for rounding.
  EXPECT_NEAR(number(from(r.printer, "FINAL DESIGN OF SECOND STAGE"), " VSWR2="), 1, 2e-3);
}

TEST(SecondStage, BehindALowNoiseFirstStageGammaSKeepsItsOutputMismatch) {
  const auto r = session::run("linekit3", session::keys(low_noise_first() + std::vector<std::string>{
                                                            "2", "1,1", "y", "2,1", "n", "n", "y", "", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string stage1 = from(r.printer, "FINAL DESIGN OF LOW NOISE SINGLE STAGE AMPLIFIER");
  const double vswr_out1 = number(stage1, "Output VSWR=");
  const double m2 = mismatch_of_vswr(vswr_out1);
  const std::vector<Search> s = searches(r.printer);
  ASSERT_EQ(s.size(), 2u);
  const Device d = stable();
  for (const Search& x : s) {
    EXPECT_NEAR(mismatch(x.gs, gamma_in(d, x.gl)), m2, 2e-5);
    expect_consistent(x);
  }
  // The final second stage: the latest search, its input VSWR that of the
  // first stage's output.
  Reader fin(from(r.printer, "FINAL DESIGN OF SECOND STAGE\r\n \r\n \r\nGp= 10.58841         Noise Figure F="));
  EXPECT_NEAR(fin.next("Noise Figure F="), s[1].f2, 1e-6);
  EXPECT_NEAR(fin.next(" VSWR2="), vswr_out1, 2e-4 * vswr_out1);
  EXPECT_NEAR(fin.next("Output VSWR3="), s[1].vswr3, 1e-6 * s[1].vswr3);
  const C ys = fin.next_complex("Stage 2 normalized source admittance YS=");
  const C yin = fin.next_complex("Stage 2 normalized input admittance Yin=");
  const C yout = fin.next_complex("Stage 2 normalized output admittance Yout=");
  const C yl = fin.next_complex("Stage 2 normalized load admittance YL=");
  EXPECT_EQ(fin.next_complex("Gamma-s = "), s[1].gs);
  EXPECT_EQ(fin.next_complex("Gamma-L = "), s[1].gl);
  const double l3 = fin.next("Output stub position in wavelengths L3=");
  const double d4 = fin.next("Output stub length in wavelengths D4=");
  const auto admittance = [](C g) { return (1.0 - g) / (1.0 + g); };
  EXPECT_NEAR(std::abs(ys - admittance(s[1].gs)), 0, 1e-5);
  EXPECT_NEAR(std::abs(yin - admittance(gamma_in(d, s[1].gl))), 0, 1e-5 * std::abs(yin));
  EXPECT_NEAR(std::abs(yout - admittance(gamma_out(d, s[1].gs))), 0, 1e-5);
  EXPECT_NEAR(std::abs(yl - admittance(s[1].gl)), 0, 1e-5);
  // The output stub: a unit line of length L3 ended in 1 + jt, t the stub's
  // susceptance 2 tan(2 pi D4), shows YL.
  const double t = 2 * std::tan(2 * 3.14159 * d4);
  const double tl = std::tan(2 * 3.14159 * l3);
  const C y = C(1, t);
  EXPECT_NEAR(std::abs((y + C(0, tl)) / (1.0 + C(0, 1) * y * tl) - yl), 0, 1e-5);
  std::string yout_line = from(r.printer, "Stage 2 normalized output admittance Yout=");
  yout_line = yout_line.substr(0, yout_line.find("\r\n"));
  EXPECT_NE(yout_line.find("  +j"), std::string::npos) << yout_line;  // the label " +j" after the number's blank
  EXPECT_NE(r.screen.find(kAnotherCircle + "n\n\nFINAL DESIGN OF SECOND STAGE.\n \n" + kLatest + "y\n\f"),
            std::string::npos);
}

TEST(SecondStage, DecliningTheLatestValuesRunsASilentSearchOfTheFinalChoice) {
  const auto r = session::run(
      "linekit3", session::keys(conjugate_first() + std::vector<std::string>{"0", "6", "2", "1,1", "n", "y", "5",
                                                                              "3,1", "n", "n", "n", "", "5.5", "2",
                                                                              "1,1", "", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.screen.find(kGainPrompt + "0\n" + kInvalid + "\n" + kGainPrompt + "6\n" + kInvalid + "\n" +
                          kGainPrompt + "2\n" + kWeightsPrompt + "1,1\n"),
            std::string::npos);
  const std::string box1 =
      "*****************************************************************               "
      "* At this point examine the printed out second stage design     *               "
      "* data and make your choice of the number of the gp=Const. gain *";
  const std::string box2 =
      "* circle and the weights W1 and W2 that you will use for your   *               "
      "* stage 2 design. At the next prompt press <ENTER> to continue  *               "
      "* with the input of your data.                                  *";
  const std::string choice = "Enter your choice for the gp=Const. circle number.  ";
  EXPECT_NE(r.screen.find(kLatest + "n\n\f" + on_screen(box1) + "\n" + on_screen(box2) + "\n" +
                          "*****************************************************************\n \n"
                          "PRESS <ENTER> TO CONTINUE.  \n" +
                          choice + "5.5\n" + kInvalid + "\n" + choice + "2\n" +
                          "Enter your choice for the weights W1,W2.   1,1\n\f"),
            std::string::npos);
  // No search line for the final choice: its result is the first search's.
  const std::vector<Search> s = searches(r.printer);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[1].n, 5);
  const std::string fin = from(r.printer, " \r\nFINAL DESIGN OF SECOND STAGE\r\n");
  EXPECT_EQ(fin.find(" \r\nFINAL DESIGN OF SECOND STAGE\r\n \r\n \r\nGp= 10.58841         Noise Figure F="), 0u);
  EXPECT_EQ(complex(fin, "Gamma-s = "), s[0].gs);
  EXPECT_EQ(complex(fin, "Gamma-L = "), s[0].gl);
}

TEST(SecondStage, HiddenWordAtThePauseShowsTheMenuBelow) {
  const auto r = session::run("linekit3", session::keys(conjugate_first() + std::vector<std::string>{
                                                            "2", "1,1", "n", "n", "n", "KXVPD", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string after = from(r.screen, "PRESS <ENTER> TO CONTINUE.  KXVPD\n");
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.find("PRESS <ENTER> TO CONTINUE.  KXVPD\n"
                       "     *********************************************************************\n"
                       "     *                        VOLUME 3 "),
            0u);
  EXPECT_EQ(after.find('\f'), std::string::npos);
  EXPECT_NE(after.find("     ENTER P TO RUN VARIDIZI, R TO RETURN TO MAIN MENU, OR X TO EXIT. x\n"), std::string::npos);
  // The design stops there: nothing after the printer's final heading.
  const std::string tail = " \r\nFINAL DESIGN OF SECOND STAGE\r\n";
  ASSERT_GE(r.printer.size(), tail.size());
  EXPECT_EQ(r.printer.substr(r.printer.size() - tail.size()), tail);
}

}  // namespace
