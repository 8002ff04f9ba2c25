// The frequency dialogue and the table of rows shared by the rectangular and
// circular waveguide calculators: one frequency above the dominant-mode
// cutoff, or a sweep of up to 20 rows in steps of a fraction of the cutoff.
#pragma once

#include <array>
#include <functional>

#include "common/arith.h"

namespace lk::volume1 {

// The values of one row, at one frequency.
struct GuideRow {
  F frequency;    // GHz
  F lambda0;      // free-space wavelength, cm
  F lambda_g;     // guide wavelength, cm
  F zw;           // wave impedance, ohms
  F attenuation;  // dB/m
};

inline constexpr int kMaxGuideRows = 20;

// The rows of a run, all computed before anything is written.
struct GuideRows {
  int count = 0;
  std::array<GuideRow, kMaxGuideRows> row{};
};

// The frequencies asked for: the cutoff fc, the normalized step and the row
// count N, row i lying at fc * (1 + i * step).
struct Sweep {
  F fc;
  F step;
  F n;
};

// Row i's frequency: (i * step) * fc + fc.
F row_frequency(F fc, F step, int i);
// The number of rows of a count N: N above 20 is taken as 20, and the rows
// are i = 1, 2, ... while i <= N (a fraction is cut off, N below 1 gives none).
int row_count(F n);
// Rows 1 .. row_count(n), each made by row(i).
GuideRows compute_rows(F n, const std::function<GuideRow(int)>& row);

// Asks whether multiple frequencies are wanted, then either one frequency
// (asked again while it is below the cutoff k / size) or the step and the
// row count. The cutoff is k / size.
Sweep ask_sweep(F k, F size);

// Writes the rows to the report file and to the screen: five report lines a
// row, three screen statements joined by print zones. The frequency's label
// and the impedance's unit are the calculator's own.
void write_rows(const GuideRows& rows, const char* frequency_label, const char* ohms);

}  // namespace lk::volume1
