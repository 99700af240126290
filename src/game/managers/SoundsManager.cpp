/*
 * Starts and stops game audio on request from gameplay code. The clip effects pass through one
 * helper that checks the sound switch, loads clip and volume into a source and starts it. The hit
 * sound and the music skip that helper and start sources of their own, leaving the clip in place.
 * Awake publishes the instance through Global, so it must run before anything calls in that way.
 */
#include "game/managers/SoundsManager.h"

#include "engine/core/Services.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SettingsStore.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"

namespace game {

void SoundsManager::Awake() { Global::soundsManager = this; }

// Just a stored 1 counts as on; with another value the effects stay silent.
bool SoundsManager::SoundsOn() const { return services().store().GetInt(PrefsKeys::SOUNDS) == 1; }

void SoundsManager::PlayOn(engine::AudioSource* source, const engine::AudioClip* clip, float volume) {
  if (!SoundsOn()) return;
  source->clip = clip;
  source->volume = volume;
  source->Play();
}

void SoundsManager::PlayWallHitSound() { PlayOn(soundsAudioSource, wallHitSound, 0.5f); }
void SoundsManager::PlayWallGameOverSound() { PlayOn(soundsAudioSource, wallGameOverSound, 0.5f); }
void SoundsManager::PlayBossHitSound() { PlayOn(soundsAudioSource, bossHitSound, 1.0f); }
void SoundsManager::PlayGameStartSound() { PlayOn(soundsAudioSource, gameStartSound, 0.4f); }
void SoundsManager::PlayGameLostSound() { PlayOn(soundsAudioSource, gameLostSound, 0.4f); }
void SoundsManager::PlayRightBallSound() { PlayOn(soundsAudioSource, rightBallSound, 0.4f); }
void SoundsManager::PlayCoinSound() { PlayOn(soundsAudioSource, coinSound, 0.1f); }
void SoundsManager::PlayBuySound() { PlayOn(soundsAudioSource, buySound, 0.4f); }
// Has a source of its own, so a click does not cut off an effect playing on the shared one.
void SoundsManager::PlayButtonClickSound() { PlayOn(buttonClickAudioSource, buttonClickSound, 0.4f); }
void SoundsManager::PlayFallRightBallSound() { PlayOn(soundsAudioSource, fallRightBallSound, 0.5f); }
void SoundsManager::PlayBucketDoneSound() { PlayOn(soundsAudioSource, bucketDoneSound, 1.0f); }
void SoundsManager::PlayGameWinSound() { PlayOn(soundsAudioSource, gameWinSound, 1.0f); }
void SoundsManager::PlayProgressSound() { PlayOn(soundsAudioSource, progressSound, 1.0f); }
void SoundsManager::PlayEpicNotificationSound() { PlayOn(soundsAudioSource, epicNotificationSound, 0.7f); }
void SoundsManager::PlayApplauseSound() { PlayOn(soundsAudioSource, applauseSound, 0.3f); }
void SoundsManager::PlayGiftSound() { PlayOn(soundsAudioSource, giftSound, 1.0f); }

void SoundsManager::PlayHitSound(float volume) {
  if (!SoundsOn()) return;
  // A combo progress of 0 is thus still heard at 0.1.
  hitAudioSource->volume = engine::Mathf::Clamp(volume, 0.1f, 1.0f);
  hitAudioSource->Play();
}

void SoundsManager::PlayBgMusic() {
  // The switch gates the start alone; music already playing goes on until StopBgMusic.
  if (services().store().GetInt(PrefsKeys::MUSIC) != 1) return;
  bgMusicAudioSource->Play();
}

void SoundsManager::StopBgMusic() { bgMusicAudioSource->Stop(); }

}  // namespace game
