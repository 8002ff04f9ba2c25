// VUZUVAVA through linekit2: the opening screen, the worked double-stub case
// with its scan, failing options and the option loop, the labels of each
// option, and a fatal stop.
#include <gtest/gtest.h>

#include "runner.h"
#include "volume2_session.h"

namespace {

using session::has_rows;

// Options (a) and (c) are padded to the full 80 columns: 33 characters plus 47 spaces, and 35 plus
// 45. The row break then comes from the width of the screen, and the "\n" that opens (b) and (d)
// is the break in the expected text. Changing the wording of (a) or (c) means changing its padding
// too.
const std::string kOptionRows =
    "(a) Stub 1-series; Stub 2-series." + std::string(47, ' ') + "\n(b) Stub 1-series; Stub 2-parallel.\n" +
    "(c) Stub 1-parallel; Stub 2-series." + std::string(45, ' ') + "\n(d) Stub 1-parallel; Stub 2-parallel.\n";
// The heading is kept apart from the rows because the program repeats them differently: an invalid
// answer brings back the rows alone, a failed option brings back heading and rows. This string is
// built from kOptionRows during static initialization, so it must stay below it.
const std::string kOptionList = "THE FOLLOWING FOUR OPTIONS ARE AVAILABLE (STUB 1 IS AT LOAD END):\n" + kOptionRows;

// The admittance is 1/(100 + j50) = (100 - j50)/12500 = .008 - j.004. A positive number has a
// space where its sign would be and a negative one has its minus there, hence "+j 50" beside
// "+j-.004".
const std::vector<std::string> kRecord100j50on50 = {
    "Load impedance =  100 +j 50      Load admittance =  .008 +j-.004 ",
    "Characteristic impedance = 50 ",
    "Stub spacing =  .125  Lamda",
};

using session::operator+;

// ZL = 100 + j50 on 50 ohms, d = 0.125, option d with short-circuited 50-ohm
// stubs: w1 = 2, w1' = 0.4, w2 = 3, w2' = -1, stub 1 about 0.43 wavelengths.
const std::vector<std::string> kWorkedFile =
    std::vector<std::string>{"DOUBLE STUB MATCHING NETWORK", " "} + kRecord100j50on50 +
    std::vector<std::string>{
        "Stub 1 is short circuited",
        "Stub 1 characteristic impedance =  50 ",
        "Stub 2 is short circuited",
        "Stub 2 characteristic impedance =  50 ",
        "For 1st. solution",
        "Stub 1, Normalized susceptance =  2.000002      Normalized length =  .4262082 ",
        "Stub 2, Normalized susceptance =  3.000003      Normalized length =  .4487918 ",
        "For 2nd. solution",
        "Stub 1, Normalized susceptance =  .4000007      Normalized length =  .3105594 ",
        "Stub 2, Normalized susceptance = -1      Normalized length =  .1250001 ",
    };

// Three answers are refused and given again: "Zl", "D" and "SC". Each refused answer needs its
// replacement next in the script, since the same question is asked again; without it the later
// answers would go to the wrong prompts. The last two "n" decline the scan and the hard copy.
TEST(Vuzuvava, OpeningScreenAndFirstPrompts) {
  const auto r = session::run_volume2("M", {"Zl", "zl", "100,50", "50", ".125", "D", "d", "SC", "sc", "50",
                                            "sc", "50", "n", "n"});
  EXPECT_EQ(r.exit_status, 0);
  const std::string opening =
      "\f" + session::kStars63 + "\n" +
      session::box_rows({"*  Program VUZUVAVA solves double stub matching problems.     *",
                         "*  Series and parallel connected stubs can be used. Open or   *",
                         "*  short circuited stubs can be specified. The normalized     *"}) +
      session::box_rows({"*  reactance and normalized susceptance given in the program  *",
                         "*  output is with respect to the characteristic impedance     *",
                         "*  of the main transmission line.                             *"}) +
      session::box_rows({"*       A frequency scan of the matching network can be       *",
                         "*  carried out.The output data is the VSWR and Return Loss    *",
                         "*  in dB. as a function of the normalized frequency. The      *"}) +
      session::box_rows({"*  normalized frequency Fn equals frequency divided by the    *",
                         "*  frequency at which the network is matched. For the         *"}) +
      session::box_rows({"*  frequency scan a positive BL and a negative XL is          *",
                         "*  interpreted as a capacitive element. A negative BL and a   *",
                         "*  positive XL is interpreted as an inductive element.        *"}) +
      session::box_rows({"*       If you get a division by zero error make a very       *",
                         "*  small change in the characteristic impedance of the main   *",
                         "*  transmission line.                                         *"}) +
      session::kStars63 + "\n \n\n" +
      "Are you specifying YL or ZL (Respond with YL or ZL)? Zl\n" + session::kInvalid + "\n" +
      "Are you specifying YL or ZL (Respond with YL or ZL)? zl\n"
      "Real and imaginary parts of ZL (RL,XL)? 100,50\n"
      "Characteristic impedance of transmission line.? 50\n"
      "Stub spacing in terms of wavelength.? .125\n" +
      kOptionList + "What is Your Option (a,b,c or d)? D\n" + session::kInvalid + "\n" + kOptionRows +
      "What is Your Option (a,b,c or d)? d\n"
      "Stub 1, open circuit or short circuit (oc or sc)? SC\n" + session::kInvalid + "\n" +
      "Stub 1, open circuit or short circuit (oc or sc)? sc\n"
      "Stub 1 characteristic impedance? 50\n"
      "Stub 2, open circuit or short circuit (oc or sc)? sc\n"
      "Stub 2 characteristic impedance? 50\n\f";
  // The compared text starts right after the echoed menu choice; "KEY. M\n" is 7 characters long,
  // so the + 7 steps over it to the form feed that opens the program's own screen.
  const size_t start = r.screen.find("KEY. M\n") + 7;
  // The comparison covers as many characters as the expected text has. It ends at the form feed
  // before the results, whose rows are checked in the tests below.
  EXPECT_EQ(r.screen.substr(start, opening.size()), opening);
  // "zl" is "ZL": the worked case's file, here without its scan.
  EXPECT_EQ(r.file("MDATA"), session::report(kWorkedFile));
}

// The worked case, then the scan 0.8 .. 1.2 with VSWR 1 at Fn = 1.
TEST(Vuzuvava, WorkedCaseWithScan) {
  // After the stub answers, "y" asks for the scan, ".1" is the step and the two "2" are the steps
  // below and above the match: 1 - 2*.1 = .8 up to 1.2, five points for each solution. The last
  // "n" declines the hard copy.
  const auto r = session::run_volume2(
      "M", {"ZL", "100,50", "50", ".125", "d", "sc", "50", "sc", "50", "y", ".1", "2", "2", "n"});
  EXPECT_EQ(r.exit_status, 0);
  // The two columns can be checked against each other: VSWR 6.12 gives a reflection of 5.12/7.12 =
  // .7191, and 20*log10(.7191) = -2.864 dB. In the 1st solution stub 2 grows from .4488 to .4937
  // wavelengths at Fn = 1.1, close to the half wavelength at which a short-circuited stub shorts
  // the line, so the VSWR there is huge. This ZL load has "Solution" with a capital S, unlike the
  // YL load further down.
  const std::vector<std::string> scan = {
      "For 1st. solution",
      "Fn= .8    VSWR= 5.232277    Return Loss = -3.361495  dB.",
      "Fn= .9    VSWR= 6.12    Return Loss = -2.864237  dB.",
      "Fn= 1    VSWR= 1.000051    Return Loss = -91.86919  dB.",
      "Fn= 1.1    VSWR= 13689.1    Return Loss = -1.269132E-03  dB.",
      "Fn= 1.2    VSWR= 8930.178    Return Loss = -1.945532E-03  dB.",
      "For 2nd. Solution",
      "Fn= .8    VSWR= 4.567271    Return Loss = -3.866174  dB.",
      "Fn= .9    VSWR= 2.213782    Return Loss = -8.457621  dB.",
      "Fn= 1    VSWR= 1.000008    Return Loss = -108.5764  dB.",
      "Fn= 1.1    VSWR= 2.247977    Return Loss = -8.308235  dB.",
      "Fn= 1.2    VSWR= 4.893209    Return Loss = -3.600928  dB.",
  };
  // The scan lines follow the solutions directly in the file; the questions about step and number
  // of steps appear on the screen alone.
  EXPECT_EQ(r.file("MDATA"), session::report(kWorkedFile + scan));
  // The screen differs from the file in two ways that matter when rows are copied between them:
  // five spaces instead of six stand before "Normalized length", and each stub's row is followed
  // by its termination. The first rows are the load over 50 ohms, 2 + j1, and its inverse (2 -
  // j1)/5 = .4 - j.2.
  EXPECT_TRUE(has_rows(r, std::vector<std::string>{
                              "Stub 2 characteristic impedance? 50",
                              "\fNormalized ZL= 2 +j 1 ",
                              "Normalized YL= .4 +j-.2 ",
                              "For 1st. solution",
                              "Stub 1, Normalized susceptance =  2.000002     Normalized length =  .4262082 ",
                              "Stub 1 is short circuited",
                              "Stub 2, Normalized susceptance =  3.000003     Normalized length =  .4487918 ",
                              "Stub 2 is short circuited",
                              "For 2nd. solution",
                              "Stub 1, Normalized susceptance =  .4000007     Normalized length =  .3105594 ",
                              "Stub 1 is short circuited",
                              "Stub 2, Normalized susceptance = -1     Normalized length =  .1250001 ",
                              "Stub 2 is short circuited",
                              "Do you want a frequency scan (y or n)? y",
                              "Normalized frequency step e.g. .01 is one percent of normalized frequency. .1",
                              "Number of steps below matching frequency (Max. is 25)? 2",
                              "Number of steps above matching frequency (Max. is 25)? 2",
                          } + scan +
                          std::vector<std::string>{"Do you want a hard copy print out (y or n)? n"}));
}

// On a 40-ohm line rn = 2.5 exceeds 1 + t^2 (about 2): option b fails, the
// option list comes back, and d then works.
TEST(Vuzuvava, FailingOptionBThenD) {
  // After the failure the script continues with the option letter and the stub answers; load, line
  // impedance and spacing are kept and not asked again. Option d works because it starts from the
  // admittance, whose real part .32 is below the limit of 2.
  const auto r = session::run_volume2("M", {"ZL", "100,50", "40", ".125", "b", "sc", "50", "sc", "50", "d", "sc",
                                            "50", "sc", "50", "Y", "n"});
  EXPECT_EQ(r.exit_status, 0);
  // Both attempts give the same stub answers, so one record serves for both places in the file.
  // Different stubs in the second attempt would need a second record.
  const std::vector<std::string> record = {
      "Load impedance =  100 +j 50      Load admittance =  .008 +j-.004 ",
      "Characteristic impedance = 40 ",
      "Stub spacing =  .125  Lamda",
      "Stub 1 is short circuited",
      "Stub 1 characteristic impedance =  50 ",
      "Stub 2 is short circuited",
      "Stub 2 characteristic impedance =  50 ",
  };
  // Susceptances are relative to the 40-ohm line, while the stubs are 50 ohms, so a length follows
  // from the rescaled value: 1.893214*50/40 = 2.3665, and a short-circuited stub needs 180 - 22.91
  // = 157.09 degrees, or .4364 wavelengths. The last length is in exponent form because it would
  // need more than seven decimals.
  EXPECT_EQ(r.file("MDATA"),
            session::report(std::vector<std::string>{"DOUBLE STUB MATCHING NETWORK", " "} + record +
                            std::vector<std::string>{"Option B does not work."} + record +
                            std::vector<std::string>{
                                "For 1st. solution",
                                "Stub 1, Normalized susceptance =  1.893214      Normalized length =  .4363692 ",
                                "Stub 2, Normalized susceptance =  3.291291      Normalized length =  .4620508 ",
                                "For 2nd. solution",
                                "Stub 1, Normalized susceptance =  .4267886      Normalized length =  .3279979 ",
                                "Stub 2, Normalized susceptance = -1.291288      Normalized length =  8.827708E-02 ",
                            }));
  // A plain search in the whole screen text is used here because it proves the order without gaps:
  // last stub answer, refusal, complete list with its heading, and the new choice.
  EXPECT_NE(r.screen.find("Stub 2 characteristic impedance? 50\n"
                          "OPTION B WILL NOT WORK. CHOOSE ANOTHER OPTION.\n" +
                          kOptionList + "What is Your Option (a,b,c or d)? d\n"),
            std::string::npos);
  // The load is divided by 40 ohms: 2.5 + j1.25, with the inverse (2.5 - j1.25)/7.8125 = .32 -
  // j.16.
  EXPECT_TRUE(has_rows(r, {"\fNormalized ZL= 2.5 +j 1.25 ", "Normalized YL= .32 +j-.16 "}));
  // "Y" is no: the scan is skipped.
  EXPECT_TRUE(has_rows(r, {"Do you want a frequency scan (y or n)? Y",
                           "Do you want a hard copy print out (y or n)? n"}));
}

// Options a and b both fail on the 40-ohm line; c works with open stubs of
// 75 ohms. Every attempt leaves its input record in the file.
TEST(Vuzuvava, ThreeInputRecordsAfterTwoFailedOptions) {
  // Options a and b both put stub 1 in series, so both meet the real part 2.5 of the impedance and
  // fail. Option c puts it in parallel and starts from .32 instead. Each attempt takes an option
  // letter and four stub answers; the closing "n", "n" decline scan and hard copy.
  const auto r = session::run_volume2("M", {"ZL", "100,50", "40", ".125", "a", "oc", "50", "oc", "50", "b", "oc",
                                            "50", "oc", "50", "c", "oc", "75", "oc", "75", "n", "n"});
  EXPECT_EQ(r.exit_status, 0);
  // The record is cut after the termination of stub 1, the last line that all three attempts
  // share; the impedance that follows is 50 ohms twice and then 75.
  const std::vector<std::string> load = {
      "Load impedance =  100 +j 50      Load admittance =  .008 +j-.004 ",
      "Characteristic impedance = 40 ",
      "Stub spacing =  .125  Lamda",
      "Stub 1 is open circuited",
  };
  const std::vector<std::string> stubs50 = {"Stub 1 characteristic impedance =  50 ", "Stub 2 is open circuited",
                                            "Stub 2 characteristic impedance =  50 "};
  // The label follows the connection: the parallel stub 1 has a susceptance, the series stub 2 a
  // reactance. The rescaling to the 75-ohm stub turns round with it. Stub 1: -.1067871*75/40 =
  // -.2002, an open stub of 168.68 degrees or .4685 wavelengths. Stub 2: 1.291287*40/75 = .6887,
  // which gives 124.55 degrees or .3460 wavelengths.
  EXPECT_EQ(r.file("MDATA"),
            session::report(std::vector<std::string>{"DOUBLE STUB MATCHING NETWORK", " "} + load + stubs50 +
                            std::vector<std::string>{"Option A does not work."} + load + stubs50 +
                            std::vector<std::string>{"Option B does not work."} + load +
                            std::vector<std::string>{
                                "Stub 1 characteristic impedance =  75 ",
                                "Stub 2 is open circuited",
                                "Stub 2 characteristic impedance =  75 ",
                                "For 1st. solution",
                                "Stub 1, Normalized susceptance = -.1067871      Normalized length =  .4685489 ",
                                "Stub 2, Normalized reactance =  1.291287      Normalized length =  .3459851 ",
                                "For 2nd. solution",
                                "Stub 1, Normalized susceptance = -1.57321      Normalized length =  .3020197 ",
                                "Stub 2, Normalized reactance = -3.291285      Normalized length =  8.241555E-02 ",
                            }));
  // Both refusals stand between the same two rows, so the option letter is what tells this check
  // from the next one.
  EXPECT_TRUE(has_rows(r, {"Stub 2 characteristic impedance? 50", "OPTION A WILL NOT WORK. CHOOSE ANOTHER OPTION.",
                           "THE FOLLOWING FOUR OPTIONS ARE AVAILABLE (STUB 1 IS AT LOAD END):"}));
  EXPECT_TRUE(has_rows(r, {"Stub 2 characteristic impedance? 50", "OPTION B WILL NOT WORK. CHOOSE ANOTHER OPTION.",
                           "THE FOLLOWING FOUR OPTIONS ARE AVAILABLE (STUB 1 IS AT LOAD END):"}));
  // The stub 2 row just fits: "reactance" is two characters shorter than "susceptance", which
  // makes it 79 columns even with a length in exponent form.
  EXPECT_TRUE(has_rows(r, {
                              "For 2nd. solution",
                              "Stub 1, Normalized susceptance = -1.57321     Normalized length =  .3020197 ",
                              "Stub 1 is open circuited",
                              "Stub 2, Normalized reactance = -3.291285     Normalized length =  8.241555E-02 ",
                              "Stub 2 is open circuited",
                          }));
}

// The heading and the load part of the record of YL = 0.02 - j0.02 S or
// ZL = 25 + j25 ohms on 50 ohms, d = 0.125, stub 1 open.
const std::vector<std::string> kHeadingAnd25j25 = {
    "DOUBLE STUB MATCHING NETWORK",
    " ",
    "Load impedance =  25 +j 25      Load admittance =  .02 +j-.02 ",
    "Characteristic impedance = 50 ",
    "Stub spacing =  .125  Lamda",
    "Stub 1 is open circuited",
};

// Option b on a YL load: the reactance and susceptance labels, the screen's
// "lenght" on the 2nd solution's stub 2 line only, and a scan of the
// admittance-form load with "For 2nd. solution".
TEST(Vuzuvava, OptionBLabelsAndAdmittanceLoadScan) {
  // The load is entered as an admittance: 1/(.02 - j.02) = 25 + j25 ohms, the values in the shared
  // heading. The two stubs have different terminations, so a swap of them would show in the labels
  // and lengths. The scan has one step of .05 on each side of the match.
  const auto r = session::run_volume2(
      "M", {"YL", ".02,-.02", "50", ".125", "b", "oc", "50", "sc", "50", "y", ".05", "1", "1", "n"});
  EXPECT_EQ(r.exit_status, 0);
  // At the match of the 2nd solution the VSWR prints as 1 while the return loss is still finite:
  // -140.97 dB is a reflection of about 9E-08, too small to change the seven printed digits of the
  // VSWR but not zero, so the logarithm exists.
  const std::vector<std::string> scan = {
      "For 1st. solution",
      "Fn= .95    VSWR= 1.382841    Return Loss = -15.88173  dB.",
      "Fn= 1    VSWR= 1.000004    Return Loss = -114.2091  dB.",
      "Fn= 1.05    VSWR= 1.432237    Return Loss = -15.00588  dB.",
      "For 2nd. solution",
      "Fn= .95    VSWR= 2.19606    Return Loss = -8.537346  dB.",
      "Fn= 1    VSWR= 1    Return Loss = -140.9743  dB.",
      "Fn= 1.05    VSWR= 1.84768    Return Loss = -10.52532  dB.",
  };
  // Stub 1 is in series here and stub 2 in parallel, so the labels are the reverse of option c.
  // The file spells "length" in all four lines and does not break the last one, unlike the screen.
  EXPECT_EQ(r.file("MDATA"),
            session::report(kHeadingAnd25j25 + std::vector<std::string>{
                                "Stub 1 characteristic impedance =  50 ",
                                "Stub 2 is short circuited",
                                "Stub 2 characteristic impedance =  50 ",
                                "For 1st. solution",
                                "Stub 1, Normalized reactance = -.6339741      Normalized length =  .1600734 ",
                                "Stub 2, Normalized susceptance =  .7320506      Normalized length =  .3505722 ",
                                "For 2nd. solution",
                                "Stub 1, Normalized reactance = -2.366024      Normalized length =  .0636427 ",
                                "Stub 2, Normalized susceptance = -2.732048      Normalized length =  5.584429E-02 ",
                            } +
                            scan));
  // The text up to "lenght = " takes 67 columns and the number with its two spaces takes 14,
  // together 81, one too many for the row. The number therefore moves as a whole to the next row,
  // and the expected row before it keeps its trailing space.
  EXPECT_TRUE(has_rows(r, std::vector<std::string>{
                              "\fNormalized ZL= .5 +j .5 ",
                              "Normalized YL= 1 +j-1 ",
                              "For 1st. solution",
                              "Stub 1, Normalized reactance = -.6339741     Normalized length =  .1600734 ",
                              "Stub 1 is open circuited",
                              "Stub 2, Normalized susceptance =  .7320506     Normalized length =  .3505722 ",
                              "Stub 2 is short circuited",
                              "For 2nd. solution",
                              "Stub 1, Normalized reactance = -2.366024     Normalized length =  .0636427 ",
                              "Stub 1 is open circuited",
                              // The length no longer fits the 80-column row.
                              "Stub 2, Normalized susceptance = -2.732048     Normalized lenght = ",
                              " 5.584429E-02 ",
                              "Stub 2 is short circuited",
                          }));
  // The scan is looked for separately because its questions and answers stand between the
  // solutions and these rows.
  EXPECT_TRUE(has_rows(r, scan));
}

// Option a with series open stubs of 100 kilohms: at Fn = 1.5 the network's
// input is reactive to single precision, the reflection's magnitude is 1 and
// the VSWR divides by zero. Each point is evaluated as its line is written,
// so the line of Fn = 1 stays in the file.
TEST(Vuzuvava, ScanStopsAtAFullReflection) {
  // The script ends with the number of steps above the match: the run stops inside the scan,
  // before the hard copy question. With no steps below and two of .5 above, the points would be 1,
  // 1.5 and 2, and the second one is fatal.
  const auto r = session::run_volume2("M", {"ZL", "25,25", "50", ".125", "a", "oc", "1E5", "oc", "1E5", "y", ".5",
                                            "0", "2"});
  // The last screen line before the message is the point that succeeded. Its values agree:
  // .01351/2.01351 = .00671, which is -43.47 dB.
  session::expect_fatal_end(r, "Fn= 1    VSWR= 1.01351    Return Loss = -43.4662  dB.", "Division by zero",
                            "VUZUVAVA");
  // The 100-kilohm stubs come out close to a quarter wavelength, because a normalized reactance of
  // 1.366 on 50 ohms is just .000683 of the stub's own impedance. At Fn = 1.5 such a stub is about
  // .375 wavelengths long and its reactance is about 2000 times the line impedance, which swamps
  // the load's resistance. The typed 1E5 is written as 100000.
  EXPECT_EQ(r.file("MDATA"),
            session::report(kHeadingAnd25j25 + std::vector<std::string>{
                "Stub 1 characteristic impedance =  100000 ",
                "Stub 2 is open circuited",
                "Stub 2 characteristic impedance =  100000 ",
                "For 1st. solution",
                "Stub 1, Normalized reactance =  1.366027      Normalized length =  .2501085 ",
                "Stub 2, Normalized reactance =  2.732053      Normalized length =  .2502172 ",
                "For 2nd. solution",
                "Stub 1, Normalized reactance = -.3660249      Normalized length =  .2499711 ",
                "Stub 2, Normalized reactance = -.732051      Normalized length =  .2499419 ",
                "For 1st. solution",
                "Fn= 1    VSWR= 1.01351    Return Loss = -43.4662  dB.",
            }));
}

// A load of 0 + j0 divides by zero when it is completed, after the spacing
// is asked; the file keeps its heading.
TEST(Vuzuvava, ZeroLoadStopsTheProgram) {
  // No option or stub answers follow, since the program stops before it asks for them. Both parts
  // must be 0 for this: the admittance is the conjugate load over RL^2 + XL^2.
  const auto r = session::run_volume2("M", {"ZL", "0,0", "50", ".125"});
  // The echoed spacing answer is the last line before the message, which places the division after
  // that question and before the option list.
  session::expect_fatal_end(r, "Stub spacing in terms of wavelength.? .125", "Division by zero", "VUZUVAVA");
  // The heading is already written when the load is completed, and the load line, which needs the
  // admittance, is not; the file therefore ends after the first two lines.
  EXPECT_EQ(r.file("MDATA"), session::report({"DOUBLE STUB MATCHING NETWORK", " "}));
}

}  // namespace
