#include "app/sdl/audio/SoundCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/sdl/audio/Dice.h"

namespace app {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Long enough to hide the step from or to silence, short enough not to soften a hit.
constexpr float kEdgeFadeSeconds = 0.003f;
// Odd harmonics for the square, all of them for the saw: enough for a bright edge.
constexpr int kHarmonics = 8;
// A gliding filter's coefficients are renewed this often (in samples): finer steps are not heard.
constexpr std::size_t kCutoffStride = 32;

// The factor per sample that glides exponentially (as the ear hears pitch) from `from` to `to`.
double GlideStep(double from, double to, double samples) { return std::pow(to / from, 1 / samples); }

// One-pole low-pass coefficient for a cutoff.
double Smoothing(double hz, int sampleRate) { return 1 - std::exp(-kTwoPi * hz / sampleRate); }

}  // namespace

SoundCanvas::SoundCanvas(int sampleRate, float seconds)
    : sampleRate_(sampleRate),
      samples_(seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate)))
                           : 0) {}

SoundCanvas::Span SoundCanvas::SpanOf(float start, float length) const {
  const auto rate = static_cast<double>(sampleRate_);
  const auto first = static_cast<std::size_t>(std::max(0.0, std::round(start * rate)));
  if (first >= samples_.size() || length <= 0) return {};
  const auto wanted = static_cast<std::size_t>(std::round(length * rate));
  return {first, std::min(wanted, samples_.size() - first)};
}

float SoundCanvas::Ramps(const Envelope& envelope, float t, float length) const {
  const float attack = envelope.attack > 0 ? std::min(1.0f, t / envelope.attack) : 1.0f;
  const float release = envelope.release > 0 ? std::min(1.0f, (length - t) / envelope.release) : 1.0f;
  return std::max(0.0f, attack * release);
}

float SoundCanvas::WaveAt(Wave wave, double phase, double hz) const {
  const double sine = std::sin(phase);
  if (wave == Wave::Sine) return static_cast<float>(sine);
  if (wave == Wave::Triangle) return static_cast<float>(2 / std::numbers::pi * std::asin(sine));
  // Harmonics by the recurrence sin(kx) = 2 cos(x) sin((k-1)x) - sin((k-2)x), stopping short of
  // the Nyquist frequency so that high notes do not alias.
  const bool oddOnly = wave == Wave::Square;
  const int highest =
      std::min(oddOnly ? 2 * kHarmonics - 1 : kHarmonics, static_cast<int>(0.45 * sampleRate_ / hz));
  const double twiceCosine = 2 * std::cos(phase);
  double previous = 0, current = sine, sum = 0;
  for (int k = 1; k <= highest; ++k) {
    if (!oddOnly || k % 2 == 1) sum += current / k;
    const double next = twiceCosine * current - previous;
    previous = current;
    current = next;
  }
  return static_cast<float>((oddOnly ? 4 : 2) / std::numbers::pi * sum);
}

void SoundCanvas::Add(const Tone& tone) {
  const Span span = SpanOf(tone.start, tone.length);
  const double rate = sampleRate_;
  const double glide = GlideStep(tone.startHz, tone.endHz, tone.length * rate);
  const double fade = std::exp(-tone.envelope.decay / rate);
  double hz = tone.startHz, decay = 1, phase = 0;
  for (std::size_t i = 0; i < span.count; ++i) {
    const float level =
        Ramps(tone.envelope, static_cast<float>(i / rate), tone.length) * static_cast<float>(decay);
    samples_[span.first + i] += tone.gain * level * WaveAt(tone.wave, phase, hz);
    phase += kTwoPi * hz / rate;
    if (phase >= kTwoPi) phase -= kTwoPi;
    hz *= glide;
    decay *= fade;
  }
}

void SoundCanvas::Add(const NoiseBurst& burst) {
  const Span span = SpanOf(burst.start, burst.length);
  const double rate = sampleRate_;
  const double nyquist = rate / 2;
  const double glide = GlideStep(burst.lowpassStartHz, burst.lowpassEndHz, burst.length * rate);
  const double fade = std::exp(-burst.envelope.decay / rate);
  const double highpass = burst.highpassHz > 0 ? Smoothing(burst.highpassHz, sampleRate_) : 0;
  Dice dice(burst.seed);
  double cutoff = burst.lowpassStartHz, smoothing = 0, makeUp = 1, decay = 1;
  double low1 = 0, low2 = 0, rumble = 0;
  for (std::size_t i = 0; i < span.count; ++i) {
    if (i % kCutoffStride == 0) {
      const double heard = std::min(cutoff, nyquist);
      smoothing = Smoothing(heard, sampleRate_);
      // A narrow band carries less power than white noise: make up for it so gains compare with tones.
      makeUp = std::min(8.0, std::sqrt(nyquist / std::max(200.0, heard - burst.highpassHz)));
    }
    low1 += smoothing * (dice.Between(-1, 1) - low1);
    low2 += smoothing * (low1 - low2);
    rumble += highpass * (low2 - rumble);
    const float level =
        Ramps(burst.envelope, static_cast<float>(i / rate), burst.length) * static_cast<float>(decay);
    samples_[span.first + i] += burst.gain * level * static_cast<float>((low2 - rumble) * makeUp);
    cutoff *= glide;
    decay *= fade;
  }
}

std::vector<std::int16_t> SoundCanvas::Finish(float peak) const {
  std::vector<std::int16_t> out(samples_.size(), 0);
  float loudest = 0;
  for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) return out;
  const float scale = std::clamp(peak, 0.0f, 1.0f) * 32767.0f / loudest;
  const std::size_t fade =
      std::min(samples_.size() / 4, static_cast<std::size_t>(kEdgeFadeSeconds * sampleRate_));
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const std::size_t edge = std::min(i, samples_.size() - 1 - i);
    const float fadeLevel = edge < fade ? static_cast<float>(edge) / static_cast<float>(fade) : 1.0f;
    out[i] = static_cast<std::int16_t>(
        std::lround(std::clamp(samples_[i] * scale * fadeLevel, -32767.0f, 32767.0f)));
  }
  return out;
}

}  // namespace app
