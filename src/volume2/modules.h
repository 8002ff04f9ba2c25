// The three modules of Volume 2. Every module runs from its opening screen
// to its closing sequence and returns to the menu.
#pragma once

namespace lk::volume2 {

void vuzuvava();  // M: double-stub matching, "MDATA"
void vaveziv();   // N: lumped-element matching, "NDATA"
void deduvoz();   // O: two-port to three-port conversion, "ODATA"

}  // namespace lk::volume2
