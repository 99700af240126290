#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class Boss;

// The boss's collider, tagged "Boss": leads the player to the boss and holds the body colour.
class BossTrigger : public engine::Behaviour<BossTrigger> {
 public:
  engine::Ref<engine::MeshRenderer> _bossRenderer{this};

  // Takes the renderer's own material, so colouring this boss leaves every other one alone.
  void Init(game::Boss& boss);
  void SetColor(engine::Color color);
  game::Boss* Boss() const { return _boss; }

 private:
  game::Boss* _boss = nullptr;
  engine::Material* _material = nullptr;
};

}  // namespace game
