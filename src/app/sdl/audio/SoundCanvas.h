#pragma once

#include <cstdint>
#include <vector>

namespace app {

enum class Wave { Sine, Triangle, Square, Saw };

// How a voice swells and fades: a linear attack, an exponential decay (per second, 0 holds the
// level) and a linear release into the end of its length, so no voice starts or stops with a click.
struct Envelope {
  float attack = 0.004f;
  float decay = 0;
  float release = 0.02f;
};

// One pitched voice whose pitch glides (exponentially, as the ear hears it) from startHz to endHz.
struct Tone {
  float start = 0;
  float length = 0.1f;
  float startHz = 440;
  float endHz = 440;
  Wave wave = Wave::Sine;
  float gain = 1;
  Envelope envelope;
};

// A burst of white noise through a low-pass whose cutoff glides and a high-pass that takes the
// rumble away: swooshes, thuds, claps and crackles.
struct NoiseBurst {
  float start = 0;
  float length = 0.1f;
  float lowpassStartHz = 8000;
  float lowpassEndHz = 8000;
  float highpassHz = 0;
  float gain = 1;
  Envelope envelope;
  std::uint32_t seed = 1;
};

// A mono clip being composed: voices are summed into it, then it is scaled to a chosen peak.
class SoundCanvas {
 public:
  SoundCanvas(int sampleRate, float seconds);

  int sampleRate() const { return sampleRate_; }
  float seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

  void Add(const Tone& tone);
  void Add(const NoiseBurst& burst);
  // The finished 16-bit clip: its loudest sample at `peak` of full scale, its ends faded in and out.
  std::vector<std::int16_t> Finish(float peak) const;

 private:
  // The samples a voice covers, cut to the canvas.
  struct Span {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  Span SpanOf(float start, float length) const;
  // The attack and release ramps at t; the decay is followed sample by sample.
  float Ramps(const Envelope& envelope, float t, float length) const;
  float WaveAt(Wave wave, double phase, double hz) const;

  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace app
