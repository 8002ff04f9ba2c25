// The working values of the Volume 2 program, one set per module. They are
// 0 and empty when the program starts; the menu resets them each time it is
// shown, and so does every hard copy.
#pragma once

#include "volume2/deduvoz.h"
#include "volume2/vaveziv.h"
#include "volume2/vuzuvava.h"

namespace lk::volume2 {

struct WorkingValues {
  VuzuvavaValues vuzuvava;
  VavezivValues vaveziv;
  DeduvozValues deduvoz;
};

WorkingValues& working_values();
// Every number to 0, every text empty.
void reset_working_values();

}  // namespace lk::volume2
