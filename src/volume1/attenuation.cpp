/*
 * Asks for the loss tangent and then the frequency, and prints them with the loss figures the
 * caller has computed; the one calculation here is the total, ad + ac.
 */
#include "volume1/attenuation.h"

#include "common/input.h"
#include "common/output.h"

namespace lk::volume1 {

LossData ask_loss_data() {
  LossData data;
  data.tand = lk::ask_number("Loss tangent");
  data.f = lk::ask_number("Frequency in GHz. ");
  return data;
}

void print_attenuation(const LossData& data, F ad, F ac, bool total_screen_first) {
  lk::print(Dest::File, Dest::Screen,
            {"Frequency =", data.f, "GHz.", lk::comma, "Loss tangent =", data.tand});
  lk::print(Dest::File, Dest::Screen, {"Dielectric loss attenuation =", ad, "dB./cm"});
  lk::print(Dest::File, Dest::Screen, {"Conductor loss attenuation =", ac, "dB./cm"});
  const lk::Row total{"Total attenuation =", ad + ac, "dB./cm."};
  // The flag changes the order of destinations for this line alone; both still receive it.
  if (total_screen_first) {
    lk::print(Dest::Screen, Dest::File, total);
  } else {
    lk::print(Dest::File, Dest::Screen, total);
  }
}

}  // namespace lk::volume1
