/*
 * Tallies started sounds under stable names. The constructor enters the known names at zero; each
 * Play then works out a name from the source and its clip and adds one to that entry. The name is
 * looked up at the moment of the call, through whichever sounds manager is current.
 */
#include "app/play/SoundCounter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/items/Boss.h"
#include "game/managers/Global.h"
#include "game/managers/SoundsManager.h"

namespace app {
namespace {

using ClipField = std::pair<const engine::AudioClip * game::SoundsManager::*, const char*>;

// Pairs each clip field with its name through a pointer to member, so the clip is read from the
// manager at lookup time. When two fields hold the same clip, the earlier entry gets the count.
constexpr std::array kClipFields{
    ClipField{&game::SoundsManager::wallGameOverSound, "wallGameOverSound"},
    ClipField{&game::SoundsManager::wallHitSound, "wallHitSound"},
    ClipField{&game::SoundsManager::progressSound, "progressSound"},
    ClipField{&game::SoundsManager::epicNotificationSound, "epicNotificationSound"},
    ClipField{&game::SoundsManager::bossHitSound, "bossHitSound"},
    ClipField{&game::SoundsManager::gameStartSound, "gameStartSound"},
    ClipField{&game::SoundsManager::applauseSound, "applauseSound"},
    ClipField{&game::SoundsManager::rightBallSound, "rightBallSound"},
    ClipField{&game::SoundsManager::fallRightBallSound, "fallRightBallSound"},
    ClipField{&game::SoundsManager::buttonClickSound, "buttonClickSound"},
    ClipField{&game::SoundsManager::coinSound, "coinSound"},
    ClipField{&game::SoundsManager::buySound, "buySound"},
    ClipField{&game::SoundsManager::bucketDoneSound, "bucketDoneSound"},
    ClipField{&game::SoundsManager::gameWinSound, "gameWinSound"},
    ClipField{&game::SoundsManager::giftSound, "giftSound"},
    ClipField{&game::SoundsManager::gameLostSound, "gameLostSound"},
};

// Each of the boss's confetti bursts sounds through a source on the burst's own object.
bool IsConfettiBurst(const engine::AudioSource& source) {
  // Being under the boss is not enough: the particle system must also be in the boss's own
  // confetti list.
  const auto* burst = source.GetComponent<engine::ParticleSystem>();
  const auto* boss = source.gameObject().GetComponentInParent<game::Boss>();
  return burst && boss &&
         std::find(boss->_confettiesList.begin(), boss->_confettiesList.end(), burst) !=
             boss->_confettiesList.end();
}

// The order decides: the two special sources go by identity, whatever clip they hold, then the
// clip fields, then confetti. A burst playing one of the manager's clips is therefore counted
// under that field.
std::string SoundName(const engine::AudioSource& source) {
  if (const game::SoundsManager* sounds = game::Global::soundsManager) {
    if (&source == sounds->hitAudioSource) return "hit";
    if (&source == sounds->bgMusicAudioSource) return "music";
    for (const auto& [field, name] : kClipFields) {
      if (source.clip == sounds->*field) return name;
    }
  }
  if (IsConfettiBurst(source)) return "confetti";
  // Reads the clip's own name, so a source that gets this far must have a clip.
  return source.clip->name;
}

}  // namespace

// Every known sound is listed, heard or not, so that reports line up with one another.
SoundCounter::SoundCounter() {
  for (const auto& [field, name] : kClipFields) starts_[name] = 0;
  for (const char* name : {"hit", "music", "confetti"}) starts_[name] = 0;
}

// A name not listed at the start gets a new entry, beginning at zero.
void SoundCounter::Play(const engine::AudioSource& source) { ++starts_[SoundName(source)]; }

}  // namespace app
