#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Every sound of the game, each with its fixed volume. One-shot sounds share one source, so
// the last one started cuts off the one before. The "SOUNDS" and "MUSIC" switches are read
// at every call, so a change takes effect with the next sound.
class SoundsManager : public engine::Behaviour<SoundsManager> {
 public:
  engine::Ref<engine::AudioSource> soundsAudioSource{this};
  engine::Ref<engine::AudioSource> bgMusicAudioSource{this};
  engine::Ref<engine::AudioSource> buttonClickAudioSource{this};
  engine::Ref<engine::AudioSource> hitAudioSource{this};

  const engine::AudioClip* wallGameOverSound = nullptr;
  const engine::AudioClip* wallHitSound = nullptr;
  const engine::AudioClip* progressSound = nullptr;
  const engine::AudioClip* epicNotificationSound = nullptr;
  const engine::AudioClip* bossHitSound = nullptr;
  const engine::AudioClip* gameStartSound = nullptr;
  const engine::AudioClip* applauseSound = nullptr;
  const engine::AudioClip* rightBallSound = nullptr;
  const engine::AudioClip* fallRightBallSound = nullptr;
  const engine::AudioClip* buttonClickSound = nullptr;
  const engine::AudioClip* coinSound = nullptr;
  const engine::AudioClip* buySound = nullptr;
  const engine::AudioClip* bucketDoneSound = nullptr;
  const engine::AudioClip* gameWinSound = nullptr;
  const engine::AudioClip* giftSound = nullptr;
  const engine::AudioClip* gameLostSound = nullptr;

  void PlayWallHitSound();
  void PlayWallGameOverSound();
  void PlayBossHitSound();
  void PlayGameStartSound();
  void PlayGameLostSound();
  void PlayRightBallSound();
  void PlayCoinSound();
  void PlayBuySound();
  void PlayButtonClickSound();
  void PlayFallRightBallSound();
  void PlayBucketDoneSound();
  void PlayGameWinSound();
  void PlayProgressSound();
  void PlayEpicNotificationSound();
  void PlayApplauseSound();
  void PlayGiftSound();

  // The slicing hit at a volume clamped to 0.1 … 1, with the clip its source already has.
  void PlayHitSound(float volume);
  void PlayBgMusic();
  // Stops the music whatever the switches say.
  void StopBgMusic();

 private:
  void Awake() override;

  bool SoundsOn() const;
  void PlayOn(engine::AudioSource* source, const engine::AudioClip* clip, float volume);
};

}  // namespace game
