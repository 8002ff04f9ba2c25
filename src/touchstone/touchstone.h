// The reader of a measured device's data file (Touchstone 1.x and 2.0, one
// and two ports): the network data at each frequency as written and as S
// parameters referred to the file's reference resistance, and the noise
// parameters of a two-port. The page uses it to type a device's answers.
#pragma once

#include <complex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lk::touchstone {

using Complex = std::complex<double>;

// Files larger than this are refused unread.
inline constexpr size_t kMaxFileSize = 10 * 1000 * 1000;

enum class Parameter { S, Y, Z };
enum class Format { DB, MA, RI };

// A number of the file: its value and its text as written.
struct Number {
  double value = 0;
  std::string text;
};

// One value of the network data in the file's format: dB and angle,
// magnitude and angle, or real and imaginary part.
struct Pair {
  Number a, b;
};

struct Point {
  std::string hz;        // the frequency in hertz, a plain decimal number
  std::string in_unit;   // the same in the file's unit ("4.5" for 4.5 GHz)
  double hz_value = 0;
  // Element ij of the file's matrix at data[2 * i + j] (0-based), as
  // written; s the same element as an S parameter, real and imaginary.
  std::vector<Pair> data;
  std::vector<Complex> s;
};

// Noise parameters at one frequency: the minimum noise figure in dB, the
// source reflection coefficient for it (magnitude, angle in degrees) and the
// effective noise resistance normalized to the reference.
struct NoisePoint {
  std::string hz;
  std::string in_unit;
  Number nfmin_db, gamma_mag, gamma_deg, rn;
  bool rn_as_written = true;  // false where rn was converted from ohms
};

struct Network {
  int version = 1;  // 1 for 1.x, 2 for 2.0
  int ports = 0;
  Parameter parameter = Parameter::S;
  Format format = Format::MA;
  std::string unit = "GHz";
  Number reference{50, "50"};  // ohms
  std::vector<Point> points;
  std::vector<NoisePoint> noise;
};

// Why a file was refused: the line (1-based; 0 for the file as a whole).
struct Error {
  int line = 0;
  std::string reason;
};

// "line 7: ..." or the reason alone for the file as a whole.
std::string describe(const Error& e);

// Reads a file's text. The name's extension (.s1p, .s2p) gives the port
// count of a 1.x file; without one, the first data line tells it.
std::variant<Network, Error> read(std::string_view text, std::string_view file_name);

// A value of the file's format (dB or magnitude and angle in degrees, or
// real and imaginary part) as a complex number.
Complex value_of(const Pair& p, Format f);

// S parameters of normalized Z or Y parameters (one or two ports, element
// ij at [2 * i + j]).
std::vector<Complex> s_from_z(const std::vector<Complex>& z);
std::vector<Complex> s_from_y(const std::vector<Complex>& y);

// The plain decimal text of the number `text` (a Touchstone number) times
// ten to the power `shift`: "4.5E+00" shifted by 9 is "4500000000".
std::string plain_decimal(std::string_view text, int shift);

}  // namespace lk::touchstone
