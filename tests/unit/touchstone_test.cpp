// The device-file reader and the answers it types: each format, unit, data
// order and parameter kind on a small file under touchstone/, and every kind
// of bad file. Converted values are those of an independent reader
// (touchstone/expected.py, its output in touchstone/expected.txt); the
// numbers typed as written and the refusals are read off the files.
#include "touchstone/answers.h"
#include "touchstone/touchstone.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace ts = lk::touchstone;
using Kind = ts::Answer::Kind;

// Builds the path from __FILE__, so fixtures are looked for beside this source file; a relative
// __FILE__ is still resolved against the working directory. A file that cannot be opened is
// recorded as a failure, but the function goes on and returns empty text, since a fatal ASSERT
// cannot be used in a function that returns a value.
std::string fixture_text(const std::string& name) {
  std::string dir = __FILE__;
  // Keeps everything up to the last slash. Without a slash, npos + 1 wraps to 0 and the whole name
  // is erased, which leaves a path relative to the working directory.
  dir.erase(dir.rfind('/') + 1);
  // Binary mode hands the reader the file's bytes unchanged, line ends included.
  std::ifstream in(dir + "touchstone/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads a fixture that is expected to be good. A refusal is recorded as a non-fatal failure with
// the reader's own message, and the caller gets a default Network, so a caller that indexes points
// has to check that there are any.
ts::Network fixture(const std::string& name) {
  auto r = ts::read(fixture_text(name), name);
  if (const auto* e = std::get_if<ts::Error>(&r)) {
    ADD_FAILURE() << name << ": " << ts::describe(*e);
    return {};
  }
  return std::get<ts::Network>(r);
}

TEST(DeviceFile, ReadsEachFormatUnitAndOrder) {
  struct Case {
    const char* file;
    const char* summary;
    // The frequency is held as decimal text in hertz whatever unit the file uses: 2 GHz and 2000
    // MHz both have to give "2000000000".
    const char* first_hz;
  };
  const Case cases[] = {
      {"amp.s2p", "2 ports, 2 to 6 GHz, 3 frequencies, reference 50 ohms, noise data at 2 frequencies",
       "2000000000"},
      {"amp_db.s2p", "2 ports, 2000 to 4000 MHz, 2 frequencies, reference 50 ohms, no noise data",
       "2000000000"},
      {"amp_ri.s2p", "2 ports, 4000000000 Hz, 1 frequency, reference 50 ohms, no noise data",
       "4000000000"},
      {"amp_v2.s2p", "2 ports, 2 to 4 GHz, 2 frequencies, reference 25 ohms, noise data at 1 frequency",
       "2000000000"},
      {"z_v1.s2p", "2 ports, 1 GHz, 1 frequency, reference 50 ohms, no noise data", "1000000000"},
      {"y_v2.s2p", "2 ports, 3 GHz, 1 frequency, reference 50 ohms, no noise data", "3000000000"},
      {"load.s1p", "1 port, 1 to 1.5 GHz, 2 frequencies, reference 50 ohms, no noise data",
       "1000000000"},
      {"load_v2.s1p", "1 port, 100 to 200 MHz, 2 frequencies, reference 75 ohms, no noise data",
       "100000000"},
  };
  for (const Case& c : cases) {
    const ts::Network net = fixture(c.file);
    // An empty network means that fixture() has already reported the failure; skipping the row
    // keeps points[0] from reading past the end.
    if (net.points.empty()) continue;
    EXPECT_EQ(ts::summary(net), c.summary) << c.file;
    EXPECT_EQ(net.points[0].hz, c.first_hz) << c.file;
  }
  // The label marks single frequencies, not the file: amp.s2p has noise data at two of its three
  // frequencies, and 4 GHz is the one without.
  const ts::Network amp = fixture("amp.s2p");
  EXPECT_EQ(ts::label(amp, 0), "2 GHz (noise data)");
  EXPECT_EQ(ts::label(amp, 1), "4 GHz");
}

// The typed answer at each question, for one frequency of a file.
TEST(DeviceFile, TypesTheAnswerInThePromptsForm) {
  // Each row asks one question at one frequency. The description tells by which matrix the two
  // port is being described; the rows for elements A12 and A21 give it as S, in either case.
  struct Case {
    const char* file;
    const char* prompt;
    const char* hz;
    const char* description;
    const char* text;
  };
  const char* const S11 = "S11 magnitude,angle? ";
  // This prompt ends without the question mark and blank that the other S prompts have, so the
  // matching has to accept both endings.
  const char* const S12 = "S12 magnitude,angle";
  const char* const S21 = "S21 magnitude,angle? ";
  const char* const A21 = "Two port element A21, real and imaginary parts (Real A21, Imag. A21.)? ";
  const char* const A12 = "Two port element A12, real and imaginary parts (Real A12, Imag. A12.)? ";
  // Answers are compared as text. Values taken over as written keep their trailing zeros, as in
  // 3.80 or 0.030, while converted ones are rounded to nine significant digits. Worked examples:
  // 0.45 dB gives 10^0.045 = 1.10917482; 3.80 at 125 degrees gives 3.80 cos 125 = -2.17959046 and
  // 3.80 sin 125 = 3.11277777; a noise resistance of 10 ohms on a reference of 25 gives 0.4;
  // 83.2213206 + j45.460751 ohms is a reflection of 0.4 at 35 degrees against 50 ohms.
  const Case cases[] = {
      // Magnitude and angle as written; the 1.x pair order N11 N21 N12 N22.
      {"amp.s2p", S11, "4000000000", "", "0.85,-60"},
      {"amp.s2p", S12, "4000000000", "", "0.055,55"},
      {"amp.s2p", S21, "4000000000", "", "3.80,125"},
      {"amp.s2p", "S22 magnitude,angle? ", "6000000000", "", "0.55,-44"},
      // The noise block at 2 GHz: NFmin 0.45 dB as a power ratio.
      {"amp.s2p", "Minimum noise figure Fm? ", "2000000000", "", "1.10917482"},
      {"amp.s2p", "Gamma-m (magnitude,angle)? ", "2000000000", "", "0.80,20"},
      {"amp.s2p", "Noise conductance GI? ", "4000000000", "", "0"},
      {"amp.s2p", "Noise resistance RN? ", "6000000000", "", "0.22"},
      // RAVUDAD's S matrix and its Zc.
      {"amp.s2p", A21, "4000000000", "s", "-2.17959046,3.11277777"},
      {"amp.s2p", A12, "6000000000", "S", "0.053623111,0.0449951327"},
      {"amp.s2p", "Characteristic impedance of input and output transmission line (Zc)? ",
       "2000000000", "S", "50"},
      // dB: the magnitude converted, the angle as written.
      {"amp_db.s2p", S21, "4000000000", "", "3.80001228,125"},
      // Real and imaginary parts: as written for RAVUDAD, converted for the
      // magnitude questions.
      {"amp_ri.s2p", A21, "4000000000", "S", "-2.18,3.113"},
      {"amp_ri.s2p", S21, "4000000000", "", "3.80041695,125.003136"},
      // 2.0: 12_21 order, a record over two lines, Rn in ohms of R = 25.
      {"amp_v2.s2p", S12, "2000000000", "", "0.030,72"},
      {"amp_v2.s2p", S21, "2000000000", "", "4.20,155"},
      {"amp_v2.s2p", "Noise resistance RN? ", "4000000000", "", "0.4"},
      {"amp_v2.s2p", "Minimum noise figure Fm? ", "4000000000", "", "1.13501082"},
      {"amp_v2.s2p", "Characteristic impedance of input and output transmission line (Zc)? ",
       "4000000000", "S", "25"},
      // Z (1.x, normalized) and Y (2.0, siemens) converted to S.
      {"z_v1.s2p", S21, "1000000000", "", "0.263066821,26.5650512"},
      {"z_v1.s2p", A12, "1000000000", "S", "0.198782961,-0.0324543611"},
      {"z_v1.s2p", "S22 magnitude,angle? ", "1000000000", "", "0.242535625,-104.036243"},
      {"y_v2.s2p", S11, "3000000000", "", "0.136385127,145.529562"},
      {"y_v2.s2p", S12, "3000000000", "", "0.0516782191,-88.5865323"},
      // One-port loads as impedances in ohms (RAVUDAD, VUZUVAVA and
      // VAVEZIV, DIZIZ); a 2.0 Z file's own ohms.
      {"load.s1p", "Real and imaginary parts of load impedance (RL,XL)? ", "1000000000", "",
       "83.2213206,45.460751"},
      {"load.s1p", "Real and imaginary parts of ZL (RL,XL)? ", "1500000000", "",
       "55.2672417,38.9272417"},
      {"load.s1p", "Load impedance RL,XL. If not given enter 0,0. ", "1000000000", "",
       "83.2213206,45.460751"},
      {"load_v2.s1p", "Real and imaginary parts of ZL (RL,XL)? ", "100000000", "", "62.5,-18.25"},
  };
  for (const Case& c : cases) {
    const ts::Answer a = ts::answer(fixture(c.file), c.prompt, c.hz, c.description);
    // The kind is checked apart from the text so that an unexpected refusal shows its reason in
    // the failure message.
    EXPECT_EQ(a.kind, Kind::Typed) << c.file << " " << c.prompt << ": " << a.reason;
    EXPECT_EQ(a.text, c.text) << c.file << " " << c.prompt << " at " << c.hz;
  }
}

// Separates two ways of not answering. Refused is for a question about device data that this file,
// frequency or description cannot supply, and it carries a reason for the user. None is for a
// question that is no concern of the file, such as the one about a hard copy. The bare
// "Characteristic impedance? " also belongs there, although the longer Zc prompt of the two-port
// program is answered. Frequencies are not interpolated: amp.s2p has 2, 4 and 6 GHz, so 3 GHz is
// refused.
TEST(DeviceFile, RefusesQuestionsItCannotAnswerAndIgnoresTheRest) {
  struct Case {
    const char* file;
    const char* prompt;
    const char* hz;
    const char* description;
    Kind kind;
    const char* reason;  // a part of it
  };
  const Case cases[] = {
      {"amp.s2p", "Minimum noise figure Fm? ", "4000000000", "", Kind::Refused,
       "no noise data at 4 GHz"},
      {"amp.s2p", "Gamma-m (magnitude,angle)? ", "4000000000", "", Kind::Refused,
       "no noise data at 4 GHz"},
      {"amp_db.s2p", "Noise resistance RN? ", "2000000000", "", Kind::Refused,
       "the file has no noise data"},
      {"amp.s2p",
       "Two port element A11, real and imaginary parts (Real A11, Imag. A11.)? ", "2000000000", "Y",
       Kind::Refused, "describe the two port by S"},
      {"amp.s2p", "Real and imaginary parts of ZL (RL,XL)? ", "2000000000", "", Kind::Refused,
       "one-port"},
      {"load.s1p", "S11 magnitude,angle? ", "1000000000", "", Kind::Refused, "two-port"},
      {"load.s1p",
       "Real and imaginary parts of load reflection coefficient (Re Gamma-L, Im Gamma-L)? ",
       "1000000000", "", Kind::Refused, "depends on the line's Zc"},
      {"load.s1p",
       "Load reflection coefficient. Enter as real part, imaginary part.                "
       "If not given enter 0,0. ",
       "1000000000", "", Kind::Refused, "impedance"},
      {"load.s1p", "Real and imaginary parts of YL (GL,BL)? ", "1000000000", "", Kind::Refused,
       "as an impedance"},
      {"amp.s2p", "S11 magnitude,angle? ", "3000000000", "", Kind::Refused, "choose a frequency"},
      {"amp.s2p", "Do you want a hard copy print out (y or n)? ", "2000000000", "", Kind::None, ""},
      {"amp.s2p", "Characteristic impedance? ", "2000000000", "", Kind::None, ""},
  };
  for (const Case& c : cases) {
    const ts::Answer a = ts::answer(fixture(c.file), c.prompt, c.hz, c.description);
    EXPECT_EQ(a.kind, c.kind) << c.file << " " << c.prompt;
    // Neither kind may carry text, so a refused question cannot end up with a partial answer
    // typed.
    EXPECT_TRUE(a.text.empty()) << c.prompt << " typed " << a.text;
    EXPECT_NE(a.reason.find(c.reason), std::string::npos) << c.prompt << ": " << a.reason;
  }
}

TEST(DeviceFile, OptionLineDefaultsAndPortCountFromTheFirstLine) {
  // No option line: GHz, S, MA, R 50. No .s1p/.s2p name: 3 numbers are a
  // one-port line. Options in lower case and any order.
  struct Case {
    const char* text;
    const char* name;
    const char* summary;
    const char* hz;
    const char* prompt;
    const char* answer;
  };
  // The impedances follow from R(1 + g)/(1 - g): g = 0.5 on 50 ohms gives 150, and 0.2 at 180
  // degrees gives 50 * 0.8/1.2 = 33.3333333. In the second row nine numbers make a two-port line,
  // a frequency and four pairs. Its second pair, 0.1 0, is S21 and its third, 0 0.1, is S12, so
  // reading them in the wrong order would give an angle of 90 instead of 0.
  const Case cases[] = {
      {"1 0.5 0\n", "device.txt", "1 port, 1 GHz, 1 frequency, reference 50 ohms, no noise data",
       "1000000000", "Real and imaginary parts of ZL (RL,XL)", "150,0"},
      {"# r 75 ri khz\n2.5 0 0.6 0.1 0 0.1 0 0.3 0\n", "x.dat",
       "2 ports, 2.5 kHz, 1 frequency, reference 75 ohms, no noise data", "2500",
       "S21 magnitude,angle", "0.1,0"},
      // A byte-order mark before a comment; CR LF line ends.
      {"\xEF\xBB\xBF! saved by an editor\r\n# MHz\r\n10 0.2 180\r\n", "a.s1p",
       "1 port, 10 MHz, 1 frequency, reference 50 ohms, no noise data", "10000000",
       "Real and imaginary parts of load impedance (RL,XL)", "33.3333333,0"},
  };
  for (const Case& c : cases) {
    auto r = ts::read(c.text, c.name);
    // The message after << is evaluated only when the assertion fails, which is when r holds an
    // Error; on a good read that std::get would throw.
    ASSERT_TRUE(std::holds_alternative<ts::Network>(r)) << ts::describe(std::get<ts::Error>(r));
    const auto& net = std::get<ts::Network>(r);
    EXPECT_EQ(ts::summary(net), c.summary);
    EXPECT_EQ(ts::answer(net, c.prompt, c.hz, "").text, c.answer) << c.text;
  }
}

TEST(DeviceFile, BadFilesNameTheLineAndWhatIsWrong) {
  struct Case {
    const char* what;
    std::string text;
    const char* name;
    // Line numbers start at 1. A 0 stands for a fault of the file as a whole, such as no data at
    // all or a port count refused because of the file's name.
    int line;
    const char* reason;  // a part of it
  };
  const std::string v2 = "[Version] 2.0\n# GHz S MA\n[Number of Ports] 2\n";
  // The binary row passes an explicit length because a string built from a plain literal would
  // stop at the zero byte. In the noise row the five-number lines start the noise block, which may
  // begin at 2 GHz although the network data already reached 2; only the fall to 1 inside the
  // block is an error. In the last row the normalized impedance is -1, which makes the denominator
  // of (z - 1)/(z + 1) zero, so no S parameter exists.
  const Case cases[] = {
      {"empty", "", "a.s2p", 0, "empty"},
      {"comments only", "! nothing\n\n", "a.s2p", 0, "no network data"},
      {"binary", std::string("# GHz\n1 0.5\0 0\n", 14), "a.s1p", 2, "binary"},
      {"too few numbers", "# GHz\n1 0.5 0 0.1 0 0.1 0 0.3\n", "a.s2p", 2, "8 numbers"},
      {"too many numbers", "1 0.5 0 0.1\n", "a.s1p", 1, "4 numbers"},
      {"a word", "# GHz\n1 0.5 abc\n", "a.s1p", 2, "'abc' where a number belongs"},
      {"not a number", "1 0.5 1e\n", "a.s1p", 1, "'1e'"},
      {"falling frequency", "1 0.5 0\n3 0.5 0\n2 0.5 0\n", "a.s1p", 3,
       "frequency 2 GHz does not follow 3"},
      {"repeated frequency", "1 0.5 0\n1 0.5 0\n", "a.s1p", 2, "does not follow"},
      {"noise out of order", "1 .5 0 .1 0 .1 0 .3 0\n2 .5 0 .1 0 .1 0 .3 0\n2 1 .5 10 .2\n1 1 .5 10 .2\n",
       "a.s2p", 4, "does not follow"},
      {"three ports by name", "1 0.5 0\n", "a.s3p", 0, "3 ports"},
      {"three ports by keyword", "[Version] 2.0\n# GHz\n[Number of Ports] 3\n", "a.s3p", 3,
       "3 ports"},
      {"unknown port count", "1 0.5 0 0.3\n", "a.txt", 1, "4 numbers"},
      {"references differ", v2 + "[Reference] 50 75\n", "a.s2p", 4, "differ (50 and 75"},
      {"H parameters", "# GHz H MA R 50\n", "a.s2p", 1, "H parameters"},
      {"G parameters", "# g\n", "a.s2p", 1, "G parameters"},
      {"bad option", "# GHz S MA R\n", "a.s2p", 1, "R must be followed"},
      {"2.0 without data order",
       v2 + "[Number of Frequencies] 1\n[Network Data]\n1 0.5 0 0.1 0 0.1 0 0.3 0\n", "a.s2p", 5,
       "[Two-Port Data Order]"},
      {"2.0 frequency count",
       v2 + "[Two-Port Data Order] 12_21\n[Number of Frequencies] 2\n[Network Data]\n"
            "1 0.5 0 0.1 0 0.1 0 0.3 0\n[End]\n",
       "a.s2p", 5, "is 2 but the file has 1"},
      {"2.0 record cut short",
       v2 + "[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n[Network Data]\n"
            "1 0.5 0 0.1 0\n[End]\n",
       "a.s2p", 7, "5 numbers"},
      {"keyword in a 1.x file", "# GHz\n[Number of Ports] 1\n", "a.s1p", 2, "1.x"},
      {"Z with no S", "# GHz Z RI\n1 -1 0\n", "a.s1p", 2, "no S parameters"},
  };
  for (const Case& c : cases) {
    auto r = ts::read(c.text, c.name);
    // A row that is wrongly accepted ends the whole test here, since std::get<ts::Error> would
    // throw on a Network.
    ASSERT_TRUE(std::holds_alternative<ts::Error>(r)) << c.what;
    const ts::Error& e = std::get<ts::Error>(r);
    EXPECT_EQ(e.line, c.line) << c.what << ": " << ts::describe(e);
    // Only a part of the reason is compared, so the wording around it can change without breaking
    // the row.
    EXPECT_NE(e.reason.find(c.reason), std::string::npos) << c.what << ": " << e.reason;
  }
  EXPECT_EQ(ts::describe({7, "a word"}), "line 7: a word");
}

// One byte over the limit is enough. The text is all blanks, so the size has to be tested before
// the content for this reason to be the one reported.
TEST(DeviceFile, RefusesFilesOverTenMegabytesUnread) {
  std::string big(ts::kMaxFileSize + 1, ' ');
  const auto r = ts::read(big, "big.s2p");
  ASSERT_TRUE(std::holds_alternative<ts::Error>(r));
  EXPECT_EQ(std::get<ts::Error>(r).reason, "the file is larger than 10 MB");
}

// The shift is the power of ten of the file's unit: 9 for GHz, 6 for MHz, 3 for kHz, 0 for Hz. It
// adds to any exponent in the number, so 2.5e-3 with shift 6 becomes 2.5 * 10^3 = 2500. Zeros at
// the end of a fraction go, as in 1.50, but those of 100 stay, and zero stays a single 0.
// Questions name their frequency in this form, so one frequency has to give one text however the
// file spells it.
TEST(DeviceFile, FrequencyInHertzAsAPlainDecimal) {
  struct Case {
    const char* text;
    int shift;
    const char* plain;
  };
  const Case cases[] = {{"4", 9, "4000000000"},        {"4.5E+00", 9, "4500000000"},
                        {"1.23456789012", 9, "1234567890.12"}, {"0.001", 0, "0.001"},
                        {"100", 0, "100"},              {"1.50", 0, "1.5"},
                        {"2.5e-3", 6, "2500"},          {".5", 3, "500"},
                        {"0", 9, "0"}};
  for (const Case& c : cases) EXPECT_EQ(ts::plain_decimal(c.text, c.shift), c.plain) << c.text;
}

}  // namespace
