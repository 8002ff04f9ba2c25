// The cross-sections of the Volume 1 line calculators, to scale: every
// dimension labelled with the name and value of the dialogue, the
// dielectric shaded with its kappa, the main results in a caption. Each
// call draws the section again with what the run has computed so far and
// writes it whole as "<letter>-section.svg" (DOZOD: "E-coplanar.svg" and
// "E-broadside.svg"). The module begins its pictures itself
// (pictures::begin) at the start of the run.
#pragma once

#include "common/arith.h"

namespace lk::pictures {

// RUDE: a strip W by T on a substrate H (Kappa, Kappa Y) over the ground
// plane; the caption gives Ke and Zc.
void microstrip(F W, F T, F H, F kappa, F kappaY, F Ke, F Zc);
// RUDE: the attenuation at one frequency added to the caption; ad and ac
// in nepers per centimetre as computed, shown in dB/cm as printed.
void microstrip_loss(F f, F tand, F ad, F ac);

// RUZIR: two strips of width W a gap S apart on a substrate H.
void coupled_microstrip(F W, F S, F H, F kappa, F u, F g, F Kee, F Keo, F Zce, F Zco, F C);

// ZODO: a strip W by T centred between ground planes 2H apart.
void strip_line(F W, F T, F spacing, F kappa, F Zc);

// DOZOD: the two strips side by side a gap S apart, and stacked a
// separation S apart, between ground planes 2H apart.
void coplanar_strips(F W, F T, F S, F spacing, F kappa, F Zce, F Zco, F C);
void broadside_strips(F W, F T, F S, F spacing, F kappa, F Zce, F Zco, F C);

// VEZ: the centre strip S between the slots W and the ground planes, all T
// thick, on a substrate H with air below.
void coplanar_waveguide(F W, F S, F T, F H, F kappa, F keff, F q, F Zc);

// ZODO and VEZ: the attenuation at one frequency (dB/cm, as printed) added
// to the caption of the section drawn last.
void section_loss(F f, F tand, F ad, F ac);

}  // namespace lk::pictures
