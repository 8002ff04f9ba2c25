#!/usr/bin/python3
# The expected values of the device-file tests, from an independent reader
# (scikit-rf, Debian's python3-scikit-rf). Run once; its output is
# expected.txt beside it:  /usr/bin/python3 expected.py > expected.txt
#
# This scikit-rf (0.15) reads 1.x S files whole. For the other fixtures it
# reads the numbers and the conversions are its own (z2s, y2s, s2z): its
# reader does not know the 2.0 keywords [Two-Port Data Order],
# [Number of Noise Frequencies] and [Noise Data], which are dropped from
# the copy it reads, and it always takes a two-port's pairs as N11 N21 N12
# N22, so a 12_21 file's matrix is transposed back here. It takes the option
# line's fields only in the usual order with none left out before the last,
# so amp_db.s2p's and amp_ri.s2p's are given to it so. The noise answers
# are hand calculations: Fm = 10^(NFmin/10), RN = Rn/R in a 2.0 file.
import os
import re
import sys
import tempfile
import warnings

import numpy as np

warnings.filterwarnings("ignore")
# This scikit-rf still names numpy's removed alias of complex.
np.complex = complex
sys.stderr = open(os.devnull, "w")  # its plotting set-up complains without matplotlib
import skrf  # noqa: E402
from skrf.io.touchstone import Touchstone  # noqa: E402
sys.stderr = sys.__stderr__

HERE = os.path.dirname(os.path.abspath(__file__))
UNKNOWN = re.compile(r"^\s*\[(two-port data order|number of noise frequencies|matrix format)\]", re.I)


OPTION_LINES = {"amp_db.s2p": "# MHz S DB R 50\n", "amp_ri.s2p": "# Hz S RI R 50\n"}


def readable_copy(name):
    """The fixture without what this scikit-rf cannot read."""
    out, skip = [], False
    for line in open(os.path.join(HERE, name)):
        if line.startswith("#") and name in OPTION_LINES:
            line = OPTION_LINES[name]
        low = line.strip().lower()
        if low.startswith("[noise data]"):
            skip = True
        if low.startswith("[end]"):
            skip = False
        if skip or UNKNOWN.match(line):
            continue
        out.append(line)
    d = tempfile.mkdtemp()
    path = os.path.join(d, name)
    with open(path, "w") as f:
        f.writelines(out)
    return path


def matrices(name, transpose_back=False):
    t = Touchstone(readable_copy(name))
    f, a = t.get_sparameter_arrays()  # the values as complex numbers, Hz
    if transpose_back:
        a = np.transpose(a, (0, 2, 1))
    return t, f, a


def g9(v):
    v = float(v)
    return "%.9g" % (0.0 if v == 0 else v)


def ma(c):
    return g9(abs(c)) + "," + g9(np.angle(c, deg=True))


def ri(c):
    return g9(c.real) + "," + g9(c.imag)


def show(name, hz, what, text):
    print("%s %d %s %s" % (name, hz, what, text))


# S files: the values as magnitude, angle and as real, imaginary parts.
for name in ["amp.s2p", "amp_db.s2p", "amp_ri.s2p"]:
    net = skrf.Network(readable_copy(name))
    for k, hz in enumerate(net.f):
        for i in range(2):
            for j in range(2):
                s = net.s[k, i, j]
                show(name, hz, "S%d%d-MA" % (i + 1, j + 1), ma(s))
                show(name, hz, "S%d%d-RI" % (i + 1, j + 1), ri(s))
    if net.noisy:
        for k, hz in enumerate(net.f_noise.f):
            # nfmin is the ratio; rn in ohms (1.x: the file's Rn times z0)
            show(name, hz, "Fm", g9(net.nfmin[k]))
            show(name, hz, "RN", g9(net.rn[k] / 50))

# 2.0, 12_21, reference 25: the matrix as written, transposed back.
t, f, a = matrices("amp_v2.s2p", transpose_back=True)
for k, hz in enumerate(f):
    for i in range(2):
        for j in range(2):
            show("amp_v2.s2p", hz, "S%d%d-MA" % (i + 1, j + 1), ma(a[k, i, j]))
show("amp_v2.s2p", 4e9, "Fm", g9(10 ** (0.55 / 10)))
show("amp_v2.s2p", 4e9, "RN", g9(10 / 25))

# Z normalized (1.x): S = z2s of Z in ohms with z0 = R.
t, f, a = matrices("z_v1.s2p")
s = skrf.network.z2s(a * 50, 50)
for i in range(2):
    for j in range(2):
        show("z_v1.s2p", f[0], "S%d%d-MA" % (i + 1, j + 1), ma(s[0, i, j]))
        show("z_v1.s2p", f[0], "S%d%d-RI" % (i + 1, j + 1), ri(s[0, i, j]))

# Y in siemens (2.0, 21_12): S = y2s with z0 = R.
t, f, a = matrices("y_v2.s2p")
s = skrf.network.y2s(a, 50)
for i in range(2):
    for j in range(2):
        show("y_v2.s2p", f[0], "S%d%d-MA" % (i + 1, j + 1), ma(s[0, i, j]))

# One-port loads: Z in ohms of the reflection, reference 50.
net = skrf.Network(os.path.join(HERE, "load.s1p"))
z = skrf.network.s2z(net.s, 50)
for k, hz in enumerate(net.f):
    show("load.s1p", hz, "ZL", ri(z[k, 0, 0]))
