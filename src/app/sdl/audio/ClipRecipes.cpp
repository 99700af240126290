/*
 * Builds the game's named clips by layering tones and noise bursts on a SoundCanvas.
 * SynthesizeClip looks a name up with FindClipRecipe, runs the composer it finds and passes the
 * recipe's peak to Finish, so the gains in a composer only balance its layers against each other.
 * Times are fixed seconds from the clip's start: apart from the fire music, no recipe reads the
 * canvas's length, so a clip given another length needs its recipe retimed. Random parts draw on
 * Dice with fixed seeds, which keeps each clip the same on every run.
 */
#include "app/sdl/audio/ClipRecipes.h"

#include <array>

#include "app/sdl/audio/Dice.h"
#include "app/sdl/audio/FireMusic.h"
#include "app/sdl/audio/MidiPitch.h"

namespace app {
namespace {

// A struck bell: the note, a quieter octave and an inharmonic shimmer that dies first.
void AddBell(SoundCanvas& canvas, float start, float length, float hz, float gain, float decay) {
  // The second envelope number is a decay rate, so a larger one dies sooner: a bell with decay 10
  // has its octave at 16 and its shimmer at 30.
  canvas.Add(Tone{start, length, hz, hz, Wave::Sine, gain, {0.002f, decay, 0.05f}});
  canvas.Add(Tone{start, length, hz * 2, hz * 2, Wave::Sine, gain * 0.3f, {0.002f, decay * 1.6f, 0.05f}});
  // 2.76 is no whole multiple of the note, so this partial stands apart from it and sounds
  // metallic instead of merging into the pitch.
  canvas.Add(
      Tone{start, length, hz * 2.76f, hz * 2.76f, Wave::Sine, gain * 0.12f, {0.001f, decay * 3, 0.05f}});
}

// Start and end frequency are the same, so the pitch holds still; sounds that glide add a Tone
// directly.
void AddNote(SoundCanvas& canvas, float start, float length, float midi, Wave wave, float gain,
             Envelope envelope) {
  const float hz = MidiHz(midi);
  canvas.Add(Tone{start, length, hz, hz, wave, gain, envelope});
}

// The rush of noise is still sounding when the thump and its crack land together at 0.18 s; move
// those two as a pair. The low saw then sinks five semitones, from 110 to about 82 Hz, and ends
// last, at 0.9 s.
void WallGameOver(SoundCanvas& c) {
  c.Add(NoiseBurst{0.0f, 0.26f, 6000, 700, 300, 0.45f, {0.16f, 0, 0.06f}, 11});
  c.Add(Tone{0.18f, 0.55f, 140, 38, Wave::Sine, 1.0f, {0.002f, 6, 0.1f}});
  c.Add(NoiseBurst{0.18f, 0.15f, 2500, 400, 60, 0.5f, {0.001f, 22, 0.04f}, 12});
  c.Add(Tone{0.3f, 0.6f, MidiHz(45), MidiHz(40), Wave::Saw, 0.25f, {0.02f, 2.5f, 0.25f}});
}

// The thump enters at 0.07 s, before the swish ends at 0.1 s, so no gap splits the blow in two.
void WallHit(SoundCanvas& c) {
  c.Add(NoiseBurst{0.0f, 0.1f, 7000, 1500, 800, 0.4f, {0.06f, 0, 0.03f}, 21});
  c.Add(Tone{0.07f, 0.18f, 160, 55, Wave::Sine, 1.0f, {0.002f, 14, 0.05f}});
}

// Two notes a fourth apart, overlapping by 0.02 s. The quiet sine an octave above the second only
// brightens it, so it must keep the same start and length.
void Progress(SoundCanvas& c) {
  AddNote(c, 0.0f, 0.13f, 79, Wave::Triangle, 0.8f, {0.004f, 8, 0.03f});
  AddNote(c, 0.11f, 0.29f, 84, Wave::Triangle, 1.0f, {0.004f, 7, 0.08f});
  AddNote(c, 0.11f, 0.29f, 96, Wave::Sine, 0.2f, {0.004f, 12, 0.08f});
}

void EpicNotification(SoundCanvas& c) {
  constexpr std::array<float, 4> kRising{72, 76, 79, 84};
  for (std::size_t i = 0; i < kRising.size(); ++i) {
    const float start = 0.08f * static_cast<float>(i);
    AddNote(c, start, 1.2f - start, kRising[i], Wave::Square, 0.22f, {0.005f, 2.5f, 0.3f});
  }
  AddNote(c, 0.2f, 1.0f, 96, Wave::Sine, 0.15f, {0.3f, 1.5f, 0.4f});
  AddNote(c, 0.0f, 1.2f, 48, Wave::Triangle, 0.5f, {0.15f, 1.5f, 0.4f});
  c.Add(NoiseBurst{0.0f, 0.4f, 3000, 12000, 2000, 0.12f, {0.3f, 0, 0.1f}, 31});
}

// All four layers start at zero to be heard as one blow. The 467 Hz ring has no simple ratio to
// the others and outlasts them, to 0.45 s.
void BossHit(SoundCanvas& c) {
  c.Add(Tone{0.0f, 0.38f, 110, 40, Wave::Sine, 1.0f, {0.002f, 8, 0.08f}});
  c.Add(NoiseBurst{0.0f, 0.2f, 3000, 400, 80, 0.6f, {0.001f, 15, 0.05f}, 41});
  c.Add(Tone{0.0f, 0.3f, 320, 260, Wave::Square, 0.22f, {0.001f, 14, 0.06f}});
  c.Add(Tone{0.0f, 0.45f, 467, 455, Wave::Sine, 0.2f, {0.001f, 9, 0.1f}});
}

// The pickups start 0.1 s apart and last 0.12 s, so each runs slightly into the next; the fourth
// step, at 0.3 s, is the long note with a bass under it.
void GameStart(SoundCanvas& c) {
  constexpr std::array<float, 3> kPickup{67, 72, 76};
  for (std::size_t i = 0; i < kPickup.size(); ++i) {
    AddNote(c, 0.1f * static_cast<float>(i), 0.12f, kPickup[i], Wave::Square, 0.35f, {0.004f, 6, 0.03f});
  }
  AddNote(c, 0.3f, 0.5f, 79, Wave::Square, 0.4f, {0.004f, 3, 0.15f});
  AddNote(c, 0.3f, 0.5f, 60, Wave::Triangle, 0.5f, {0.004f, 3, 0.15f});
}

// Many hands: claps at random moments over a soft crowd hiss, swelling and then dying away.
void Applause(SoundCanvas& c) {
  c.Add(NoiseBurst{0.0f, 2.5f, 2200, 1600, 400, 0.12f, {0.3f, 0, 1.0f}, 51});
  Dice dice(52);
  constexpr int kClaps = 150;
  for (int i = 0; i < kClaps; ++i) {
    // The latest clap starts before 2.35 s and lasts under 0.06 s, so it is over before the hiss
    // ends at 2.5 s.
    const float at = dice.Between(0.0f, 2.35f);
    // Rises over the first 0.25 s, stays at 1 until 1.4 s, then falls: a clap at 0.125 s gets 0.5,
    // one at 2.35 s about 0.1. Fading towards 2.45 s rather than 2.35 s keeps the factor above
    // zero.
    const float swell = at < 0.25f ? at / 0.25f : (at > 1.4f ? (2.45f - at) / 1.05f : 1.0f);
    const float lowpass = dice.Between(2500, 5000);
    // Braces evaluate their items from left to right, so the dice are drawn in a fixed order.
    // Reordering or adding a draw changes this clap and all later ones.
    c.Add(NoiseBurst{at,
                     dice.Between(0.03f, 0.06f),
                     lowpass,
                     lowpass * 0.8f,
                     dice.Between(600, 1200),
                     dice.Between(0.4f, 1.0f) * swell,
                     {0.001f, dice.Between(60, 90), 0.01f},
                     dice.NextBits()});
  }
}

// The second bell is a fifth higher and starts 0.03 s late, but is cut to end with the first at
// 0.3 s.
void RightBall(SoundCanvas& c) {
  AddBell(c, 0.0f, 0.3f, MidiHz(88), 1.0f, 10);
  AddBell(c, 0.03f, 0.27f, MidiHz(95), 0.5f, 12);
}

// The landing starts at 0.29 s, just before the falling tone ends, at nearly the pitch the fall
// has reached.
void FallRightBall(SoundCanvas& c) {
  c.Add(Tone{0.0f, 0.3f, 1000, 350, Wave::Triangle, 0.9f, {0.005f, 4, 0.05f}});
  c.Add(Tone{0.29f, 0.11f, 360, 330, Wave::Sine, 0.6f, {0.002f, 25, 0.03f}});
}

void ButtonClick(SoundCanvas& c) {
  c.Add(NoiseBurst{0.0f, 0.012f, 9000, 9000, 2000, 0.6f, {0.0005f, 300, 0.004f}, 61});
  c.Add(Tone{0.0f, 0.03f, 1800, 1700, Wave::Sine, 0.5f, {0.0005f, 120, 0.01f}});
  c.Add(Tone{0.0f, 0.05f, 900, 850, Wave::Sine, 0.3f, {0.001f, 60, 0.02f}});
}

// The first note has no decay, so it stays level until the second, a fourth higher, takes over and
// rings out.
void Coin(SoundCanvas& c) {
  AddNote(c, 0.0f, 0.065f, 83, Wave::Square, 0.6f, {0.002f, 0, 0.01f});
  AddNote(c, 0.06f, 0.14f, 88, Wave::Square, 0.6f, {0.002f, 12, 0.04f});
}

// The burst at 0.09 s starts with the second bell and adds a jingle to it; the two should move
// together.
void Buy(SoundCanvas& c) {
  c.Add(NoiseBurst{0.0f, 0.03f, 6000, 3000, 1500, 0.5f, {0.001f, 80, 0.01f}, 71});
  AddBell(c, 0.02f, 0.16f, MidiHz(91), 0.7f, 9);
  AddBell(c, 0.09f, 0.31f, MidiHz(96), 0.9f, 8);
  c.Add(NoiseBurst{0.09f, 0.3f, 12000, 12000, 5000, 0.18f, {0.01f, 10, 0.08f}, 72});
}

// As the bells enter 0.1 s apart, their lengths shrink from 0.6 to 0.5 to 0.4 s, so the chord ends
// at once with the note beneath it.
void BucketDone(SoundCanvas& c) {
  constexpr std::array<float, 3> kChime{84, 88, 91};
  for (std::size_t i = 0; i < kChime.size(); ++i) {
    const float start = 0.1f * static_cast<float>(i);
    AddBell(c, start, 0.6f - start, MidiHz(kChime[i]), 0.6f, 5);
  }
  AddNote(c, 0.0f, 0.6f, 72, Wave::Triangle, 0.3f, {0.05f, 3, 0.2f});
}

// Three quick brass pickups, then a held major chord over a timpani roll.
void GameWin(SoundCanvas& c) {
  // The same note three times: 0.13 s notes every 0.15 s leave a short gap, without which they
  // would blur into one.
  for (int i = 0; i < 3; ++i) {
    AddNote(c, 0.15f * static_cast<float>(i), 0.13f, 67, Wave::Saw, 0.4f, {0.01f, 2, 0.03f});
  }
  constexpr std::array<float, 3> kChord{72, 76, 79};
  for (float note : kChord) AddNote(c, 0.45f, 1.05f, note, Wave::Saw, 0.3f, {0.02f, 1.2f, 0.35f});
  c.Add(Tone{0.45f, 0.9f, 70, 62, Wave::Sine, 0.7f, {0.002f, 4, 0.2f}});
  c.Add(NoiseBurst{0.45f, 0.5f, 500, 300, 40, 0.3f, {0.002f, 6, 0.1f}, 81});
}

void Gift(SoundCanvas& c) {
  c.Add(Tone{0.0f, 0.36f, 500, 1800, Wave::Sine, 0.6f, {0.02f, 2, 0.06f}});
  constexpr std::array<float, 4> kTwinkles{96, 100, 103, 108};
  for (std::size_t i = 0; i < kTwinkles.size(); ++i) {
    AddBell(c, 0.3f + 0.07f * static_cast<float>(i), 0.19f, MidiHz(kTwinkles[i]), 0.45f, 14);
  }
}

// "Wah, wah, wah, waah": four falling semitones, the last one sagging further.
void GameLost(SoundCanvas& c) {
  constexpr std::array<float, 3> kSteps{67, 66, 65};
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    const float start = 0.27f * static_cast<float>(i);
    AddNote(c, start, 0.25f, kSteps[i], Wave::Saw, 0.4f, {0.03f, 2, 0.08f});
    AddNote(c, start, 0.25f, kSteps[i] - 12, Wave::Sine, 0.3f, {0.03f, 2, 0.08f});
  }
  // Added as plain tones because the pitch bends two semitones down, which AddNote cannot do; the
  // sine stays an octave below throughout.
  c.Add(Tone{0.81f, 0.39f, MidiHz(64), MidiHz(62), Wave::Saw, 0.4f, {0.03f, 1.5f, 0.2f}});
  c.Add(Tone{0.81f, 0.39f, MidiHz(52), MidiHz(50), Wave::Sine, 0.3f, {0.03f, 1.5f, 0.2f}});
}

void SliceHit(SoundCanvas& c) {
  c.Add(NoiseBurst{0.0f, 0.1f, 9000, 2500, 1500, 0.8f, {0.02f, 0, 0.04f}, 91});
  c.Add(Tone{0.035f, 0.02f, 2400, 2200, Wave::Sine, 0.4f, {0.0005f, 150, 0.005f}});
}

// A paper pop at its own pitch, then the crackle of confetti settling.
void ConfettiPop(SoundCanvas& c, int which) {
  // The index is not checked, so which must be 0 to 3.
  constexpr std::array<float, 4> kPitches{520, 660, 780, 920};
  const float hz = kPitches[static_cast<std::size_t>(which)];
  c.Add(Tone{0.0f, 0.07f, hz * 1.6f, hz, Wave::Sine, 1.0f, {0.001f, 40, 0.02f}});
  c.Add(NoiseBurst{
      0.0f, 0.03f, 6000, 2000, 500, 0.7f, {0.0005f, 120, 0.01f}, 101u + static_cast<unsigned>(which)});
  AddBell(c, 0.08f, 0.25f, hz * 3, 0.15f, 15);
  Dice dice(111u + static_cast<unsigned>(which));
  for (int i = 0; i < 8; ++i) {
    const float at = dice.Between(0.08f, 0.5f);
    // Later crackles are quieter: the gain is about 0.3 at 0.08 s and about 0.06 near 0.5 s.
    c.Add(NoiseBurst{
        at, 0.02f, 12000, 9000, 4000, 0.35f * (0.6f - at) / 0.6f, {0.0005f, 200, 0.005f}, dice.NextBits()});
  }
}

// A camera's shutter: the blade's snap open and its clack shut.
void Shutter(SoundCanvas& c) {
  c.Add(NoiseBurst{0.0f, 0.04f, 9000, 5000, 1500, 0.8f, {0.001f, 60, 0.01f}, 51});
  c.Add(NoiseBurst{0.06f, 0.08f, 6000, 2500, 700, 1.0f, {0.001f, 45, 0.02f}, 52});
  c.Add(Tone{0.06f, 0.05f, 1800, 900, Wave::Triangle, 0.25f, {0.001f, 60, 0.01f}});
}

// Fixes the number at compile time, giving each pop the one-argument signature that ClipRecipe's
// function pointer needs.
template <int Which>
void ConfettiPopNumber(SoundCanvas& c) {
  ConfettiPop(c, Which);
}

// Keep the count equal to the entries: too small does not compile, too large leaves slots with a
// null composer.
constexpr std::array<ClipRecipe, 23> kRecipes{{
    {"wall-game-over", WallGameOver, 0.85f},
    {"wall-hit", WallHit, 0.75f},
    {"progress", Progress, 0.55f},
    {"epic-notification", EpicNotification, 0.7f},
    {"boss-hit", BossHit, 0.85f},
    {"game-start", GameStart, 0.65f},
    {"applause", Applause, 0.6f},
    {"right-ball", RightBall, 0.6f},
    {"fall-right-ball", FallRightBall, 0.6f},
    {"button-click", ButtonClick, 0.5f},
    {"coin", Coin, 0.5f},
    {"buy", Buy, 0.6f},
    {"bucket-done", BucketDone, 0.6f},
    {"game-win", GameWin, 0.75f},
    {"gift", Gift, 0.6f},
    {"game-lost", GameLost, 0.65f},
    {"slice-hit", SliceHit, 0.7f},
    {"fire-music", ComposeFireMusic, 0.7f},
    {"camera-shutter", Shutter, 0.6f},
    {"confetti-pop-1", ConfettiPopNumber<0>, 0.6f},
    {"confetti-pop-2", ConfettiPopNumber<1>, 0.6f},
    {"confetti-pop-3", ConfettiPopNumber<2>, 0.6f},
    {"confetti-pop-4", ConfettiPopNumber<3>, 0.6f},
}};

}  // namespace

// Names must match exactly. The result points into the constant table, so it stays valid and
// nobody frees it; on nullptr SynthesizeClip plays a blip instead.
const ClipRecipe* FindClipRecipe(std::string_view clipName) {
  for (const ClipRecipe& recipe : kRecipes) {
    if (recipe.clipName == clipName) return &recipe;
  }
  return nullptr;
}

}  // namespace app
