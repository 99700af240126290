/*
 * Plays the boss's attack, death and confetti, and reports the death through the callback given to
 * Init. Colour changes go through the trigger, and the confetti runs as a chain of coroutines, one
 * per burst.
 */
#include "game/items/Boss.h"

#include <cstddef>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/items/BossTrigger.h"
#include "game/managers/Global.h"
#include "game/managers/VibrationsManager.h"

namespace game {

namespace {
constexpr engine::Color kDeadColor{0.5f, 0.5f, 0.5f, 1};
constexpr float kConfettiIntervalSeconds = 0.5f;
}  // namespace

void Boss::Awake() { bossTrigger->Init(*this); }

void Boss::Init(engine::Color color, Callback onFight) {
  _onFight = std::move(onFight);
  bossTrigger->SetColor(color);
}

void Boss::Hit() { animator->SetTrigger("TriggerAttack"); }

void Boss::Death() {
  // An empty callback is skipped; otherwise it runs before the death animation and the grey tint.
  if (_onFight) _onFight();
  animator->SetTrigger("TriggerDeath");
  bossTrigger->SetColor(kDeadColor);
}

void Boss::PlayConfetties() { StartCoroutine(PlayConfetti(0)); }

engine::Routine Boss::PlayConfetti(int i) {
  engine::ParticleSystem& confetti = *_confettiesList[static_cast<std::size_t>(i)];
  confetti.Play();
  // Each burst's own sound: it does not go through the sounds manager or its switch.
  confetti.GetComponent<engine::AudioSource>()->Play();
  Global::vibrationsManager->PlayConfettiVibration();
  co_await engine::WaitForSeconds{kConfettiIntervalSeconds};
  // Three bursts start at about 0, 0.5 and 1 s; the last index starts no successor.
  if (i + 1 < static_cast<int>(_confettiesList.size())) StartCoroutine(PlayConfetti(i + 1));
}

}  // namespace game
