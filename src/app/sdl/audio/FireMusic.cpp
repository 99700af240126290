/*
 * Divides the canvas into 64 equal sixteenth steps and writes drums, bass and arpeggio bar by bar.
 * Every position and note length is a multiple of the step, so the tempo follows from the clip's
 * length: 8 s gives steps of 0.125 s and beats of 0.5 s.
 */
#include "app/sdl/audio/FireMusic.h"

#include <array>

#include "app/sdl/audio/MidiPitch.h"

namespace app {
namespace {

constexpr int kBars = 4;
constexpr int kStepsPerBar = 16;
constexpr int kSteps = kBars * kStepsPerBar;

// A minor, F, C, G: the root of each bar's chord and its chord tones above it.
constexpr std::array<int, kBars> kRoots{45, 41, 48, 43};
constexpr std::array<std::array<int, 3>, kBars> kChords{{{0, 3, 7}, {0, 4, 7}, {0, 4, 7}, {0, 4, 7}}};
// Which chord tone (0..2, +3 an octave up) each sixteenth of the arpeggio plays.
constexpr std::array<int, kStepsPerBar> kArpeggio{0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 2, 3};

struct Grid {
  float step;
  float At(int bar, int stepInBar) const { return step * static_cast<float>(bar * kStepsPerBar + stepInBar); }
};

// Indices from 3 up repeat the chord an octave higher: in bar 0, index 4 gives 45 + 24 + 3 + 12 =
// 84.
int ChordTone(int bar, int index) {
  const int octaves = index / 3;
  return kRoots[bar] + 24 + kChords[bar][index % 3] + 12 * octaves;
}

void AddKick(SoundCanvas& canvas, float at, float step) {
  canvas.Add(Tone{at, step * 1.2f, 150, 45, Wave::Sine, 1.0f, {0.002f, 14, 0.03f}});
}

void AddSnare(SoundCanvas& canvas, float at, float step, std::uint32_t seed) {
  canvas.Add(NoiseBurst{at, step * 0.9f, 7000, 3000, 1200, 0.35f, {0.001f, 22, 0.03f}, seed});
  canvas.Add(Tone{at, step * 0.5f, 240, 180, Wave::Triangle, 0.25f, {0.001f, 30, 0.02f}});
}

void AddHat(SoundCanvas& canvas, float at, float step, std::uint32_t seed) {
  canvas.Add(NoiseBurst{at, step * 0.35f, 14000, 12000, 7000, 0.12f, {0.001f, 60, 0.01f}, seed});
}

void AddDrums(SoundCanvas& canvas, const Grid& grid, int bar) {
  for (int beat = 0; beat < 4; ++beat) {
    // Runs from 1 to 16 over the four bars; the two multipliers keep snare and hat seeds apart, so
    // no two hits share their noise.
    const auto seed = static_cast<std::uint32_t>(bar * 4 + beat + 1);
    AddKick(canvas, grid.At(bar, beat * 4), grid.step);
    // Snare on the second and fourth beats; the hat falls halfway through every beat.
    if (beat % 2 == 1) AddSnare(canvas, grid.At(bar, beat * 4), grid.step, seed * 7919u);
    AddHat(canvas, grid.At(bar, beat * 4 + 2), grid.step, seed * 104729u);
  }
}

// Pumping eighths, root and octave.
void AddBass(SoundCanvas& canvas, const Grid& grid, int bar) {
  // The last eighth starts at step 62 and lasts 1.7 steps, ending before the loop point at 64.
  // Keep it under 2.
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float hz = MidiHz(static_cast<float>(kRoots[bar] + (eighth % 2 == 1 ? 12 : 0)));
    canvas.Add(
        Tone{grid.At(bar, eighth * 2), grid.step * 1.7f, hz, hz, Wave::Saw, 0.32f, {0.004f, 6, 0.03f}});
  }
}

void AddArpeggio(SoundCanvas& canvas, const Grid& grid, int bar) {
  for (int step = 0; step < kStepsPerBar; ++step) {
    const float hz = MidiHz(static_cast<float>(ChordTone(bar, kArpeggio[step])));
    // The first sixteenth of each beat is louder, marking the pulse.
    const float accent = step % 4 == 0 ? 0.2f : 0.14f;
    canvas.Add(Tone{grid.At(bar, step), grid.step * 0.8f, hz, hz, Wave::Square, accent, {0.003f, 9, 0.02f}});
  }
}

}  // namespace

void ComposeFireMusic(SoundCanvas& canvas) {
  const Grid grid{canvas.seconds() / static_cast<float>(kSteps)};
  for (int bar = 0; bar < kBars; ++bar) {
    AddDrums(canvas, grid, bar);
    AddBass(canvas, grid, bar);
    AddArpeggio(canvas, grid, bar);
  }
}

}  // namespace app
