/*
 * Runs the frequency dialogue, builds a table of rows and prints it. A single frequency is
 * returned as a sweep of one row, so both answers to the first question have the same form. Rows
 * are computed through a function supplied by the caller and stored before write_rows prints them.
 */
#include "volume1/guide_rows.h"

#include <string>

#include "common/input.h"
#include "common/output.h"

namespace lk::volume1 {

F row_frequency(F fc, F step, int i) { return (i * step) * fc + fc; }

int row_count(F n) {
  if (n > kMaxGuideRows) n = kMaxGuideRows;
  int count = 0;
  while (F(count + 1) <= n) ++count;
  return count;
}

GuideRows compute_rows(F n, const std::function<GuideRow(int)>& row) {
  GuideRows rows;
  rows.count = row_count(n);
  // The row function counts from 1, as row_frequency does, while the array counts from 0.
  for (int i = 1; i <= rows.count; ++i) rows.row[static_cast<size_t>(i - 1)] = row(i);
  return rows;
}

Sweep ask_sweep(F k, F size) {
  const std::string multiple = ask_text("Do you want multiple frequency data (y or n)");
  if (multiple != "y") {
    F f = ask_number("Frequency F in GHZ.");
    while (k / size > f) {
      print(Dest::Screen, {"F is below cutoff. Choose a larger value."});
      f = ask_number("Frequency F in GHZ.");
    }
    const F fc = k / size;
    // The step is chosen so that row 1 lands on f: fc = 6 and f = 9 give 0.5, and 0.5 * 6 + 6 = 9.
    return {fc, (f - fc) / fc, 1};
  }
  const F step = ask_number("Normalized frequency step");
  const F n = ask_number("Number of steps (Less than 21)");
  return {k / size, step, n};
}

void write_rows(const GuideRows& rows, const char* frequency_label, const char* ohms) {
  for (int i = 0; i < rows.count; ++i) {
    const GuideRow& r = rows.row[static_cast<size_t>(i)];
    print(Dest::File, Dest::Screen,
          {frequency_label, r.frequency, "GHz.", comma, "Free space wavelength =", r.lambda0, "cm."});
    print(Dest::File, {"Guide wavelength =", r.lambda_g, "cm."});
    print(Dest::Screen, {"Guide wavelength =", r.lambda_g, "cm.", comma});
    print(Dest::File, {"Wave impedance Zw = ", r.zw, ohms});
    print(Dest::Screen, {"Zw = ", r.zw, ohms, comma});
    print(Dest::File, Dest::Screen, {"Attenuation =", r.attenuation, "dB./m"});
    print(Dest::File, Dest::Screen, {" "});
  }
}

}  // namespace lk::volume1
