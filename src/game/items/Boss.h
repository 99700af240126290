#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/items/Item.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class BossTrigger;

// The character at the end of the road: it attacks in the level intro, dies at the runner's
// touch, turns grey and, a moment later, sets off its confetti bursts one after another.
class Boss : public engine::Behaviour<Boss, Item> {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Animator> animator{this};
  engine::Ref<BossTrigger> bossTrigger{this};
  // In firing order; each burst's object also carries an audio source with its sound.
  engine::RefList<engine::ParticleSystem> _confettiesList{this};

  // onFight is called at the boss's death.
  void Init(engine::Color color, Callback onFight);
  void Hit();
  void Death();
  void PlayConfetties();
  // Fires burst i, then the next one half a second of game time later.
  engine::Routine PlayConfetti(int i);

 private:
  // Runs inside Instantiate, so a copy's body material exists before the generator colours it.
  void Awake() override;

  Callback _onFight;
};

}  // namespace game
