// The twelve modules of Volume 1, one source file each. Every module runs
// from its opening screen to its closing sequence and returns to the menu.
#pragma once

namespace lk::volume1 {

void rude();     // A: microstrip line, "ADATA"
void dodur();    // B: microstrip dispersion, "BDATA"
void ruzir();    // C: coupled microstrip, "CDATA"
void zodo();     // D: strip line, "DDATA"
void dozod();    // E: coupled strip line, "EDATA"
void vez();      // F: coplanar waveguide, "FDATA"
void zeraza();   // G: rectangular waveguide, "GDATA"
void dazivi();   // H: circular waveguide, "HDATA"
void zorizad();  // I: ridge waveguide, "IDATA"
void rovavev();  // J: fin line, "JDATA"
void diziz();    // K: terminated transmission line, "KDATA"
void ravudad();  // L: terminated two-port, "LDATA"

}  // namespace lk::volume1
