// VARIDIZI's printed record, line for line, for four devices: an absolutely
// stable one with the conjugate design, one whose gp choice is refused and
// whose Gamma-m of 0,0 ends the run after the Gamma-in conjugate circles, one
// with K > 1 that is not absolutely stable (rising gains), and one with K < 1.
// The expected lines are single-precision hand calculations of the design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect.h"
#include "runner.h"

namespace {

using session::operator+;

// Builds the front of a VARIDIZI key script. The program reads its answers strictly in order, so
// the device list must hold eight strings: S11, S12, S21 and S22 as magnitude,angle pairs in
// degrees, then Fm, Gamma-m as another pair, GI and RN. The callers append the answers to the
// design questions to the same list. One string too few or too many shifts the later answers onto
// the wrong prompts, and the size is not checked here.
std::vector<std::string> opening(const std::vector<std::string>& device) {
  // "p" is the menu answer that runs VARIDIZI; the two empty strings are bare ENTER answers given
  // before the first device value. The type must be named on the left, since a braced list alone
  // cannot be an operand of +.
  return session::Lines{"p", "", ""} + device;
}

// Tells whether part occurs in text as one unbroken run. The screen checks pass several rows
// joined by their line ends, so a match also proves that the rows follow one another with nothing
// between them. It does not tell where the run stands or how often it occurs, and an empty part
// matches whatever the text. A failing EXPECT_TRUE reports just false, so the text itself has to
// be looked at separately.
bool has(const std::string& text, const std::string& part) {
  // A match at the very start has position 0, so the result is compared with npos and not used as
  // a truth value. The comparison is case-sensitive, which matters for the rows where the screen
  // and the printer differ in one capital.
  return text.find(part) != std::string::npos;
}

// Lines as the screen shows them.
std::string screen_rows(const std::vector<std::string>& rows) {
  // An empty list of rows gives an empty string, without a line end.
  std::string s;
  // The line end is added after the last row too, so a text joined behind the result starts on a
  // new row. With "\n\nDo you want ..." behind it, the two line ends stand for two empty rows. The
  // screen text has bare "\n", so these strings cannot be compared with the printer's text, where
  // a line ends in "\r\n".
  for (const std::string& r : rows) s += r + "\n";
  return s;
}

// Fm = 2.5, Gamma-m = .5 /130, GI = 0 and RN = .4, shared by two of the
// devices, give the same noise circles and the same first heading of the
// best-VSWR table, whatever the scattering parameters.
const std::vector<std::string> kNoiseCirclesAndFirstHeading = {
      "CONSTANT NOISE FIGURE CIRCLES IN Gamma-s PLANE",
      "For F=Fm+ 0 dB    Xf=-.3213931    Yf= .3830228    Rf= 0     m= 0 ",
      "For F=Fm+ .5 dB    Xf=-.2880511    Yf= .3432873    Rf= .2837201     m= 1 ",
      "For F=Fm+ 1 dB    Xf=-.2579954    Yf= .3074681    Rf= .3970794     m= 2 ",
      "For F=Fm+ 1.5 dB    Xf=-.2309907    Yf= .275285    Rf= .4803565     m= 3 ",
      "For F=Fm+ 2 dB    Xf=-.2066795    Yf= .2463119    Rf= .5473058     m= 4 ",
      "For F=Fm+ 2.5 dB    Xf=-.1849059    Yf= .2203631    Rf= .6029861     m= 5 ",
      " ",
      "  TABLE OF BEST VSWR1 VALUES AND CORRESPONDING VSWR2 VALUES",
      "************************************************************",
      " ",
      "   F=Fm+ 0 dB =  2.5   (Or less if VSWR1=1)      m= 0 ",
      " ",
};

// The lines of several parts, one after the other.
std::vector<std::string> joined_lines(std::initializer_list<std::vector<std::string>> parts) {
  // Starts from nothing, so the first part keeps its place at the top and an empty list of parts
  // gives an empty record.
  session::Lines all;
  // The parts are joined in the order given and no separator is put between them. A blank row at a
  // seam must therefore be in one of the parts: the part before the noise circles ends in an empty
  // line for that reason, and the shared block ends in " ", so that the next part can begin
  // directly with its first Gp row. The elements of an initializer list are const, hence the loop
  // by const reference and the copy.
  for (const auto& part : parts) all = all + part;
  return all;
}

// The screen text that comes directly before the result rows of the conjugate design, shared by
// the two devices that get one. It begins with the form feed that clears the screen. The blanks
// behind "MATCHING IS" fill the row to 80 columns and are part of the comparison, so an editor
// must not trim them. The heading differs from the printer's "DESIGN WITH CONJUGATE IMPEDANCE
// MATCHING", which is why it stands here and not among the design lines used for both.
const std::string kConjugateScreen =
    "\fA SINGLE STAGE DESIGN WITH CONJUGATE IMPEDANCE MATCHING IS                      \n"
    "BEING CARRIED OUT. PLEASE WAIT.\n\n\n"
    "SINGLE STAGE DESIGN WITH CONJUGATE IMPEDANCE MATCHING.\n";

// Textbook device S11 = 0.72 /-116, S12 = 0.03 /57, S21 = 2.60 /76,
// S22 = 0.73 /-54: K = 1.195, absolutely stable, gpmax = 6.94, conjugate
// match at Gamma-s = 0.872 /123.4 and Gamma-L = 0.876 /61.0.
TEST(VaridiziRecord, AbsolutelyStableDeviceWithConjugateDesign) {
  // After the eight device values: "n" keeps the proposed gp of 6, "1" is the decrement, the next
  // two "n" decline the low-noise and the two-stage design, the empty string passes the final
  // pause and "x" leaves the menu. The proposal is the integer part of gpmax = (K - sqrt(K^2 -
  // 1))/|S12*S21| = (1.194761 - .653799) * 12.82051 = 6.9354. With the decrement 1 the five
  // circles get gp = 6, 5, 4, 3 and 2.
  std::vector<std::string> keys = opening({"0.72,-116", "0.03,57", "2.6,76", "0.73,-54", "2.5",
                                           "0.5,130", "0", "0.4", "n", "1", "n", "n", "", "x"});
  // The nine result lines of the conjugate design, printed and on the screen.
  const std::vector<std::string> design = {
      "Gpmax= 46.88333         Noise figure F= 4.080431 ",
      "Input VSWR=1      Output VSWR=1",
      "Normalized source admittance YS= .30004 +j-1.819294 ",
      "Normalized load admittance YL= 8.870073E-02 +j-.5859055 ",
      "Gamma-s=-.4799773 +j .7277271      Gamma-L = .424484 +j .7666138 ",
      "Input stub position in wavelengths L1= .1193461 ",
      "Input stub length in wavelengths D1= .1685106 ",
      "Output stub position in wavelengths L2= .2052445 ",
      "Output stub length in wavelengths D2= .1699945 ",
  };
  // One run supplies the exit status, the printer text and the screen text, so the checks below
  // describe the same session. The keys were built beforehand because the whole script has to be
  // handed over before the program starts.
  const auto r = session::run("linekit3", session::keys(keys));
  // Status 0 means that the script reached the "x" at the menu and ended there; a session ended by
  // a break gives 1 in the terminal tests. EXPECT and not ASSERT is used, so that the printer and
  // screen are still compared when the status is wrong, which usually shows where the script and
  // the prompts parted.
  EXPECT_EQ(r.exit_status, 0);
  // The whole printer text is compared, so an extra, lost or moved line fails. Gp is gp*|S21|^2: 6
  // * 2.6^2 = 40.56. At m= 0 the noise circle has radius 0, so the five rows share one Gamma-s.
  // The headings climb by the factor 1.122 (2.5, 2.805, 3.14721), while the rows from 1 dB up use
  // 2.5 * 1.259 = 3.1475 and the like. A VSWR1 of 1.000977 is a match but for rounding: 1 - M =
  // 2^-22 gives s = 2^-11 and (1 + s)/(1 - s) = 1.000977. Such last digits must stay as they are.
  EXPECT_EQ(r.printer, session::printed(joined_lines({{
      "MICROWAVE AMPLIFIER DESIGN DATA",
      "",
      "S11= .72 <-116          S12= .03 < 57 ",
      "S21= 2.6 < 76          S22= .73 <-54 ",
      "Minimum noise figure Fm= 2.5 ",
      "Gamma-m= .5 < 130       GI= 0       RN= .4 ",
      "K= 1.194761      Figure of merit gain |S21/S12| = 86.66666 ",
      "Normalized figure of merit gain = 1/|S12*S21| = 12.82051 ",
      "K>1,Transistor is absolutely stable. Gpmax= 46.88333       gpmax= 6.935404 ",
      " ",
      " ",
      "LOAD STABILITY CIRCLE",
      "Xc= .6318076     Yc= 1.141038      R= .2642122 ",
      "Origin outside load stability circle. Origin is stable point.",
      " ",
      "SOURCE STABILITY CIRCLE",
      "Xc=-.7265124     Yc= 1.101516      R= .2778596 ",
      "Origin outside source stability circle. Origin is stable point.",
      "",
      "CONSTANT GAIN CIRCLES IN Gamma-L PLANE",
      "FOR n= 1     Gp= 40.56          gp= 6 ",
      "XC= .4038256        YC= .7293047        R= .1145224 ",
      "FOR n= 2     Gp= 33.8          gp= 5 ",
      "XC= .3766438        YC= .6802148        R= .1895089 ",
      "FOR n= 3     Gp= 27.04          gp= 4 ",
      "XC= .3421031        YC= .6178347        R= .2719734 ",
      "FOR n= 4     Gp= 20.28          gp= 3 ",
      "XC= .2967471        YC= .5359221        R= .3733426 ",
      "FOR n= 5     Gp= 13.52          gp= 2 ",
      "XC= .2345529        YC= .4236001        R= .5075337 ",
      " ",
      "GAMMA-IN CONJUGATE CIRCLES FOR GAMMA-L ON gp(n)=CONSTANT CIRCLES",
      "For gp= 6     Xc=-.4736332      Yc= .7181083      R= 5.749089E-02 ",
      "For gp= 5     Xc=-.4670345      Yc= .7081034      R= 8.381594E-02 ",
      "For gp= 4     Xc=-.4606168      Yc= .6983734      R= .1044909 ",
      "For gp= 3     Xc=-.4543734      Yc= .6889073      R= .1223388 ",
      "For gp= 2     Xc=-.4482969      Yc= .6796942      R= .1383977 ",
      "",
  }, kNoiseCirclesAndFirstHeading, {
      "Gp= 40.56               VSWR1= 3.132186     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 1.16985      Gamma-L= .4459018 +j .6227919 ",
      "Gp= 33.8               VSWR1= 2.566812     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 1.850664      Gamma-L= .4937052 +j .531184 ",
      "Gp= 27.04               VSWR1= 2.215406     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 2.812489      Gamma-L= .5628042 +j .4588988 ",
      "Gp= 20.28               VSWR1= 1.963857     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 4.376155      Gamma-L= .6478957 +j .409119 ",
      "Gp= 13.52               VSWR1= 1.770909     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 7.468638      Gamma-L= .740616 +j .3849943 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ .5 dB =  2.805   (Or less if VSWR1=1)      m= 1 ",
      " ",
      "Gp= 40.56               VSWR1= 1.454191     Gamma-s=-.4139414 +j .5975484 ",
      "F= 2.805              VSWR2= 1.600062      Gamma-L= .441401 +j .6211222 ",
      "Gp= 33.8               VSWR1= 1.19166     Gamma-s=-.4130181 +j .5980035 ",
      "F= 2.805              VSWR2= 2.54068      Gamma-L= .4867432 +j .525969 ",
      "Gp= 27.04               VSWR1= 1.028597     Gamma-s=-.412065 +j .5984689 ",
      "F= 2.805              VSWR2= 3.863116      Gamma-L= .5550948 +j .448707 ",
      "Gp= 20.28               VSWR1= 1     Gamma-s=-.4013235 +j .5786689 ",
      "F= 2.733484              VSWR2= 5.756615      Gamma-L= .6418065 +j .3933798 ",
      "Gp= 13.52               VSWR1= 1     Gamma-s=-.3887793 +j .5547479 ",
      "F= 2.665716              VSWR2= 9.373362      Gamma-L= .7386225 +j .3644077 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 1 dB =  3.14721   (Or less if VSWR1=1)      m= 2 ",
      " ",
      "Gp= 40.56               VSWR1= 1.052348     Gamma-s=-.4426061 +j .6590232 ",
      "F= 3.1475              VSWR2= 1.879523      Gamma-L= .4381036 +j .6200325 ",
      "Gp= 33.8               VSWR1= 1     Gamma-s=-.4282623 +j .6337943 ",
      "F= 2.971923              VSWR2= 2.76818      Gamma-L= .4815484 +j .5223901 ",
      "Gp= 27.04               VSWR1= 1     Gamma-s=-.412531 +j .6056043 ",
      "F= 2.82918              VSWR2= 3.915679      Gamma-L= .549193 +j .4415299 ",
      "Gp= 20.28               VSWR1= 1     Gamma-s=-.3983748 +j .5801371 ",
      "F= 2.733775              VSWR2= 5.75661      Gamma-L= .6369231 +j .3820895 ",
      "Gp= 13.52               VSWR1= 1     Gamma-s=-.3852968 +j .5564672 ",
      "F= 2.666138              VSWR2= 9.373367      Gamma-L= .7366388 +j .349441 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 1.5 dB =  3.531169   (Or less if VSWR1=1)      m= 3 ",
      " ",
      "Gp= 40.56               VSWR1= 1     Gamma-s=-.4460069 +j .6676902 ",
      "F= 3.216207              VSWR2= 1.929872      Gamma-L= .4356092 +j .6192811 ",
      "Gp= 33.8               VSWR1= 1.000488     Gamma-s=-.4269041 +j .6345189 ",
      "F= 2.972126              VSWR2= 2.768184      Gamma-L= .4775676 +j .5198153 ",
      "Gp= 27.04               VSWR1= 1     Gamma-s=-.4107735 +j .6065366 ",
      "F= 2.829515              VSWR2= 3.915681      Gamma-L= .5445896 +j .4362614 ",
      "Gp= 20.28               VSWR1= 1.000977     Gamma-s=-.3962388 +j .5812635 ",
      "F= 2.734226              VSWR2= 5.756614      Gamma-L= .6329956 +j .3736838 ",
      "Gp= 13.52               VSWR1= 1     Gamma-s=-.3827884 +j .5577821 ",
      "F= 2.666694              VSWR2= 9.373384      Gamma-L= .7348469 +j .3381831 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 2 dB =  3.961972   (Or less if VSWR1=1)      m= 4 ",
      " ",
      "Gp= 40.56               VSWR1= 1.000691     Gamma-s=-.4453214 +j .6680719 ",
      "F= 3.216352              VSWR2= 1.929874      Gamma-L= .4336646 +j .6187378 ",
      "Gp= 33.8               VSWR1= 1     Gamma-s=-.425871 +j .6350918 ",
      "F= 2.972406              VSWR2= 2.768181      Gamma-L= .4744357 +j .5178871 ",
      "Gp= 27.04               VSWR1= 1     Gamma-s=-.4094422 +j .6072718 ",
      "F= 2.829902              VSWR2= 3.915679      Gamma-L= .5409204 +j .4322511 ",
      "Gp= 20.28               VSWR1= 1     Gamma-s=-.3946275 +j .5821495 ",
      "F= 2.734705              VSWR2= 5.75661      Gamma-L= .6297963 +j .3672138 ",
      "Gp= 13.52               VSWR1= 1.000846     Gamma-s=-.380904 +j .5588136 ",
      "F= 2.667255              VSWR2= 9.373371      Gamma-L= .7332764 +j .3294471 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 2.5 dB =  4.445333   (Or less if VSWR1=1)      m= 5 ",
      " ",
      "Gp= 40.56               VSWR1= 1     Gamma-s=-.4447864 +j .6683784 ",
      "F= 3.216533              VSWR2= 1.929873      Gamma-L= .4321226 +j .6183333 ",
      "Gp= 33.8               VSWR1= 1     Gamma-s=-.4250672 +j .6355509 ",
      "F= 2.972699              VSWR2= 2.768184      Gamma-L= .4719344 +j .5164059 ",
      "Gp= 27.04               VSWR1= 1     Gamma-s=-.4084095 +j .6078596 ",
      "F= 2.830282              VSWR2= 3.915677      Gamma-L= .5379614 +j .4291309 ",
      "Gp= 20.28               VSWR1= 1.000977     Gamma-s=-.3933817 +j .5828563 ",
      "F= 2.735158              VSWR2= 5.756612      Gamma-L= .6271744 +j .3621346 ",
      "Gp= 13.52               VSWR1= 1.000846     Gamma-s=-.379452 +j .5596346 ",
      "F= 2.667774              VSWR2= 9.373384      Gamma-L= .7319239 +j .3225448 ",
      "******************************************************************************",
      " ",
      " ",
      "DESIGN WITH CONJUGATE IMPEDANCE MATCHING",
      " ",
  }, design})));
  // The stability line is shown on the screen with the same text as on the printer, but the
  // proposed integer gp that follows it is absent from the printed record, so it can be checked
  // here alone. The value 6 is 6.935404 cut down, not rounded to 7: a circle for gp = 7 would lie
  // above gpmax, where this stable device has no gain circle.
  EXPECT_TRUE(has(r.screen, "K>1,Transistor is absolutely stable. Gpmax= 46.88333       gpmax= 6.935404 \n"
                            "Integer value of gp= 6 \n\n\n"));
  // Joins the waiting message, the nine result rows and the closing questions into one run, which
  // proves that the questions come directly after the results. Using the same design rows as the
  // printer check keeps the two outputs equal to the last digit. The answers appear behind their
  // prompts as the echo of the keys. The form feed at the end is the clearing of the screen that
  // the empty answer at the pause brings about.
  EXPECT_TRUE(has(r.screen, kConjugateScreen + screen_rows(design) +
                                "\n\nDo you want to design for minimum noise figure (y or n)? n\n"
                                "Do you want to do a two stage design (y or n)? n\n\n\n"
                                "PRESS <ENTER> TO CLEAR SCREEN AND RETURN TO VOLUME 3 MENU.\n\f"));
}

// gpmax = 7.603 proposes 7; a gp above gpmax is refused; Gamma-m entered as
// 0,0 shows the menu at once after the Gamma-in conjugate circles.
TEST(VaridiziRecord, RefusedGpAboveGpmaxAndGammaMZeroBackToMenu) {
  // The device is the first one with |S21| raised from 2.6 to 2.775, which lifts gpmax from 6.935
  // to 7.603. "y" asks for another gp, "8" is refused, "7.5" is taken, so a gp need not be an
  // integer, and ".5" gives the circles 7.5, 7, 6.5, 6 and 5.5. No answers to the low-noise and
  // two-stage questions follow, and no empty string for a pause: with Gamma-m = 0,0 the next
  // prompt is the menu's, which takes "x".
  const auto r = session::run(
      "linekit3", session::keys(opening({"0.72,-116", "0.03,57", "2.775,76", "0.73,-54", "2.5",
                                         "0,0", "0", "0.4", "y", "8", "7.5", ".5", "x"})));
  // A clean exit shows that the "x" was read by the menu. Had the program gone on to the design
  // questions, that same key would have been taken as the answer to one of them.
  EXPECT_EQ(r.exit_status, 0);
  // The equality also proves what is not printed: the record stops at the fifth Gamma-in conjugate
  // circle, without the empty line that the other three records have there, and without noise
  // circles, VSWR table or conjugate design. The gains belong to the chosen gp of 7.5 and not to
  // the proposed 7: 7.5 * 2.775^2 = 57.75469. The stability circles come before the gp question
  // and so depend on the device values alone.
  EXPECT_EQ(r.printer, session::printed({
      "MICROWAVE AMPLIFIER DESIGN DATA",
      "",
      "S11= .72 <-116          S12= .03 < 57 ",
      "S21= 2.775 < 76          S22= .73 <-54 ",
      "Minimum noise figure Fm= 2.5 ",
      "Gamma-m= 0 < 0       GI= 0       RN= .4 ",
      "K= 1.106448      Figure of merit gain |S21/S12| = 92.50001 ",
      "Normalized figure of merit gain = 1/|S12*S21| = 12.01201 ",
      "K>1,Transistor is absolutely stable. Gpmax= 58.54528       gpmax= 7.602666 ",
      " ",
      " ",
      "LOAD STABILITY CIRCLE",
      "Xc= .622665     Yc= 1.14462      R= .2799482 ",
      "Origin outside load stability circle. Origin is stable point.",
      " ",
      "SOURCE STABILITY CIRCLE",
      "Xc=-.7344143     Yc= 1.094759      R= .2942981 ",
      "Origin outside source stability circle. Origin is stable point.",
      "",
      "CONSTANT GAIN CIRCLES IN Gamma-L PLANE",
      "FOR n= 1     Gp= 57.75469          gp= 7.5 ",
      "XC= .4299088        YC= .7902841        R= 2.797659E-02 ",
      "FOR n= 2     Gp= 53.90438          gp= 7 ",
      "XC= .4206083        YC= .7731874        R= 7.258473E-02 ",
      "FOR n= 3     Gp= 50.05407          gp= 6.5 ",
      "XC= .4103649        YC= .7543573        R= .1052897 ",
      "FOR n= 4     Gp= 46.20375          gp= 6 ",
      "XC= .3990274        YC= .733516        R= .1363676 ",
      "FOR n= 5     Gp= 42.35344          gp= 5.5 ",
      "XC= .3864107        YC= .7103232        R= .1681582 ",
      " ",
      "GAMMA-IN CONJUGATE CIRCLES FOR GAMMA-L ON gp(n)=CONSTANT CIRCLES",
      "For gp= 7.5     Xc=-.5004532      Yc= .7460037      R= 1.812386E-02 ",
      "For gp= 7     Xc=-.4963101      Yc= .7398278      R= 4.448627E-02 ",
      "For gp= 6.5     Xc=-.4922352      Yc= .7337534      R= 6.091291E-02 ",
      "For gp= 6     Xc=-.4882264      Yc= .7277778      R= .0742828 ",
      "For gp= 5.5     Xc=-.4842826      Yc= .721899      R= 8.600786E-02 ",

  }));
  // The refusal is followed by the same prompt again, without a new yes or no question, and 7.5
  // passes since it is below 7.602666. The decrement .5 is accepted at once because the smallest
  // gp stays well above zero. The last row holds the form feed and the start of the menu's frame
  // directly behind the decrement, which proves that no question and no pause came between. The
  // blanks that fill the first two rows of the question are part of the text.
  EXPECT_TRUE(has(r.screen,
                  "Integer value of gp= 7 \n\n\n"
                  "Integer value of gp will be largest gain circle considered                      \n"
                  "unless you make another choice. Do you want to make another choice              \n"
                  "(y or n)? y\n"
                  "For a stable device gp must be less than gpmax. Enter your choice for gp.  8\n"
                  ">>>>DEVICE IS STABLE. gp MUST BE SMALLER THAN gp,max.<<<<\n"
                  "For a stable device gp must be less than gpmax. Enter your choice for gp.  7.5\n"
                  "gp(n)=gp-(n-1)*Decrement. Specify desired decrement.  .5\n"
                  "\f     *****"));
}

// K = 1.009 with |Delta| > 1: gpmin = 7.634 proposes 8; a gp below gpmin is
// refused; the plus form raises the gains by 2. The conjugate design still
// runs and its gain line still reads Gpmax. "Y" to the low-noise question
// counts as no.
TEST(VaridiziRecord, NotAbsolutelyStableDeviceRisingGains) {
  // The nine result lines of the conjugate design, printed and on the screen.
  const std::vector<std::string> design = {
      "Gpmax= 17.1758         Noise figure F= 3.073384 ",
      "Input VSWR=1      Output VSWR=1",
      "Normalized source admittance YS= .450713 +j-1.086252 ",
      "Normalized load admittance YL= .3258758 +j-.7853938 ",
      "Gamma-s=-.1166338 +j .6614389      Gamma-L = .1166257 +j .6614428 ",
      "Input stub position in wavelengths L1= .1775079 ",
      "Input stub length in wavelengths D1= .1172057 ",
      "Output stub position in wavelengths L2= .2052854 ",
      "Output stub length in wavelengths D2= .1172062 ",
  };
  // Numbers are typed here without a leading zero. "y" asks for another gp, "7" is refused because
  // it is below gpmin = (K + sqrt(K^2 - 1))/|S12*S21| = (1.009188 + .13587) * 6.666667 = 7.6337,
  // "9" is taken and "2" is the step. "Y" answers the low-noise question and the "n" after it the
  // two-stage question. If a capital Y were accepted as yes, that "n" would go to a prompt of the
  // low-noise design and the rest of the script would be out of step.
  const auto r = session::run(
      "linekit3", session::keys(opening({".95,-100", ".1,20", "1.5,-20", ".95,-80", "2.5",
                                         ".5,130", "0", ".4", "y", "7", "9", "2", "Y", "n", "",
                                         "x"})));
  // Reaching the menu's "x" with status 0 also depends on the capital "Y" being followed by the
  // two-stage question, as the remaining three answers are counted for that path.
  EXPECT_EQ(r.exit_status, 0);
  // The gains rise from 9 * 1.5^2 = 20.25 to 17 * 2.25 = 38.25. The typed angle -100 is printed as
  // -99.99999, a single-precision result to be kept. A row of exactly 80 characters is followed by
  // an empty line, because the printer line is full before its line end comes. The rows marked
  // unstable have a Gamma-s less than 0.1 from the source stability circle or beyond it. Beyond
  // it, as for Gp= 33.75 at m= 5, with distance .744 from the center against the radius .731,
  // VSWR2 turns negative.
  EXPECT_EQ(r.printer, session::printed(joined_lines({{
      "MICROWAVE AMPLIFIER DESIGN DATA",
      "",
      "S11= .95 <-99.99999          S12= .1 < 20 ",
      "S21= 1.5 <-20          S22= .95 <-80 ",
      "Minimum noise figure Fm= 2.5 ",
      "Gamma-m= .5 < 130       GI= 0       RN= .4 ",
      "K= 1.009188      Figure of merit gain |S21/S12| = 15 ",
      "Normalized figure of merit gain = 1/|S12*S21| = 6.666667 ",
      "K>1,Transistor is not absolutely stable. Gpmin= 17.1758       gpmin= 7.63369 ",
      " ",
      " ",
      "LOAD STABILITY CIRCLE",
      "Xc= 4.219303E-02     Yc= .2392979      R= .7307937 ",
      "The load stability circle lies inside the Smith Chart.",
      "Origin inside load stablitiy circle. Origin is stable point.",
      " ",
      "SOURCE STABILITY CIRCLE",
      "Xc=-4.219607E-02     Yc= .239297      R= .7307937 ",
      "Source stability circle lies inside Smith Chart.",
      "Origin inside source stablitiy circle. Origin is stable point.",
      "",
      "CONSTANT GAIN CIRCLES IN Gamma-L PLANE",
      "FOR n= 1     Gp= 20.25          gp= 9 ",
      "XC= 9.198969E-02        YC= .5217199        R= .3688862 ",
      "FOR n= 2     Gp= 24.75          gp= 11 ",
      "XC= 7.573762E-02        YC= .4295462        R= .4978805 ",
      "FOR n= 3     Gp= 29.25          gp= 13 ",
      "XC= 6.748359E-02        YC= .3827334        R= .5580129 ",
      "FOR n= 4     Gp= 33.75          gp= 15 ",
      "XC= 6.248941E-02        YC= .354409        R= .5932872 ",
      "FOR n= 5     Gp= 38.25          gp= 17 ",
      "XC= .0591424        YC= .3354264        R= .6165491 ",
      " ",
      "GAMMA-IN CONJUGATE CIRCLES FOR GAMMA-L ON gp(n)=CONSTANT CIRCLES",
      "For gp= 9     Xc=-.0824858      Yc= .467783      R= .4465141 ",
      "For gp= 11     Xc=-5.773995E-02      Yc= .3274475      R= .6262445 ",
      "For gp= 13     Xc=-4.441504E-02      Yc= .251881      R= .7161179 ",
      "For gp= 15     Xc=-3.608732E-02      Yc= .2046533      R= .7708465 ",
      "For gp= 17     Xc=-3.038922E-02      Yc= .1723392      R= .8077969 ",
      "",
  }, kNoiseCirclesAndFirstHeading, {
      "Gp= 20.25               VSWR1= 1.729847     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 1.13711      Gamma-L= 4.944887E-02 +j .8881449 ",
      "Gp= 24.75               VSWR1= 3.716742     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 2.08704      Gamma-L= 7.325386E-03 +j .9227042 ",
      "Gp= 29.25               VSWR1= 6.100554     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 3.001331      Gamma-L=-.0202979 +j .9337984 ",
      "Gp= 33.75               VSWR1= 8.675813     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 3.771508      Gamma-L=-3.763229E-02 +j .939187 ",
      "Gp= 38.25               VSWR1= 11.34107     Gamma-s=-.3213931 +j .3830228 ",
      "F= 2.5              VSWR2= 4.401454      Gamma-L=-4.924018E-02 +j .9423744 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ .5 dB =  2.805   (Or less if VSWR1=1)      m= 1 ",
      " ",
      "Gp= 20.25               VSWR1= 1     Gamma-s=-.4644172 +j .2364753 ",
      "F= 2.65169              VSWR2= 1.909337      Gamma-L= 6.956746E-02 +j .889924 ",
      "Gp= 24.75               VSWR1= 1.610981     Gamma-s=-.5711025 +j .3627543 ",
      "F= 2.805              VSWR2= 1.641978      Gamma-L= 2.807412E-02 +j .92514 ",
      "Gp= 29.25               VSWR1= 2.633     Gamma-s=-.5536911 +j .4429488 ",
      "F= 2.805              VSWR2= 1.234107      Gamma-L=-3.213405E-03 +j .9362497 ",
      "Gp= 33.75               VSWR1= 3.779841     Gamma-s=-.5366287 +j .480058 ",
      "F= 2.805              VSWR2= 1.329375      Gamma-L=-2.364871E-02 +j .9414097 ",
      "Gp= 38.25               VSWR1= 4.987571     Gamma-s=-.5244699 +j .5001414 ",
      "F= 2.805              VSWR2= 1.541      Gamma-L=-3.752441E-02 +j .9443502 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 1 dB =  3.14721   (Or less if VSWR1=1)      m= 2 ",
      " ",
      "Gp= 20.25               VSWR1= 1     Gamma-s=-.4121673 +j .1666436 ",
      "F= 2.680822              VSWR2= 1.909349      Gamma-L= 8.656564E-02 +j .8905661 ",
      "",
      "Gp= 24.75               VSWR1= 1.122339     Gamma-s=-.6531132 +j .2680475 ",
      "F= 3.147501              VSWR2= 3.265801      Gamma-L= 4.891604E-02 +j .9267037 ",
      "",
      "Gp= 29.25               VSWR1= 1.778561     Gamma-s=-.6422732 +j .4074814 ",
      "F= 3.1475              VSWR2= 2.264562      Gamma-L= 1.513051E-02 +j .9382851 ",
      "Gp= 33.75               VSWR1= 2.556097     Gamma-s=-.6182826 +j .4743969 ",
      "F= 3.1475              VSWR2= 1.71019      Gamma-L=-8.291965E-03 +j .9434588 ",
      "Gp= 38.25               VSWR1= 3.398071     Gamma-s=-.5994341 +j .510179 ",
      "F= 3.1475              VSWR2= 1.43604      Gamma-L=-2.453704E-02 +j .9462703 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 1.5 dB =  3.531169   (Or less if VSWR1=1)      m= 3 ",
      " ",
      "Gp= 20.25               VSWR1= 1     Gamma-s=-.3552256 +j .1142467 ",
      "F= 2.724648              VSWR2= 1.909346      Gamma-L= .1002335 +j .890514 ",
      "Gp= 24.75               VSWR1= 1     Gamma-s=-.6573947 +j .1469029 ",
      "F= 3.313525              VSWR2= 4.351102      Gamma-L= 6.876811E-02 +j .9273779 ",
      "",
      "Gp= 29.25               VSWR1= 1.31399     Gamma-s=-.7076119 +j .3350722 ",
      "F= 3.53125              VSWR2= 4.998146      Gamma-L= 3.433478E-02 +j .9397607 ",
      "        Gamma-s is an unstable value.",
      "Gp= 33.75               VSWR1= 1.86302     Gamma-s=-.6826065 +j .4389476 ",
      "F= 3.53125              VSWR2= 3.518184      Gamma-L= 8.349016E-03 +j .9452208 ",
      "        Gamma-s is an unstable value.",
      "Gp= 38.25               VSWR1= 2.481637     Gamma-s=-.6583568 +j .4946032 ",
      "F= 3.53125              VSWR2= 2.677335      Gamma-L=-1.026124E-02 +j .9480567 ",
      "        Gamma-s is an unstable value.",
      "******************************************************************************",
      " ",
      "   F=Fm+ 2 dB =  3.961972   (Or less if VSWR1=1)      m= 4 ",
      " ",
      "Gp= 20.25               VSWR1= 1     Gamma-s=-.3008815 +j 7.832417E-02 ",
      "F= 2.772041              VSWR2= 1.909343      Gamma-L= .1109605 +j .8901179 ",
      "Gp= 24.75               VSWR1= 1.000977     Gamma-s=-.6076789 +j 2.786559E-02 ",
      "F= 3.370436              VSWR2= 4.351111      Gamma-L= 8.661579E-02 +j .9273078 ",
      "",
      "Gp= 29.25               VSWR1= 1.034968     Gamma-s=-.7536632 +j .2275389 ",
      "F= 3.9625              VSWR2= 18.50157      Gamma-L= 5.383649E-02 +j .9405794 ",
      "        Gamma-s is an unstable value.",
      "Gp= 33.75               VSWR1= 1.422548     Gamma-s=-.7383617 +j .3761488 ",
      "F= 3.962499              VSWR2= 11.59655      Gamma-L= 2.613971E-02 +j .9465815 ",
      "",
      "        Gamma-s is an unstable value.",
      "Gp= 38.25               VSWR1= 1.881202     Gamma-s=-.7113563 +j .4580783 ",
      "F= 3.962499              VSWR2= 7.214181      Gamma-L= 5.335341E-03 +j .949623 ",
      "        Gamma-s is an unstable value.",
      "******************************************************************************",
      " ",
      "   F=Fm+ 2.5 dB =  4.445333   (Or less if VSWR1=1)      m= 5 ",
      " ",
      "Gp= 20.25               VSWR1= 1     Gamma-s=-.2532674 +j 5.521965E-02 ",
      "F= 2.816648              VSWR2= 1.909346      Gamma-L= .1192671 +j .8895962 ",
      "Gp= 24.75               VSWR1= 1     Gamma-s=-.5367664 +j-7.593304E-02 ",
      "F= 3.459135              VSWR2= 4.351113      Gamma-L= .1016494 +j .9267519 ",
      "Gp= 29.25               VSWR1= 1     Gamma-s=-.743165 +j 9.512226E-02 ",
      "F= 4.066478              VSWR2= 27.96804      Gamma-L= 7.266635E-02 +j .9407222 ",
      "",
      "        Gamma-s is an unstable value.",
      "Gp= 33.75               VSWR1= 1.134394     Gamma-s=-.7845601 +j .2836644 ",
      "F= 4.445              VSWR2=-22.81242      Gamma-L= 4.462194E-02 +j .947427 ",
      "        Gamma-s is an unstable value.",
      "Gp= 38.25               VSWR1= 1.471012     Gamma-s=-.7607219 +j .3993272 ",
      "F= 4.445              VSWR2=-41.75959      Gamma-L= 2.207517E-02 +j .9508601 ",
      "        Gamma-s is an unstable value.",
      "******************************************************************************",
      " ",
      " ",
      "DESIGN WITH CONJUGATE IMPEDANCE MATCHING",
      " ",
  }, design})));
  // Here gpmin is a lower bound, so the proposal is 7.63369 raised to the next integer, 8, and the
  // texts speak of the smallest circle and of a gp greater than gpmin. The step is still called
  // Decrement, although the formula shown adds it: 9 + 4 * 2 = 17 for n= 5. The second row has
  // "Smith chart" where the printed record has "Smith Chart", so the two texts cannot share one
  // constant.
  EXPECT_TRUE(has(r.screen,
                  "The load stability circle lies inside the Smith Chart.\n"
                  "Source stability circle lies inside Smith chart.\n"
                  "Integer value of gp= 8 \n\n\n"
                  "Integer value of gp will be smallest gain circle considered                     \n"
                  "unless you make another choice. Do you want to make another choice              \n"
                  "(y or n)? y\n"
                  "For this device gp must be greater than gpmin. Enter your choice for gp.  7\n"
                  ">>>>DEVICE IS NOT STABLE. gp MUST BE GREATER THAN gp,min.<<<<\n"
                  "For this device gp must be greater than gpmin. Enter your choice for gp.  9\n"
                  "gp(n)=gp+(n-1)*Decrement. Specify desired decrement.  2\n"));
  // The two-stage question directly behind the echoed "Y" proves that no low-noise design was
  // begun. The conjugate rows before it show that a device with K > 1 gets this design even when
  // it is not absolutely stable. The run ends with the empty rows after the last answer; the pause
  // and the return to the menu are compared in the first and the last test.
  EXPECT_TRUE(has(r.screen, kConjugateScreen + screen_rows(design) +
                                "\n\nDo you want to design for minimum noise figure (y or n)? Y\n"
                                "Do you want to do a two stage design (y or n)? n\n\n\n"));
}

// K = 0.586 and 1/|S21*S12| = 12.3 proposes 12; any gp is accepted, and the
// decrement test takes five decrements: 8 with 1.75 is refused, 1.5 taken.
// No conjugate design; a two-stage design without a first stage is refused.
TEST(VaridiziRecord, UnstableDeviceRefusedDecrementNoConjugateDesign) {
  // "y" and "8" replace the proposed 12. The decrement must leave gp - 5 * decrement positive: 8 -
  // 5 * 1.75 = -.75 is refused and 8 - 5 * 1.5 = .5 passes, giving the circles 8, 6.5, 5, 3.5 and
  // 2. Then "n" declines the low-noise design and "y" asks for the two-stage design, which is
  // turned down since no first stage exists. That refusal takes no answer of its own, so just the
  // empty string for the pause and the menu's "x" follow.
  const auto r = session::run(
      "linekit3", session::keys(opening({".9,-60", ".04,50", "2.0325,80", ".8,-70", "2.5",
                                         ".4,100", "0", ".4", "y", "8", "1.75", "1.5", "n", "y",
                                         "", "x"})));
  // Both refusals in this session, that of the decrement and that of the two-stage design, are
  // handled by messages inside the program and leave the exit status at 0.
  EXPECT_EQ(r.exit_status, 0);
  // Gamma-m = .4 /100 gives noise circles of its own, so the shared block cannot be used and the
  // lines are written out in full. In the m= 0 table a Gp row that would need 81 characters breaks
  // before its last number, which goes to a line of its own. For Gp= 14.4587, one digit shorter,
  // the row has exactly 80, stays whole and is followed by an empty line. The record ends after
  // the table with a single " " line: with K < 1 there is no conjugate match and no heading for
  // one.
  EXPECT_EQ(r.printer, session::printed({
      "MICROWAVE AMPLIFIER DESIGN DATA",
      "",
      "S11= .9 <-60          S12= .04 < 50 ",
      "S21= 2.0325 < 80          S22= .8 <-70 ",
      "Minimum noise figure Fm= 2.5 ",
      "Gamma-m= .4 < 99.99999       GI= 0       RN= .4 ",
      "K= .586344       Figure of merit gain |S21/S12| = 50.8125 ",
      "Normalized figure of merit gain = 1/|S12*S21| = 12.30012 ",
      "K<1, Unstable device",
      " ",
      " ",
      "LOAD STABILITY CIRCLE",
      "Xc=-.2120339     Yc= 1.643123      R= .8588585 ",
      "Origin outside load stability circle. Origin is stable point.",
      " ",
      "SOURCE STABILITY CIRCLE",
      "Xc= .3811774     Yc= 1.144247      R= .3071861 ",
      "Origin outside source stability circle. Origin is stable point.",
      "",
      "CONSTANT GAIN CIRCLES IN Gamma-L PLANE",
      "FOR n= 1     Gp= 33.04845          gp= 8 ",
      "XC=-.0913739        YC= .7080874        R= .4624129 ",
      "FOR n= 2     Gp= 26.85187          gp= 6.5 ",
      "XC=-.0807674        YC= .6258941        R= .5027745 ",
      "FOR n= 3     Gp= 20.65528          gp= 5 ",
      "XC=-6.811649E-02        YC= .5278578        R= .5632148 ",
      "FOR n= 4     Gp= 14.4587          gp= 3.5 ",
      "XC=-.052767        YC= .4089095        R= .6493248 ",
      "FOR n= 5     Gp= 8.262113          gp= 2 ",
      "XC=-3.375243E-02        YC= .2615591        R= .7686729 ",
      " ",
      "GAMMA-IN CONJUGATE CIRCLES FOR GAMMA-L ON gp(n)=CONSTANT CIRCLES",
      "For gp= 8     Xc= .3284767      Yc= .9860458      R= .215105 ",
      "For gp= 6.5     Xc= .3182047      Yc= .9552099      R= .2082596 ",
      "For gp= 5     Xc= .3085553      Yc= .926244      R= .2063351 ",
      "For gp= 3.5     Xc= .2994739      Yc= .8989831      R= .2086292 ",
      "For gp= 2     Xc= .2909119      Yc= .873281      R= .2143268 ",
      "",
      "CONSTANT NOISE FIGURE CIRCLES IN Gamma-s PLANE",
      "For F=Fm+ 0 dB    Xf=-6.945866E-02    Yf= .3939232    Rf= 0     m= 0 ",
      "For F=Fm+ .5 dB    Xf=-5.814173E-02    Yf= .3297412    Rf= .3756448     m= 1 ",
      "For F=Fm+ 1 dB    Xf=-4.914924E-02    Yf= .2787417    Rf= .5092069     m= 2 ",
      "For F=Fm+ 1.5 dB    Xf=-4.189002E-02    Yf= .2375723    Rf= .5988386     m= 3 ",
      "For F=Fm+ 2 dB    Xf=-3.592689E-02    Yf= .2037534    Rf= .6654368     m= 4 ",
      "For F=Fm+ 2.5 dB    Xf=-3.099099E-02    Yf= .1757602    Rf= .7171364     m= 5 ",
      " ",
      "  TABLE OF BEST VSWR1 VALUES AND CORRESPONDING VSWR2 VALUES",
      "************************************************************",
      " ",
      "   F=Fm+ 0 dB =  2.5   (Or less if VSWR1=1)      m= 0 ",
      " ",
      "Gp= 33.04845               VSWR1= 5.708646     Gamma-s=-6.945866E-02 +j",
      " .3939232 ",
      "F= 2.5              VSWR2= 2.202529      Gamma-L= .3595918 +j .810341 ",
      "Gp= 26.85187               VSWR1= 4.889392     Gamma-s=-6.945866E-02 +j",
      " .3939232 ",
      "F= 2.5              VSWR2= 2.799741      Gamma-L= .3863898 +j .8117605 ",
      "Gp= 20.65528               VSWR1= 4.198706     Gamma-s=-6.945866E-02 +j",
      " .3939232 ",
      "F= 2.5              VSWR2= 3.821369      Gamma-L= .4141962 +j .8186933 ",
      "Gp= 14.4587               VSWR1= 3.625125     Gamma-s=-6.945866E-02 +j .3939232 ",
      "",
      "F= 2.5              VSWR2= 5.794044      Gamma-L= .4407018 +j .8309421 ",
      "Gp= 8.262113               VSWR1= 3.153341     Gamma-s=-6.945866E-02 +j",
      " .3939232 ",
      "F= 2.5              VSWR2= 10.83209      Gamma-L= .4639773 +j .8473262 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ .5 dB =  2.805   (Or less if VSWR1=1)      m= 1 ",
      " ",
      "Gp= 33.04845               VSWR1= 2.228508     Gamma-s= .1325217 +j .6534022 ",
      "F= 2.805              VSWR2= 3.6117      Gamma-L= .3625368 +j .7963531 ",
      "Gp= 26.85187               VSWR1= 1.911947     Gamma-s= .1355289 +j .6516118 ",
      "F= 2.805              VSWR2= 4.667712      Gamma-L= .391451 +j .7984976 ",
      "Gp= 20.65528               VSWR1= 1.64411     Gamma-s= .1385842 +j .6497536 ",
      "F= 2.805              VSWR2= 6.432917      Gamma-L= .4213345 +j .8065129 ",
      "Gp= 14.4587               VSWR1= 1.421199     Gamma-s= .1416882 +j .6478245 ",
      "F= 2.805              VSWR2= 9.810413      Gamma-L= .449706 +j .8201804 ",
      "Gp= 8.262113               VSWR1= 1.237632     Gamma-s= .1448409 +j .645822 ",
      "F= 2.805              VSWR2= 18.4054      Gamma-L= .4745028 +j .8382171 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 1 dB =  3.14721   (Or less if VSWR1=1)      m= 2 ",
      " ",
      "Gp= 33.04845               VSWR1= 1.516936     Gamma-s= .1906739 +j .7279371 ",
      "F= 3.1475              VSWR2= 5.232722      Gamma-L= .3644645 +j .7857864 ",
      "Gp= 26.85187               VSWR1= 1.303618     Gamma-s= .1938548 +j .7262243 ",
      "F= 3.1475              VSWR2= 6.766978      Gamma-L= .3949862 +j .7885002 ",
      "Gp= 20.65528               VSWR1= 1.122663     Gamma-s= .1970808 +j .7244574 ",
      "F= 3.1475              VSWR2= 9.325047      Gamma-L= .4264368 +j .7973536 ",
      "Gp= 14.4587               VSWR1= 1     Gamma-s= .1972496 +j .7171141 ",
      "F= 3.115738              VSWR2= 13.75514      Gamma-L= .4562037 +j .8121111 ",
      "Gp= 8.262113               VSWR1= 1     Gamma-s= .1844995 +j .687237 ",
      "F= 2.977797              VSWR2= 22.30965      Gamma-L= .4821223 +j .8314111 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 1.5 dB =  3.531169   (Or less if VSWR1=1)      m= 3 ",
      " ",
      "Gp= 33.04845               VSWR1= 1.135365     Gamma-s= .2236964 +j .7742953 ",
      "F= 3.53125              VSWR2= 7.747478      Gamma-L= .3657825 +j .7776138 ",
      "        Gamma-s is an unstable value.",
      "Gp= 26.85187               VSWR1= 1     Gamma-s= .2248035 +j .7690694 ",
      "F= 3.495012              VSWR2= 9.645579      Gamma-L= .3975545 +j .780782 ",
      "        Gamma-s is an unstable value.",
      "Gp= 20.65528               VSWR1= 1     Gamma-s= .2149766 +j .7423495 ",
      "F= 3.287191              VSWR2= 10.7499      Gamma-L= .4302171 +j .7902972 ",
      "Gp= 14.4587               VSWR1= 1     Gamma-s= .2037897 +j .7135898 ",
      "F= 3.116837              VSWR2= 13.75513      Gamma-L= .4610553 +j .8059101 ",
      "Gp= 8.262113               VSWR1= 1     Gamma-s= .1915069 +j .6834005 ",
      "F= 2.979604              VSWR2= 22.30975      Gamma-L= .4878254 +j .8261959 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 2 dB =  3.961972   (Or less if VSWR1=1)      m= 4 ",
      " ",
      "Gp= 33.04845               VSWR1= 1     Gamma-s= .2376483 +j .7910577 ",
      "F= 3.742869              VSWR2= 9.671871      Gamma-L= .3667206 +j .7711371 ",
      "        Gamma-s is an unstable value.",
      "Gp= 26.85187               VSWR1= 1     Gamma-s= .2294247 +j .7668215 ",
      "F= 3.495884              VSWR2= 9.64556      Gamma-L= .399489 +j .7746751 ",
      "        Gamma-s is an unstable value.",
      "Gp= 20.65528               VSWR1= 1     Gamma-s= .2197527 +j .7399962 ",
      "F= 3.288727              VSWR2= 10.74992      Gamma-L= .4331129 +j .7847234 ",
      "Gp= 14.4587               VSWR1= 1     Gamma-s= .2088224 +j .7110777 ",
      "F= 3.118869              VSWR2= 13.75512      Gamma-L= .4647952 +j .8010219 ",
      "Gp= 8.262113               VSWR1= 1     Gamma-s= .1968902 +j .6806781 ",
      "F= 2.982038              VSWR2= 22.30977      Gamma-L= .4922301 +j .8220949 ",
      "******************************************************************************",
      " ",
      "   F=Fm+ 2.5 dB =  4.445333   (Or less if VSWR1=1)      m= 5 ",
      " ",
      "Gp= 33.04845               VSWR1= 1     Gamma-s= .2412479 +j .789421 ",
      "F= 3.74406              VSWR2= 9.671864      Gamma-L= .3674065 +j .7659354 ",
      "        Gamma-s is an unstable value.",
      "Gp= 26.85187               VSWR1= 1     Gamma-s= .2330581 +j .7651517 ",
      "F= 3.497558              VSWR2= 9.645583      Gamma-L= .4009794 +j .7697766 ",
      "        Gamma-s is an unstable value.",
      "Gp= 20.65528               VSWR1= 1     Gamma-s= .2235019 +j .7382544 ",
      "F= 3.290741              VSWR2= 10.74991      Gamma-L= .435376 +j .7802586 ",
      "Gp= 14.4587               VSWR1= 1     Gamma-s= .2127671 +j .7092252 ",
      "F= 3.121148              VSWR2= 13.75513      Gamma-L= .4677335 +j .7971131 ",
      "Gp= 8.262113               VSWR1= 1     Gamma-s= .2011033 +j .6786779 ",
      "F= 2.984545              VSWR2= 22.30968      Gamma-L= .4956962 +j .8188221 ",
      "******************************************************************************",
      " ",

  }));
  // The proposal is the integer part of 1/|S12*S21| = 12.30012, as there is no gpmax to start
  // from, yet the prompts keep the wording used for a stable device. After the refused 1.75 the
  // decrement alone is asked again and the gp of 8 stands. The low-noise question follows the
  // accepted decrement with just two empty rows between, so the run also proves that no conjugate
  // design appeared on the screen. The refused two-stage design leads straight to the usual pause
  // and the cleared screen.
  EXPECT_TRUE(has(r.screen,
                  "K<1, Unstable device\n"
                  "Integer value of gp= 12 \n\n\n"
                  "Integer value of gp will be largest gain circle considered                      \n"
                  "unless you make another choice. Do you want to make another choice              \n"
                  "(y or n)? y\n"
                  "For a stable device gp must be less than gpmax. Enter your choice for gp.  8\n"
                  "gp(n)=gp-(n-1)*Decrement. Specify desired decrement.  1.75\n"
                  "DECREMENT IS TOO LARGE, gp(5)<0. CHOOSE ANOTHER VALUE.\n"
                  "gp(n)=gp-(n-1)*Decrement. Specify desired decrement.  1.5\n"
                  "\n\nDo you want to design for minimum noise figure (y or n)? n\n"
                  "Do you want to do a two stage design (y or n)? y\n"
                  "A TWO STAGE DESIGN NEEDS A FIRST STAGE DESIGN.\n\n\n"
                  "PRESS <ENTER> TO CLEAR SCREEN AND RETURN TO VOLUME 3 MENU.\n\f"));
}

}  // namespace
