#include "app/sdl/audio/ClipSynth.h"

#include <string_view>

#include "app/sdl/audio/ClipRecipes.h"
#include "app/sdl/audio/MidiPitch.h"
#include "app/sdl/audio/SoundCanvas.h"

namespace app {
namespace {

constexpr float kBlipPeak = 0.4f;

// FNV-1a: unlike std::hash, the same on every standard library, so a name keeps its pitch.
std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Two octaves of semitones from A4 up: any name lands on a note.
void ComposeBlip(SoundCanvas& canvas, std::string_view name) {
  const float hz = MidiHz(69.0f + static_cast<float>(NameHash(name) % 24));
  const float length = canvas.seconds();
  canvas.Add(Tone{0, length, hz, hz, Wave::Sine, 1.0f, {0.005f, 12, length * 0.25f}});
  canvas.Add(Tone{0, length, hz * 2, hz * 2, Wave::Triangle, 0.15f, {0.005f, 20, length * 0.25f}});
}

}  // namespace

std::vector<std::int16_t> SynthesizeClip(const engine::AudioClip& clip, int sampleRate) {
  SoundCanvas canvas(sampleRate, clip.lengthSeconds);
  if (const ClipRecipe* recipe = FindClipRecipe(clip.name)) {
    recipe->compose(canvas);
    return canvas.Finish(recipe->peak);
  }
  ComposeBlip(canvas, clip.name);
  return canvas.Finish(kBlipPeak);
}

}  // namespace app
