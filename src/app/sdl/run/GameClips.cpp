/*
 * Gathers into one list the sound bank's clips, by ascending index, and then the palette's
 * confetti clips; the bank and the palette are built afresh for each call.
 */
#include "app/sdl/run/GameClips.h"

#include "scene/SoundBank.h"
#include "scene/looks/Palette.h"

namespace app {

std::vector<engine::AudioClip> GameClips() {
  std::vector<engine::AudioClip> clips;
  const scene::SoundBank bank;
  for (std::size_t i = 0; i < scene::SoundBank::kSoundCount; ++i) {
    clips.push_back(bank.Get(static_cast<scene::SoundBank::Sound>(i)));
  }
  const scene::Palette palette;
  for (int i = 0; i < scene::Palette::kConfettiClipCount; ++i) clips.push_back(palette.confettiClip(i));
  return clips;
}

}  // namespace app
