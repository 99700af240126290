/*
 * Fills the scene's sound bank from a fixed table of clip names and lengths in seconds; the
 * position in the table is what ties a clip to its enum value.
 */
#include "scene/SoundBank.h"

#include "engine/core/Scene.h"

namespace scene {

namespace {
struct ClipSpec {
  std::string_view name;
  float seconds;
};

// In the order of SoundBank::Sound.
constexpr std::array<ClipSpec, SoundBank::kSoundCount> kClips{{
    {"wall-game-over", 0.9f},
    {"wall-hit", 0.25f},
    {"progress", 0.4f},
    {"epic-notification", 1.2f},
    {"boss-hit", 0.5f},
    {"game-start", 0.8f},
    {"applause", 2.5f},
    {"right-ball", 0.3f},
    {"fall-right-ball", 0.4f},
    {"button-click", 0.08f},
    {"coin", 0.2f},
    {"buy", 0.4f},
    {"bucket-done", 0.6f},
    {"game-win", 1.5f},
    {"gift", 0.7f},
    {"game-lost", 1.2f},
    {"slice-hit", 0.12f},
    {"fire-music", 8.0f},
    {"camera-shutter", 0.15f},
}};
}  // namespace

SoundBank::SoundBank() {
  // Index 16, for example, takes "slice-hit", which Get returns for Sound::Hit; a row out of order
  // would give sounds each other's clips.
  for (std::size_t i = 0; i < kSoundCount; ++i) clips_[i] = {std::string(kClips[i].name), kClips[i].seconds};
}

SoundBank& SoundBank::Of(engine::Scene& scene) { return scene.System<SoundBank>(); }

}  // namespace scene
