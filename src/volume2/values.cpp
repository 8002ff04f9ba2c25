/*
 * Keeps one shared set of values; a reset overwrites it in place, so references stay valid.
 */
#include "volume2/values.h"

namespace lk::volume2 {

namespace {
WorkingValues g_values;
}

WorkingValues& working_values() { return g_values; }
void reset_working_values() { g_values = WorkingValues{}; }

}  // namespace lk::volume2
