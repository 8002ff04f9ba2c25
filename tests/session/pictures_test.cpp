// The pictures of LINEKIT_PICTURES: what every chart and plot draws is what
// the same run printed, the dialogue is byte for byte the same with and
// without pictures, and a directory that cannot be written or a fatal stop
// never costs the dialogue anything.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <string>
#include <vector>

#include "lownoise_script.h"
#include "module_run.h"
#include "pictures_read.h"
#include "runner.h"
#include "volume2_session.h"

namespace {

using pictures_read::Directory;
using pictures_read::expect_printed;
using pictures_read::number_after;
using pictures_read::pair_after;
using pictures_read::Picture;
using C = std::complex<double>;

// The checks are EXPECT and not ASSERT because gtest's ASSERT can only leave a function that
// returns void. A picture that fails them is still returned, so the caller goes on and its own
// lookups by title report what is missing.
Picture picture(const Directory& dir, const std::string& name) {
  const Picture p = pictures_read::read(dir.path() + "/" + name);
  EXPECT_TRUE(p.parsed) << name;
  EXPECT_EQ(p.root, "svg") << name;
  return p;
}

// An element is looked up by its title, and its class must match too, so a circle drawn under a
// point's title fails. The pair is real part, then imaginary part, compared with cx and cy in
// reflection units and not page units. The ASSERT leaves only this helper: the calling test goes
// on with its next check.
void expect_point(const Picture& p, const std::string& title, std::pair<double, double> printed) {
  const auto it = p.titled.find(title);
  ASSERT_NE(it, p.titled.end()) << "no " << title;
  EXPECT_EQ(it->second.cls, "point") << title;
  expect_printed(it->second.cx, printed.first, title + " re");
  expect_printed(it->second.cy, printed.second, title + " im");
}

// Takes the centre and radius as the program printed them. A title that is not in the picture ends
// the helper before the iterator is used; the test itself continues.
void expect_locus(const Picture& p, const std::string& title, double x, double y, double r) {
  const auto it = p.titled.find(title);
  ASSERT_NE(it, p.titled.end()) << "no " << title;
  EXPECT_EQ(it->second.cls, "locus") << title;
  expect_printed(it->second.cx, x, title + " x");
  expect_printed(it->second.cy, y, title + " y");
  expect_printed(it->second.r, r, title + " r");
}

// How many titled elements of a class the picture draws (nothing drawn
// beyond what the test checks one by one).
size_t count(const Picture& p, const std::string& cls) {
  size_t n = 0;
  // The comparison adds 1 or 0 for an entry. Only titled elements are seen here, so something
  // drawn without a title does not change the count.
  for (const auto& [title, d] : p.titled) n += d.cls == cls;
  return n;
}

// The result refers into the picture passed in, so that picture must be a named object that
// outlives the reference; a temporary would leave it dangling. For an unknown title the failure is
// recorded and a shared empty element comes back. Callers that use front(), back() or an index
// therefore first assert how many points there are.
const pictures_read::Drawn& drawn(const Picture& p, const std::string& title) {
  static const pictures_read::Drawn none;
  const auto it = p.titled.find(title);
  EXPECT_NE(it, p.titled.end()) << "no " << title;
  return it == p.titled.end() ? none : it->second;
}

// The Smith chart's plane maps reflection units to the page with the
// imaginary part up: translate(..) scale(R,-R) with R > 0.
void expect_reflection_plane(const Picture& p) {
  EXPECT_EQ(p.group_class, "plane");
  double tx, ty, sx, sy;
  // sscanf returns the number of values it converted. Anything but 4 ends the helper here, because
  // the variables not filled would otherwise be read without a value.
  ASSERT_EQ(std::sscanf(p.transform.c_str(), "translate(%lf,%lf) scale(%lf,%lf)", &tx, &ty, &sx, &sy), 4)
      << p.transform;
  EXPECT_GT(sx, 0);
  // An exact comparison: both factors must read back as the same number apart from the sign. Equal
  // scales keep circles round, and the minus sign turns the page's downward y axis so that
  // positive imaginary parts lie up.
  EXPECT_EQ(sy, -sx);
  EXPECT_EQ(p.texts_in_group, 0u) << "text in the flipped plane reads upside down";
}

// ------------------------------------------------------------- VARIDIZI

// The unstable side a stability circle's printed lines give: the origin is
// inside or outside, and stable or unstable.
bool unstable_inside(const std::string& printer, const std::string& heading) {
  // Works from the first "Origin " after the heading, so the heading must be in the text. "Origin
  // inside " is 14 characters long, hence the compare length.
  const size_t p = printer.find(heading);
  const size_t line = printer.find("Origin ", p);
  const bool origin_inside = printer.compare(line, 14, "Origin inside ") == 0;
  // The origin counts as stable only if the very next "Origin is " sentence is the stable one.
  // Comparing positions, and not just searching for the sentence, keeps the stable sentence of a
  // later circle from being taken for this one. The 7 steps over the "Origin " already found.
  const bool origin_stable = printer.find("Origin is stable point.", line) ==
                             printer.find("Origin is ", line + 7);
  // The unstable side is the inside when the origin is inside and unstable, or outside and stable.
  // For example, inside and stable gives true != true, which is false: the unstable region is
  // outside the circle.
  return origin_inside != origin_stable;
}

// A complete session: the stable device's answers, then those for the designs, with "x" last to
// end the program. Three tests share it, and the titles and counts expected of the circles and
// design points follow from these answers, so a change here means a change there.
std::vector<std::string> varidizi_keys() {
  using varidizi_script::operator+;
  return varidizi_script::stable_device() +
         std::vector<std::string>{"y", "2", "3", "1,1", "y", "2,1", "n", "y", "0", "1", "1,1", "n", "n",
                                  "n", "-0.5,0.1", "2", "1,1", "n", "y", "2", "1,1", "n", "n", "y", "", "x"};
}

TEST(PicturesVaridizi, EveryCircleAndDesignPointIsTheOnePrinted) {
  const Directory dir;
  const auto r = session::run("linekit3", session::keys(varidizi_keys()), dir.options());
  ASSERT_EQ(r.exit_status, 0);
  // The whole list is compared, so a further file in the directory fails as well as a missing one.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"P-load-plane.svg", "P-source-plane.svg"}));
  const Picture source = picture(dir, "P-source-plane.svg");
  const Picture load = picture(dir, "P-load-plane.svg");
  expect_reflection_plane(source);
  expect_reflection_plane(load);
  const std::string& pr = r.printer;

  // The cursor "at" is moved forward by number_after and pair_after as they read, so the labels
  // must be asked for in the order they are printed. Setting it with find at a heading starts a
  // new section and keeps equal labels of other sections, such as "R=", from being picked up.
  size_t at = pr.find("LOAD STABILITY CIRCLE");
  double x = number_after(pr, "Xc=", at), y = number_after(pr, "Yc=", at);
  expect_locus(load, "load stability circle", x, y, number_after(pr, "R=", at));
  at = pr.find("SOURCE STABILITY CIRCLE");
  x = number_after(pr, "Xc=", at), y = number_after(pr, "Yc=", at);
  expect_locus(source, "source stability circle", x, y, number_after(pr, "R=", at));
  // Comparing with a vector of one element checks two things: the picture shades exactly one
  // region, and it lies on the side the printed flags give.
  EXPECT_EQ(load.shaded_inside, std::vector<bool>{unstable_inside(pr, "LOAD STABILITY CIRCLE")});
  EXPECT_EQ(source.shaded_inside, std::vector<bool>{unstable_inside(pr, "SOURCE STABILITY CIRCLE")});

  at = pr.find("CONSTANT GAIN CIRCLES IN Gamma-L PLANE");
  for (int n = 1; n <= 5; ++n) {
    // The labels differ only in case, "Gp=" and "gp=", and the search tells them apart. This
    // section also prints "XC=" and "YC=" where the stability circles have "Xc=" and "Yc=", so the
    // spelling has to follow the section.
    const double printed_Gp = number_after(pr, "Gp=", at);
    const double gp = number_after(pr, "gp=", at);
    x = number_after(pr, "XC=", at), y = number_after(pr, "YC=", at);
    expect_locus(load, "gain circle " + std::to_string(n), x, y, number_after(pr, "R=", at));
    // The legend quotes the printer's Gp and gp, each with its dB figure.
    const std::string start = "n= " + std::to_string(n) + "  Gp= ";
    bool found = false;
    for (const std::string& t : load.texts) {
      // rfind with position 0 is a test for a prefix: only a text that begins with this circle's
      // number and "Gp= " is taken for its legend line.
      if (t.rfind(start, 0) != 0) continue;
      found = true;
      double Gp, Gp_db, gp_shown, gp_db;
      ASSERT_EQ(std::sscanf(t.c_str() + start.size(), "%lf (%lf dB)  gp= %lf (%lf dB)", &Gp, &Gp_db, &gp_shown, &gp_db), 4)
          << t;
      expect_printed(Gp, printed_Gp, t);
      expect_printed(gp_shown, gp, t);
      // The tolerance is half a percent of the figure plus a small fixed part. The fixed part
      // matters when gp is near 1: its dB value is then near 0 and a purely relative tolerance
      // would shrink to nothing.
      EXPECT_NEAR(gp_db, 10 * std::log10(gp), 5e-3 * std::abs(gp_db) + 1e-3) << t;
      // Gp is expected to be gp times 2.058 squared, about 4.235, so its dB figure lies about 6.27
      // dB above that of gp. It is worked out from the printed gp and not from the printed Gp,
      // which ties the two legend figures together.
      EXPECT_NEAR(Gp_db, 10 * std::log10(gp * 2.058 * 2.058), 5e-3 * std::abs(Gp_db)) << t;
    }
    EXPECT_TRUE(found) << start;
    EXPECT_TRUE(load.has_text(std::to_string(n))) << "the number of gain circle " << n;
  }
  at = pr.find("GAMMA-IN CONJUGATE CIRCLES");
  for (int n = 1; n <= 5; ++n) {
    x = number_after(pr, "Xc=", at), y = number_after(pr, "Yc=", at);
    expect_locus(source, "Gamma-in conjugate circle " + std::to_string(n), x, y, number_after(pr, "R=", at));
  }
  at = pr.find("CONSTANT NOISE FIGURE CIRCLES IN Gamma-s PLANE");
  double noise_x[6], noise_y[6], noise_r[6];
  // Six circles, numbered from 0. Their centres and radii are kept because later checks need them:
  // the centre of circle 0 is the expected Gamma-m, and circle 2 is the path of a search.
  for (int m = 0; m <= 5; ++m) {
    noise_x[m] = number_after(pr, "Xf=", at), noise_y[m] = number_after(pr, "Yf=", at);
    noise_r[m] = number_after(pr, "Rf=", at);
    expect_locus(source, "noise circle " + std::to_string(m), noise_x[m], noise_y[m], noise_r[m]);
  }
  expect_point(source, "Gamma-m", {noise_x[0], noise_y[0]});

  at = pr.find("DESIGN WITH CONJUGATE IMPEDANCE MATCHING");
  // Labels must match the printer's spacing to the letter: here "Gamma-s=" has no blank before the
  // sign while "Gamma-L =" has one.
  expect_point(source, "Gamma-s: conjugate design", pair_after(pr, "Gamma-s=", at));
  expect_point(load, "Gamma-L: conjugate design", pair_after(pr, "Gamma-L =", at));

  at = pr.find("DESIGN WITH LOW NOISE FIGURE.");
  // The names stand in the order in which the designs are printed. The cursor is not reset inside
  // the loop, so a changed order would pair a design with another one's reflections.
  for (const std::string name : {"search 1 (m=2, n=3)", "search 2 (m=2, n=3)", "search 3 (m=0, n=1)",
                                 "own choice 1 (n=2)"}) {
    const auto gs = pair_after(pr, "Gamma-s =", at);
    expect_point(source, "Gamma-s: " + name, gs);
    expect_point(load, "Gamma-L: " + name, pair_after(pr, "Gamma-L =", at));
    // Character 7 is the digit of "search 1", "search 2" and "search 3". In "own choice 1 (n=2)"
    // it is the "i" of "choice", so that design is passed over too, and only search 2 has its
    // steps checked.
    if (name[7] != '2') continue;
    // The steps of a search along noise circle 2 end at its Gamma-s.
    const pictures_read::Drawn& steps = drawn(source, name + ": steps");
    ASSERT_FALSE(steps.points.empty());
    for (const auto& [sx, sy] : steps.points) {
      // A point lies on the circle when its distance from the centre equals the radius. This is
      // checked for the intermediate steps as well as the end, so a path that cuts across the
      // circle fails.
      EXPECT_NEAR(std::hypot(sx - noise_x[2], sy - noise_y[2]), noise_r[2], 1e-5) << name;
    }
    expect_printed(steps.points.back().first, gs.first, name + " end");
    expect_printed(steps.points.back().second, gs.second, name + " end");
  }
  at = pr.find("FINAL DESIGN OF LOW NOISE SINGLE STAGE AMPLIFIER");
  expect_point(source, "Gamma-s: low-noise design", pair_after(pr, "Gamma-s = ", at));
  expect_point(load, "Gamma-L: low-noise design", pair_after(pr, "Gamma-L = ", at));
  at = pr.find("FINAL DESIGN OF SECOND STAGE");
  expect_point(source, "Gamma-s: second stage", pair_after(pr, "Gamma-s = ", at));
  expect_point(load, "Gamma-L: second stage", pair_after(pr, "Gamma-L = ", at));
  // The stability, five conjugate and six noise circles; Gamma-m and the
  // seven designs. The load plane: stability and five gain circles.
  EXPECT_EQ(count(source, "locus"), 12u);
  // The seven designs are the conjugate one, three searches, the own choice, the low-noise design
  // and the second stage. Gamma-m makes 8 in the source plane; it has no counterpart in the load
  // plane, which stays at 7.
  EXPECT_EQ(count(source, "point"), 8u);
  EXPECT_EQ(count(load, "locus"), 6u);
  EXPECT_EQ(count(load, "point"), 7u);
}

// The expected side is read from the same run's printout and not written down here, so the test
// holds whichever side the device's flags give.
TEST(PicturesVaridizi, APotentiallyUnstableDeviceShadesTheSidesItsFlagsGive) {
  using varidizi_script::operator+;
  const Directory dir;
  const auto r = session::run("linekit3", session::keys(varidizi_script::unstable_device() +
                                                         std::vector<std::string>{"n", "n", "", "x"}),
                              dir.options());
  ASSERT_EQ(r.exit_status, 0);
  EXPECT_EQ(picture(dir, "P-load-plane.svg").shaded_inside,
            std::vector<bool>{unstable_inside(r.printer, "LOAD STABILITY CIRCLE")});
  EXPECT_EQ(picture(dir, "P-source-plane.svg").shaded_inside,
            std::vector<bool>{unstable_inside(r.printer, "SOURCE STABILITY CIRCLE")});
}

// ------------------------------------------------------ DIZIZ and RAVUDAD

struct LineCase {
  const char* name;
  // The answers that add the element. The shunt case begins with "n" to pass over the series
  // question before it says "y" to its own.
  std::vector<std::string> addition;
  // Title of the path drawn from the input reflection to the new one.
  const char* move;
};

TEST(PicturesDiziz, LoadInputAndTheAddedElementAreThePrintedReflections) {
  const LineCase cases[] = {{"series", {"y", "10,-30"}, "series impedance added"},
                            {"shunt", {"n", "y", ".01,.02"}, "shunt admittance added"}};
  for (const LineCase& c : cases) {
    const Directory dir;
    std::vector<std::string> answers = {"0,0", "50,25", "0,0", "50", "1.2"};
    answers.insert(answers.end(), c.addition.begin(), c.addition.end());
    answers.push_back("n");
    const auto r = session::run_module("K", answers, dir.options());
    ASSERT_EQ(r.exit_status, 0) << c.name;
    const std::string file = r.file("KDATA");
    size_t at = 0;
    const auto gamma_l = pair_after(file, "Gamma-L =", at);
    const auto gamma_in = pair_after(file, "Gamma-in =", at);
    // "New Gamma-in =" contains "Gamma-in =". Reading the plain one first, from just after
    // Gamma-L, gets the first input reflection; read in the other order, the search would run on
    // beyond it.
    const auto new_in = pair_after(file, "New Gamma-in =", at);
    const Picture p = picture(dir, "K-chart.svg");
    expect_reflection_plane(p);
    expect_point(p, "load", gamma_l);
    expect_point(p, "input", gamma_in);
    expect_point(p, "new input", new_in);
    // Along the line the reflection changes its angle but keeps its size, so the circle is centred
    // on the origin and its radius is the size of the load's reflection.
    expect_locus(p, "constant |Gamma| circle", 0, 0, std::hypot(gamma_l.first, gamma_l.second));
    EXPECT_EQ(count(p, "locus"), 1u);
    EXPECT_EQ(count(p, "point"), 3u);

    // The line turns the load clockwise (toward the generator) to the input.
    const auto& turn = drawn(p, "line: 2 theta toward the generator").points;
    ASSERT_GE(turn.size(), 3u);
    EXPECT_NEAR(turn.front().first, gamma_l.first, 1e-6);
    EXPECT_NEAR(turn.front().second, gamma_l.second, 1e-6);
    EXPECT_NEAR(turn.back().first, gamma_in.first, 1e-5);
    EXPECT_NEAR(turn.back().second, gamma_in.second, 1e-5);
    const C a(turn[0].first, turn[0].second), b(turn[1].first, turn[1].second);
    // The angle of b/a is the turn from the first point to the second, negative when clockwise.
    // From 1 to 0.8-0.6j, for example, it is about -0.64 radians. The sign tells the direction
    // only while a step is shorter than half a turn.
    EXPECT_LT(std::arg(b / a), 0) << "counterclockwise";
    const auto& move = drawn(p, c.move).points;
    ASSERT_GE(move.size(), 2u) << c.name;
    EXPECT_NEAR(move.front().first, gamma_in.first, 1e-6);
    EXPECT_NEAR(move.back().second, new_in.second, 1e-6);
  }
}

TEST(PicturesRavudad, EachPassDrawsItsLoadAndInput) {
  const Directory dir;
  const auto r = session::run_module(
      "L", {"S", "0.2,0", "0.5,0", "0.5,0", "0,0", "50", "p2", "SL", "1,0", "y", "p1", "ZL", "25,40", "n", "n"},
      dir.options());
  ASSERT_EQ(r.exit_status, 0);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"L-pass-1.svg", "L-pass-2.svg"}));
  const std::string file = r.file("LDATA");
  // Declared outside the loop on purpose: the second pass goes on reading where the first one
  // stopped. Reset to 0, it would compare the second picture with the first pass's reflections.
  size_t at = 0;
  for (const std::string pass : {"L-pass-1.svg", "L-pass-2.svg"}) {
    const auto gamma_l = pair_after(file, "Gamma-L=", at);
    const auto gamma_in = pair_after(file, "Gamma-in =", at);
    const Picture p = picture(dir, pass);
    expect_point(p, "load", gamma_l);
    expect_point(p, "input", gamma_in);
  }
}

// ---------------------------------------------------------- Volume 2

// The scan rows of a report file: Fn, VSWR and return loss, in order.
struct ScanRow {
  double fn, vswr, rl;
};
std::vector<ScanRow> scan_rows(const std::string& file) {
  std::vector<ScanRow> rows;
  // The loop ends because the calls to number_after carry the cursor past the row just read. The
  // next find then meets the following row, or returns npos after the last.
  for (size_t at = file.find("Fn="); at != std::string::npos; at = file.find("Fn=", at)) {
    ScanRow row;
    row.fn = number_after(file, "Fn=", at);
    row.vswr = number_after(file, "VSWR=", at);
    row.rl = number_after(file, "Return Loss = ", at);
    rows.push_back(row);
  }
  return rows;
}

// The pointer to member selects which column is compared, so one helper serves both the VSWR and
// the return loss curves. Sizes are asserted first, since the loop uses the same index for points
// and rows.
void expect_curve(const Picture& p, const std::string& title, const std::vector<ScanRow>& rows,
                  double ScanRow::*value) {
  const pictures_read::Drawn& c = drawn(p, title);
  EXPECT_EQ(c.cls, "curve") << title;
  ASSERT_EQ(c.points.size(), rows.size()) << title;
  for (size_t k = 0; k < rows.size(); ++k) {
    expect_printed(c.points[k].first, rows[k].fn, title + " Fn");
    expect_printed(c.points[k].second, rows[k].*value, title + " at Fn = " + std::to_string(rows[k].fn));
  }
}

TEST(PicturesScan, TheCurvesAreThePrintedVswrAndReturnLossAtEachFn) {
  const Directory dir;
  const auto r = session::run_volume2(
      "M", {"zl", "100,50", "50", ".125", "d", "sc", "50", "sc", "50", "y", ".02", "3", "4", "n"}, dir.options());
  ASSERT_EQ(r.exit_status, 0);
  const std::vector<ScanRow> rows = scan_rows(r.file("MDATA"));
  ASSERT_EQ(rows.size(), 16u);  // 3 below, the match, 4 above; two solutions
  // The report gives the whole scan of solution 1 before that of solution 2, and a scan has 3 + 1
  // + 4 = 8 rows, so the list is split at 8. A change to the "3" and "4" answers moves this split.
  const std::vector<ScanRow> first(rows.begin(), rows.begin() + 8), second(rows.begin() + 8, rows.end());
  const Picture vswr = picture(dir, "M-scan.svg");
  const Picture rl = picture(dir, "M-return-loss.svg");
  EXPECT_EQ(vswr.group_class, "data");
  expect_curve(vswr, "VSWR, solution 1", first, &ScanRow::vswr);
  expect_curve(vswr, "VSWR, solution 2", second, &ScanRow::vswr);
  expect_curve(rl, "return loss, solution 1", first, &ScanRow::rl);
  expect_curve(rl, "return loss, solution 2", second, &ScanRow::rl);
  EXPECT_EQ(count(vswr, "curve"), 2u);
  EXPECT_EQ(count(rl, "curve"), 2u);
  // The data group maps data units to the page: Fn to the right, VSWR up.
  double a, b, c, d, e, f;
  ASSERT_EQ(std::sscanf(vswr.transform.c_str(), "matrix(%lf,%lf,%lf,%lf,%lf,%lf)", &a, &b, &c, &d, &e, &f), 6);
  // An SVG matrix maps x to a*x + c*y + e and y to b*x + d*y + f. The page's y grows downward, so
  // a negative d puts larger values higher, and b and c of 0 mean that neither axis leans into the
  // other.
  EXPECT_GT(a, 0);
  EXPECT_LT(d, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
}

struct MatchingCase {
  const char* letter;
  std::vector<std::string> answers;
  C load;  // the normalized load impedance
};

TEST(PicturesMatching, BothSolutionsLeadFromTheLoadToTheCentre) {
  // The last member must be kept in step with the answers by hand: it is the load divided by the
  // 50 ohm line, so "100,-40" becomes 2 - 0.8j.
  const MatchingCase cases[] = {
      {"M", {"zl", "100,50", "50", ".125", "d", "sc", "50", "sc", "50", "n", "n"}, {2, 1}},
      {"M", {"zl", "100,50", "50", ".125", "c", "oc", "50", "sc", "75", "n", "n"}, {2, 1}},
      {"N", {"ZL", "25,10", "50", "a", "n", "n"}, {0.5, 0.2}},
      {"N", {"ZL", "100,-40", "50", "b", "n", "n"}, {2, -0.8}},
  };
  for (const MatchingCase& c : cases) {
    const Directory dir;
    const auto r = session::run_volume2(c.letter, c.answers, dir.options());
    ASSERT_EQ(r.exit_status, 0) << c.letter;
    const Picture p = picture(dir, std::string(c.letter) + "-chart.svg");
    // The expected reflection is computed from the load and not read from a report. For the load 2
    // + j it is (1 + j) / (3 + j) = 0.4 + 0.2j.
    const C gamma = (c.load - 1.0) / (c.load + 1.0);
    expect_point(p, "load", {gamma.real(), gamma.imag()});
    for (const std::string s : {"solution 1", "solution 2"}) {
      const auto& path = drawn(p, s).points;
      ASSERT_GE(path.size(), 2u) << c.letter << " " << s;
      EXPECT_NEAR(path.front().first, gamma.real(), 1e-6) << c.letter << " " << s;
      EXPECT_NEAR(path.front().second, gamma.imag(), 1e-6) << c.letter << " " << s;
      // The centre of the chart is zero reflection, which is a match. A path that ends away from
      // it shows a solution that does not match the load.
      EXPECT_LT(std::hypot(path.back().first, path.back().second), 1e-4) << c.letter << " " << s << " ends off the centre";
    }
  }
}

TEST(PicturesDeduvoz, TheCirclesAndEachImpedancesS11AndS22AreThePrintedOnes) {
  const Directory dir;
  const auto r = session::run_volume2(
      "O", {".5,0", ".1,0", "2,0", ".5,0", "y", "0,0", "y", "0,.5", "n", "n", "n", "n"}, dir.options());
  ASSERT_EQ(r.exit_status, 0);
  const std::string file = r.file("ODATA");
  const Picture p = picture(dir, "O-feedback.svg");
  size_t at = 0;
  for (const std::string n : {"1", "2"}) {
    const double x = number_after(file, "XC" + n + " =", at), y = number_after(file, "YC" + n + " =", at);
    expect_locus(p, "S" + n + n + " circle", x, y, number_after(file, "RC" + n + " =", at));
  }
  for (const std::string z : {"Z = 0 + j0", "Z = 0 + j0.5"}) {
    // The heading is the same for both impedances, so the search has to start from the cursor: the
    // first time it finds the block of Z = 0 + j0, the second time the next one. S11 and S22 are
    // then read inside that block.
    at = file.find("Equivalent two port scattering matrix parameters for Z =", at);
    for (const std::string s : {"S11", "S22"}) {
      const double mag = number_after(file, s + " =", at), deg = number_after(file, "<", at);
      const auto it = p.titled.find(s + ": " + z);
      ASSERT_NE(it, p.titled.end()) << s << ": " << z;
      // The report gives size and angle in degrees, the picture real and imaginary parts. A size
      // of 0.5 at 90 degrees, for example, belongs at (0, 0.5).
      EXPECT_NEAR(it->second.cx, mag * std::cos(deg * M_PI / 180), 1e-5) << s << ": " << z;
      EXPECT_NEAR(it->second.cy, mag * std::sin(deg * M_PI / 180), 1e-5) << s << ": " << z;
    }
  }
}

// ------------------------------------------------- the dialogue unchanged

struct ModuleRun {
  // The first character has to be the module's letter: the test below derives the file name prefix
  // from it ("K DIZIZ" gives "K-") and decides by it whether a picture is required.
  const char* name;
  const char* program;
  std::vector<std::string> keys;  // from the menu on, with the hard copy
};

const std::vector<ModuleRun>& every_module() {
  static const std::vector<ModuleRun> runs = {
      {"A RUDE", "linekit1", {"A", "1", ".01", "1", "10,10", "y", ".0002", "10", "y", "x"}},
      {"B DODUR", "linekit1", {"B", ".635", ".635", "9.8", "5", "4", "y", "x"}},
      {"C RUZIR", "linekit1", {"C", ".5", ".2", "1", "9.8", "y", "x"}},
      {"D ZODO", "linekit1", {"D", "2", "0", "4", "2.2", "y", ".001", "10", "y", "x"}},
      {"E DOZOD", "linekit1", {"E", "2", ".01", "1", "4", "2.2", "y", "x"}},
      {"F VEZ", "linekit1", {"F", ".2", ".4", ".003", ".635", "9.8", "y", ".001", "10", "y", "x"}},
      {"G ZERAZA one frequency", "linekit1", {"G", "2.286", "1.016", "n", "10", "y", "x"}},
      {"G ZERAZA several", "linekit1", {"G", "2.286", "1.016", "y", "0.1", "3", "y", "x"}},
      {"H DAZIVI one frequency", "linekit1", {"H", "2.54", "n", "10", "y", "x"}},
      {"H DAZIVI several", "linekit1", {"H", "2.54", "y", "0.25", "2", "y", "x"}},
      {"I ZORIZAD table", "linekit1", {"I", "2.286", "1.016", "y", "y", "x"}},
      {"I ZORIZAD one guide", "linekit1", {"I", "2.286", "1.016", "n", "1.143", "0.3048", "y", "x"}},
      {"J ROVAVEV table", "linekit1", {"J", "2.286", "1.016", "y", "y", "x"}},
      {"J ROVAVEV one line", "linekit1", {"J", "2.286", "1.016", "n", "1.016", "y", "x"}},
      {"K DIZIZ", "linekit1", {"K", "0,0", "50,25", "0,0", "50", "1.2", "n", "y", ".01,.02", "y", "x"}},
      {"L RAVUDAD", "linekit1",
       {"L", "S", "0.2,0", "0.5,0", "0.5,0", "0,0", "50", "p2", "SL", "1,0", "y", "p1", "ZL", "25,40", "n", "y",
        "x"}},
      {"M VUZUVAVA", "linekit2",
       {"M", "zl", "100,50", "50", ".125", "d", "sc", "50", "sc", "50", "y", ".02", "10", "10", "y", "x"}},
      {"N VAVEZIV", "linekit2", {"N", "ZL", "25,0", "50", "a", "y", ".1", "2", "2", "y", "x"}},
      {"O DEDUVOZ", "linekit2",
       {"O", ".5,0", ".1,0", "2,0", ".5,0", "y", "0,0", "y", "0,.5", "n", "y", "y", "y", "x"}},
      {"P VARIDIZI", "linekit3", varidizi_keys()},
  };
  return runs;
}

TEST(PicturesSwitch, EveryModuleSameBytesWithAndWithoutPicturesAndNoFileWithout) {
  for (const ModuleRun& m : every_module()) {
    // The run without pictures is the reference. Exit status, screen, printer and files of the
    // second run are compared with it as a whole, so no expected text has to be kept here.
    const auto without = session::run(m.program, session::keys(m.keys));
    const Directory dir;
    const auto with = session::run(m.program, session::keys(m.keys), dir.options());
    EXPECT_EQ(without.exit_status, 0) << m.name << ": the script ends the program normally";
    EXPECT_EQ(with.exit_status, without.exit_status) << m.name;
    EXPECT_EQ(with.screen, without.screen) << m.name;
    EXPECT_EQ(with.printer, without.printer) << m.name;
    EXPECT_EQ(with.files, without.files) << m.name;  // report files and printer, nothing else
    EXPECT_EQ(with.errors, "") << m.name;
    EXPECT_EQ(without.errors, "") << m.name;
    for (const auto& [name, bytes] : without.files) {
      EXPECT_EQ(name.find(".svg"), std::string::npos) << m.name << ": " << name;
    }
    // Every picture is the module's, named after its letter, and whole.
    for (const std::string& name : dir.names()) {
      EXPECT_EQ(name.substr(0, 2), std::string(1, m.name[0]) + "-") << m.name << ": " << name;
      EXPECT_TRUE(name.ends_with(".svg")) << m.name << ": " << name;
      const Picture p = pictures_read::read(dir.path() + "/" + name);
      EXPECT_EQ(p.root, "svg") << m.name << ": " << name;
      EXPECT_TRUE(p.standalone) << m.name << ": " << name;
      EXPECT_EQ(p.texts_in_group, 0u) << m.name << ": " << name;
    }
    // Only the modules from K on must draw something. For A to J an empty directory passes, and
    // the loop above then has nothing to check.
    if (m.name[0] >= 'K') {
      EXPECT_FALSE(dir.names().empty()) << m.name << " drew nothing";
    }
  }
}

TEST(PicturesSwitch, AnEmptyValueIsOff) {
  session::Options empty;
  empty.env["LINEKIT_PICTURES"] = "";
  const auto r = session::run("linekit1", session::keys({"K", "0,0", "50,25", "0,0", "50", "1.2", "n", "n", "n", "x"}), empty);
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.errors, "");
  for (const auto& [name, bytes] : r.files) EXPECT_EQ(name.find(".svg"), std::string::npos) << name;
}

TEST(PicturesSwitch, AMissingDirectoryIsCreated) {
  const Directory dir;
  session::Options o;
  // Only the last level of the path is missing; its parent is the temporary directory, which
  // exists.
  o.env["LINEKIT_PICTURES"] = dir.path() + "/new";
  const auto r = session::run("linekit1", session::keys({"K", "0,0", "50,25", "0,0", "50", "1.2", "n", "n", "n", "x"}), o);
  EXPECT_EQ(r.errors, "");
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() + "/new/K-chart.svg").c_str(), &st), 0);
  ::unlink((dir.path() + "/new/K-chart.svg").c_str());
  ::rmdir((dir.path() + "/new").c_str());
}

TEST(PicturesSwitch, ANewRunReplacesOnlyThatModulesPictures) {
  const Directory dir;
  // An earlier picture of M and of N, and files of the user's: an SVG of
  // their own under a picture's name is not the module's picture.
  const std::string mark = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                           "<!-- LineKit Workshop picture -->\n<svg/>\n";
  std::ofstream(dir.path() + "/M-old.svg") << mark;
  std::ofstream(dir.path() + "/N-scan.svg") << mark;
  for (const std::string n : {"M-mine.svg", "M-notes.txt", "Mx.svg"}) std::ofstream(dir.path() + "/" + n) << "<svg/>";
  // A run with the scan, then one without it: the scan pictures go.
  auto r = session::run_volume2("M", {"zl", "100,50", "50", ".125", "d", "sc", "50", "sc", "50", "y", ".02", "2", "2", "n"},
                                dir.options());
  ASSERT_EQ(r.exit_status, 0);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"M-chart.svg", "M-mine.svg", "M-notes.txt", "M-return-loss.svg",
                                                   "M-scan.svg", "Mx.svg", "N-scan.svg"}));
  r = session::run_volume2("M", {"zl", "100,50", "50", ".125", "d", "sc", "50", "sc", "50", "n", "n"}, dir.options());
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"M-chart.svg", "M-mine.svg", "M-notes.txt", "Mx.svg", "N-scan.svg"}));
}

// ------------------------------------------------ failures cost nothing

TEST(PicturesFailure, AnUnwritableDirectoryGivesOneLineAndTheSameDialogue) {
  const Directory dir;
  std::ofstream(dir.path() + "/plain") << "a file, not a directory";
  struct Case {
    std::string directory;
    // Null where the text of the system's reason is not fixed by the test; then only the start of
    // the message and its being a single line are checked.
    const char* reason;
  };
  // A directory that cannot be created (under a file, in /proc), and one
  // that exists but takes no new file (/sys).
  const Case cases[] = {{dir.path() + "/plain/pictures", "Not a directory"},
                        {"/proc/linekit-pictures", nullptr},
                        {"/sys", nullptr}};
  const std::vector<std::string> keys = varidizi_keys();  // writes many times
  const auto without = session::run("linekit3", session::keys(keys));
  for (const Case& c : cases) {
    session::Options o;
    o.env["LINEKIT_PICTURES"] = c.directory;
    const auto r = session::run("linekit3", session::keys(keys), o);
    EXPECT_EQ(r.exit_status, without.exit_status) << c.directory;
    EXPECT_EQ(r.screen, without.screen) << c.directory;
    EXPECT_EQ(r.printer, without.printer) << c.directory;
    EXPECT_EQ(r.files, without.files) << c.directory;
    const std::string start = "linekit: pictures not written: " + c.directory + ": ";
    EXPECT_EQ(r.errors.rfind(start, 0), 0u) << r.errors;
    // The first newline must also be the last character, which allows one line and no more. That
    // there is a message at all is established by the prefix check before it.
    EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << "more than one line: " << r.errors;
    if (c.reason) {
      EXPECT_EQ(r.errors, start + c.reason + "\n");
    }
  }
}

TEST(PicturesFailure, AFatalStopLeavesThePicturesWrittenBeforeItWhole) {
  // The keyboard ends at the low-noise question: "Input past end" after
  // the circles were drawn.
  const Directory dir;
  const auto r = session::run("linekit3", session::keys(varidizi_script::stable_device()), dir.options());
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"P-load-plane.svg", "P-source-plane.svg"}));
  const Picture source = picture(dir, "P-source-plane.svg");
  // Circle 5 is the last of the noise circles, so finding it shows that the picture was completed
  // up to there, and not just that a file was begun.
  EXPECT_EQ(source.titled.count("noise circle 5"), 1u);
  EXPECT_EQ(source.titled.count("Gamma-s: conjugate design"), 1u);

  // DIZIZ: a series impedance that makes Zin = -Z0 stops at the new
  // reflection (division by zero); the first chart stays whole.
  const Directory line;
  // The load equals the 50 ohm line, so Zin is 50. Adding -100 gives -50, and the reflection (Z -
  // Z0) / (Z + Z0) then has a denominator of -50 + 50 = 0.
  const auto k = session::run_module("K", {"0,0", "50,0", "0,0", "50", "0", "y", "-100,0"}, line.options());
  EXPECT_EQ(k.exit_status, 1);
  EXPECT_NE(k.screen.find("Division by zero"), std::string::npos);
  EXPECT_EQ(line.names(), std::vector<std::string>{"K-chart.svg"});
  const Picture chart = picture(line, "K-chart.svg");
  EXPECT_EQ(chart.titled.count("input"), 1u);
  EXPECT_EQ(chart.titled.count("new input"), 0u);
}

}  // namespace
