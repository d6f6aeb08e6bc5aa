// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn_chime.h"

#include <algorithm>
#include <cmath>

#include "exact_math.h"

namespace music {

namespace {

constexpr double kTwoPi = 6.283185307179586476925;
constexpr double kLengthSeconds = 0.45;
constexpr double kAttackSeconds = 0.004;  // soft enough not to click
constexpr double kFadeSeconds = 0.16;     // the tail fades to exact silence
constexpr double kPeak = 0.42;            // about -7.5 dBFS

// A small temple bell: a fundamental with a slightly detuned twin for shimmer
// and a few quickly dying upper partials.
struct Partial {
  double ratio;
  double amplitude;
  double decaySeconds;
};
constexpr Partial kBell[] = {
    {1.000, 1.00, 0.30}, {1.004, 0.35, 0.26}, {2.000, 0.30, 0.15},
    {3.010, 0.12, 0.08}, {4.160, 0.05, 0.04},
};

// Two strokes a fifth apart, rising: the second answers the first.
struct Stroke {
  double startSeconds;
  double frequency;
  double level;
};
constexpr Stroke kStrokes[] = {{0.000, 880.0, 0.8}, {0.105, 1318.51, 1.0}};

void addStroke(std::vector<double>& out, const Stroke& stroke) {
  const auto first = static_cast<std::size_t>(stroke.startSeconds * kChimeSampleRate);
  for (const Partial& partial : kBell) {
    const double step = kTwoPi * stroke.frequency * partial.ratio / kChimeSampleRate;
    const double decay = portableExp(-1.0 / (partial.decaySeconds * kChimeSampleRate));
    double envelope = stroke.level * partial.amplitude;
    double phase = 0.0;
    for (std::size_t i = first; i < out.size(); ++i) {
      const double sinceStart = static_cast<double>(i - first) / kChimeSampleRate;
      const double attack = std::min(1.0, sinceStart / kAttackSeconds);
      out[i] += envelope * attack * portableSin(phase);
      phase += step;
      envelope *= decay;
    }
  }
}

}  // namespace

std::vector<std::int16_t> synthesiseTurnChime() {
  const auto count = static_cast<std::size_t>(kLengthSeconds * kChimeSampleRate);
  std::vector<double> mix(count, 0.0);
  for (const Stroke& stroke : kStrokes) addStroke(mix, stroke);

  const auto fadeSamples = static_cast<std::size_t>(kFadeSeconds * kChimeSampleRate);
  for (std::size_t i = 0; i < fadeSamples; ++i) {
    // Raised-cosine fade written as a squared sine, reaching zero at the last sample.
    const double x = static_cast<double>(fadeSamples - 1 - i) / static_cast<double>(fadeSamples - 1);
    const double s = portableSin(0.5 * 3.14159265358979323846 * x);
    mix[count - fadeSamples + i] *= s * s;
  }

  double peak = 0.0;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  const double gain = kPeak * 32767.0 / peak;
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(std::lround(mix[i] * gain));
  return samples;
}

}  // namespace music
