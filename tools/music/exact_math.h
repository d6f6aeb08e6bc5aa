// SPDX-License-Identifier: GPL-3.0-or-later
// Sine and exponential from additions and multiplications only, so the synthesised
// effect comes out bit for bit the same whatever maths library the machine has.
#pragma once

namespace music {

double portableSin(double x);
double portableExp(double x);  // meant for small |x|, as in per-sample decay factors

}  // namespace music
