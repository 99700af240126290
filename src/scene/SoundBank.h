#pragma once

#include <array>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneSystem.h"

namespace engine {
class Scene;
}

namespace scene {

// The game's sound clips, one per sound of the sounds manager, kept for the scene's life so
// audio sources may point at them. The desktop synthesises each sound from its clip's name.
class SoundBank : public engine::SceneSystem {
 public:
  enum class Sound {
    WallGameOver,
    WallHit,
    Progress,
    EpicNotification,
    BossHit,
    GameStart,
    Applause,
    RightBall,
    FallRightBall,
    ButtonClick,
    Coin,
    Buy,
    BucketDone,
    GameWin,
    Gift,
    GameLost,
    Hit,
    FireMusic,
    Shutter,
  };
  static constexpr std::size_t kSoundCount = static_cast<std::size_t>(Sound::Shutter) + 1;

  static SoundBank& Of(engine::Scene& scene);

  SoundBank();
  const engine::AudioClip& Get(Sound sound) const { return clips_[static_cast<std::size_t>(sound)]; }

 private:
  std::array<engine::AudioClip, kSoundCount> clips_;
};

}  // namespace scene
