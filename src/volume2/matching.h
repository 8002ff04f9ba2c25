// What the two matching modules share: the load, typed as an admittance or an
// impedance and completed into the other form and normalized to the main
// line, its dialogue, the input-record lines and the failed-option messages.
#pragma once

#include <initializer_list>
#include <string>

#include "common/arith.h"
#include "volume2/scan.h"

namespace lk::volume2 {

struct Load {
  std::string form;  // "YL" or "ZL": the form the user typed
  F GL, BL;          // admittance, siemens
  F RL, XL;          // impedance, ohms
  F Zc;              // main line, ohms
  F rn, xn, gn, bn;  // normalized to Zc
};

// The other form of the typed load: YL from ZL or ZL from YL.
void complete_load(Load& load);
// rn = RL/Zc, xn = XL/Zc, gn = GL*Zc, bn = BL*Zc.
void normalize_load(Load& load);

// The load form, its two parts and the main line's impedance, each asked
// until valid.
void ask_load_form_and_parts(Load& load);
void ask_line_impedance(Load& load);

// A text answer asked again after the invalid-response line until it is one
// of the accepted answers; `before_retry` reprints what goes before it.
std::string ask_choice(const char* prompt, std::initializer_list<const char*> accepted,
                       void (*before_retry)() = nullptr);

// The report-file lines of the load and the main line.
void write_load_record(const Load& load);

// The load as the frequency scan models it: its form and normalized parts.
void hand_over_load(const Load& load, MatchedNetwork& net);

// The screen and report-file messages of an option that cannot match.
void report_failed_option(char option);

}  // namespace lk::volume2
