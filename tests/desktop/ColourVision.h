// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a colour looks to eyes that lack one kind of cone, by the simulation of Machado,
// Oliveira and Fernandes (2009) at full severity, and how far apart two colours look, by
// CIEDE2000. For the tests that the forces are told apart without colour.
#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>

namespace zolga::test {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Grey };

namespace vision_detail {
inline double ToLinear(double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); }
inline double ToSrgb(double l) {
  l = std::clamp(l, 0.0, 1.0);
  return l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
}
using Matrix = std::array<std::array<double, 3>, 3>;
// The simulation's matrices at severity 1, over linear RGB.
constexpr Matrix kProtan = {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan = {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan = {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

struct Lab {
  double L, a, b;
};
inline Lab ToLab(std::array<double, 3> lin) {
  // Linear sRGB to XYZ (D65), then to L*a*b*.
  const double X = 0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2];
  const double Y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
  const double Z = 0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2];
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  const double fx = f(X / 0.95047), fy = f(Y / 1.0), fz = f(Z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}
}  // namespace vision_detail

// The colour as the eyes of `v` see it, as linear RGB.
inline std::array<double, 3> Seen(QColor c, Vision v) {
  using namespace vision_detail;
  const std::array<double, 3> lin = {ToLinear(c.redF()), ToLinear(c.greenF()), ToLinear(c.blueF())};
  const Matrix* m = v == Vision::Protanopia ? &kProtan : v == Vision::Deuteranopia ? &kDeutan : v == Vision::Tritanopia ? &kTritan : nullptr;
  if (v == Vision::Grey) {
    const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
    return {y, y, y};
  }
  if (m == nullptr) return lin;
  std::array<double, 3> out{};
  for (int i = 0; i < 3; ++i)
    out[static_cast<std::size_t>(i)] = std::clamp((*m)[static_cast<std::size_t>(i)][0] * lin[0] +
                                                      (*m)[static_cast<std::size_t>(i)][1] * lin[1] +
                                                      (*m)[static_cast<std::size_t>(i)][2] * lin[2],
                                                  0.0, 1.0);
  return out;
}

// CIEDE2000 between two colours given in L*a*b*.
inline double DeltaE2000(const vision_detail::Lab& a, const vision_detail::Lab& b) {
  const double pi = std::acos(-1.0);
  const auto deg = [pi](double r) { return r * 180 / pi; };
  const auto rad = [pi](double d) { return d * pi / 180; };
  const double C1 = std::hypot(a.a, a.b), C2 = std::hypot(b.a, b.b), Cm = (C1 + C2) / 2;
  const double G = 0.5 * (1 - std::sqrt(std::pow(Cm, 7) / (std::pow(Cm, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + G) * a.a, a2 = (1 + G) * b.a;
  const double C1p = std::hypot(a1, a.b), C2p = std::hypot(a2, b.b);
  const auto hue = [&](double bb, double aa) {
    if (bb == 0 && aa == 0) return 0.0;
    const double h = deg(std::atan2(bb, aa));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(a.b, a1), h2 = hue(b.b, a2);
  const double dL = b.L - a.L, dC = C2p - C1p;
  double dh = 0;
  if (C1p * C2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(C1p * C2p) * std::sin(rad(dh / 2));
  const double Lm = (a.L + b.L) / 2, Cpm = (C1p + C2p) / 2;
  double hm = h1 + h2;
  if (C1p * C2p != 0) {
    if (std::abs(h1 - h2) <= 180) hm = (h1 + h2) / 2;
    else hm = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double T = 1 - 0.17 * std::cos(rad(hm - 30)) + 0.24 * std::cos(rad(2 * hm)) + 0.32 * std::cos(rad(3 * hm + 6)) -
                   0.20 * std::cos(rad(4 * hm - 63));
  const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
  const double Rc = 2 * std::sqrt(std::pow(Cpm, 7) / (std::pow(Cpm, 7) + std::pow(25.0, 7)));
  const double Sl = 1 + 0.015 * std::pow(Lm - 50, 2) / std::sqrt(20 + std::pow(Lm - 50, 2));
  const double Sc = 1 + 0.045 * Cpm, Sh = 1 + 0.015 * Cpm * T;
  const double Rt = -std::sin(rad(2 * dTheta)) * Rc;
  return std::sqrt(std::pow(dL / Sl, 2) + std::pow(dC / Sc, 2) + std::pow(dH / Sh, 2) + Rt * (dC / Sc) * (dH / Sh));
}

// CIEDE2000 between two colours as the eyes of `v` see them.
inline double DeltaE2000(QColor c1, QColor c2, Vision v) {
  return DeltaE2000(vision_detail::ToLab(Seen(c1, v)), vision_detail::ToLab(Seen(c2, v)));
}

}  // namespace zolga::test
