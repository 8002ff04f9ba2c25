// Checks the suite's single-precision functions (common/float_math.h)
// against MPFR and prints the count of wrong results of each.
//
// The reference values are those of float_math_reference.h.
//   float_math_check --all [--threads N] [--everywhere] [--tables FILE] [FUNCTION ...]
//       every one of the 2^32 float arguments of sin, cos, tan, atan, exp and
//       log, and every float base of kappa^1.73 ("pow_1_73") and of x^4
//       ("pow_4"); with --tables, the hard arguments found are written to
//       FILE as the tables of float_math.cpp.
//   float_math_check --sample [COUNT [SEED]]
//       COUNT random arguments per function (default 2000000), the tables of
//       hard arguments whole, and each use of the power (tools/
//       float_math_samples.h).
//   float_math_check --verify FILE
//       the results another build computed (the lines of float_math_dump:
//       function, argument bits, exponent bits, result bits), against MPFR.
//
// The reference values are those of float_math_reference.h.
#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/float_math.h"
#include "float_math_reference.h"
#include "float_math_samples.h"

namespace {

using lk::tools::bits;
using lk::tools::Case;
using lk::tools::Exact;
using lk::tools::from_bits;
using lk::tools::Reference;
using lk::tools::reference;
using lk::tools::same;
using lk::tools::whole_power;

// ---- every argument ---------------------------------------------------------

struct Tally {
  uint64_t checked = 0, wrong = 0, bare_wrong = 0, by_mpfr = 0;
  std::vector<lk::fmath::HardCase> hard;
  std::vector<uint32_t> wrong_examples;
};

// The double library's result, which the suite's functions round: its
// rounding alone, without the tables, is what the tables mend.
double library(const std::string& fn, float x) {
  const double d = static_cast<double>(x);
  if (fn == "sin") return std::sin(d);
  if (fn == "cos") return std::cos(d);
  if (fn == "tan") return std::tan(d);
  if (fn == "atan") return std::atan(d);
  if (fn == "exp") return std::exp(d);
  if (fn == "log") return std::log(d);
  return std::pow(d, static_cast<double>(1.73f));  // pow_1_73
}
float bare(const std::string& fn, float x) { return static_cast<float>(library(fn, x)); }

// Where the double library's result lies this many double units or more from
// any halfway point, its float rounding is the correctly rounded result
// unless the library were wrong by as much (2^-32 relative, where its error
// is below one unit): those arguments are decided by it, every other one by
// MPFR. (--everywhere: every argument by MPFR, some five times slower.)
constexpr double kDecidedBeyond = 0x1p20;
bool everywhere = false;

void tally(uint32_t u, float got, float plain, const Reference& r, Tally& t) {
  ++t.checked;
  if (!same(got, r.result)) {
    ++t.wrong;
    if (t.wrong_examples.size() < 10) t.wrong_examples.push_back(u);
  }
  if (!same(plain, r.result)) ++t.bare_wrong;
  if (r.hard) t.hard.push_back({u, bits(r.result)});
}

void check_one(const std::string& fn, uint32_t u, Tally& t) {
  const float x = from_bits(u);
  Reference r;
  float got, plain;
  if (fn == "pow_4") {
    r = {whole_power(x, 4), false};
    got = lk::fmath::pow(x, 4.0f);
    plain = static_cast<float>(std::pow(static_cast<double>(x), 4.0));
  } else {
    const std::string name = fn == "pow_1_73" ? "pow" : fn;
    const double d = library(fn, x);
    if (!everywhere && lk::fmath::halfway_distance(d) >= kDecidedBeyond) {
      r = {static_cast<float>(d), false};
    } else {
      r = reference(Exact{name, 1.73f}, x);
      ++t.by_mpfr;
    }
    got = name == "pow" ? lk::fmath::pow(x, 1.73f) : lk::tools::ours({name, x, 0});
    plain = static_cast<float>(d);
  }
  tally(u, got, plain, r, t);
  // sin, tan and atan are odd, cos even: -x is checked with the same exact
  // value (correct rounding is symmetric).
  const bool odd = fn == "sin" || fn == "tan" || fn == "atan";
  if (odd || fn == "cos") {
    const float expected = odd ? -r.result : r.result;
    tally(u ^ 0x80000000U, lk::tools::ours({fn, -x, 0}), bare(fn, -x), {expected, r.hard}, t);
  }
}

// The functions whose negative arguments check_one() covers with the
// positive ones.
bool symmetric(const std::string& fn) { return fn == "sin" || fn == "cos" || fn == "tan" || fn == "atan"; }

Tally check_all(const std::string& fn, unsigned threads) {
  // pow_1_73: the bases the module can take (negative ones stop it first).
  const uint64_t end = fn == "pow_1_73" || symmetric(fn) ? 0x80000000ULL : 0x100000000ULL;
  constexpr uint64_t kChunk = 1 << 16;
  std::atomic<uint64_t> next{0};
  std::mutex m;
  Tally total;
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) {
    pool.emplace_back([&] {
      Tally t;
      for (;;) {
        const uint64_t start = next.fetch_add(kChunk);
        if (start >= end) break;
        for (uint64_t u = start; u < start + kChunk && u < end; ++u) check_one(fn, static_cast<uint32_t>(u), t);
      }
      std::lock_guard<std::mutex> lock(m);
      total.checked += t.checked;
      total.wrong += t.wrong;
      total.bare_wrong += t.bare_wrong;
      total.by_mpfr += t.by_mpfr;
      total.hard.insert(total.hard.end(), t.hard.begin(), t.hard.end());
      total.wrong_examples.insert(total.wrong_examples.end(), t.wrong_examples.begin(), t.wrong_examples.end());
    });
  }
  for (auto& th : pool) th.join();
  std::sort(total.hard.begin(), total.hard.end(),
            [](const lk::fmath::HardCase& a, const lk::fmath::HardCase& b) { return a.x < b.x; });
  return total;
}

void write_table(std::ostream& out, const std::string& fn, const Tally& t) {
  std::string name = fn == "pow_1_73" ? "Pow173" : fn;
  name[0] = static_cast<char>(std::toupper(name[0]));
  out << "constexpr HardCase k" << name << "[] = {\n";
  for (const auto& h : t.hard) {
    char line[64];
    std::snprintf(line, sizeof line, "    {0x%08" PRIx32 ", 0x%08" PRIx32 "},  // %a\n", h.x, h.result,
                  static_cast<double>(from_bits(h.x)));
    out << line;
  }
  out << "};\n";
}

int run_all(const std::vector<std::string>& fns, unsigned threads, const char* tables) {
  std::ofstream out;
  if (tables != nullptr) out.open(tables);
  uint64_t wrong = 0;
  for (const auto& fn : fns) {
    const auto started = std::chrono::steady_clock::now();
    const Tally t = check_all(fn, threads);
    std::printf("%-8s %10" PRIu64 " arguments  %6" PRIu64 " wrong  (the double result rounded alone: %" PRIu64
                " wrong)  %4zu hard  %" PRIu64 " by MPFR  %.0f s\n",
                fn.c_str(), t.checked, t.wrong, t.bare_wrong, t.hard.size(), t.by_mpfr,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    for (uint32_t u : t.wrong_examples) std::printf("         wrong at %08" PRIx32 " (%a)\n", u, from_bits(u));
    std::fflush(stdout);
    if (out.is_open()) {
      write_table(out, fn, t);
      out.flush();
    }
    wrong += t.wrong;
  }
  return wrong == 0 ? 0 : 1;
}

// ---- a sample, or another build's results -----------------------------------

int report(const std::vector<Case>& cases, const std::vector<float>& results) {
  std::map<std::string, std::pair<uint64_t, uint64_t>> counts;  // checked, wrong
  uint64_t wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string key = c.fn == "pow" ? "pow" : c.fn;
    auto& n = counts[key];
    ++n.first;
    const Reference r = reference(c);
    if (!same(results[i], r.result)) {
      ++n.second;
      ++wrong;
      if (wrong <= 10) {
        std::printf("wrong: %s(%a, %a) = %a, correctly rounded %a\n", c.fn.c_str(), c.x, c.y, results[i], r.result);
      }
    }
  }
  for (const auto& [fn, n] : counts) {
    std::printf("%-8s %10" PRIu64 " arguments  %6" PRIu64 " wrong\n", fn.c_str(), n.first, n.second);
  }
  return wrong == 0 ? 0 : 1;
}

int run_sample(uint64_t count, uint64_t seed) {
  const std::vector<Case> cases = lk::tools::sample(count, seed);
  std::vector<float> results;
  results.reserve(cases.size());
  for (const Case& c : cases) results.push_back(lk::tools::ours(c));
  return report(cases, results);
}

int run_verify(const char* path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "float_math_check: cannot read %s\n", path);
    return 2;
  }
  std::vector<Case> cases;
  std::vector<float> results;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string fn;
    uint32_t x, y, r;
    if (!(fields >> fn >> std::hex >> x >> y >> r)) continue;
    cases.push_back({fn, from_bits(x), from_bits(y)});
    results.push_back(from_bits(r));
  }
  if (cases.empty()) {
    std::fprintf(stderr, "float_math_check: no results in %s\n", path);
    return 2;
  }
  return report(cases, results);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--all") {
    unsigned threads = 4;
    const char* tables = nullptr;
    std::vector<std::string> fns;
    for (size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--threads" && i + 1 < args.size()) {
        threads = static_cast<unsigned>(std::stoul(args[++i]));
      } else if (args[i] == "--everywhere") {
        everywhere = true;
      } else if (args[i] == "--tables" && i + 1 < args.size()) {
        tables = argv[1 + ++i];
      } else {
        fns.push_back(args[i]);
      }
    }
    if (fns.empty()) fns = {"sin", "cos", "tan", "atan", "exp", "log", "pow_1_73", "pow_4"};
    return run_all(fns, threads, tables);
  }
  if (!args.empty() && args[0] == "--sample") {
    const uint64_t count = args.size() > 1 ? std::stoull(args[1]) : 2000000;
    const uint64_t seed = args.size() > 2 ? std::stoull(args[2]) : 1;
    return run_sample(count, seed);
  }
  if (args.size() == 2 && args[0] == "--verify") return run_verify(argv[2]);
  std::fprintf(stderr,
               "usage: float_math_check --all [--threads N] [--everywhere] [--tables FILE] [FUNCTION ...]\n"
               "       float_math_check --sample [COUNT [SEED]]\n"
               "       float_math_check --verify FILE\n");
  return 2;
}
