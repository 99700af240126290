#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
}

namespace game {

class BrickTrigger;
class Wall;

// The root of a brick template. Its collider, body and look sit on the trigger object below it.
class Brick : public engine::Behaviour<Brick> {
 public:
  engine::Ref<BrickTrigger> _brickTrigger{this};

  void Init(game::Wall& wall, std::shared_ptr<engine::Material> material);
  // Frees the brick and flings it away from explodePos; the runner no longer reacts to it.
  void Explode(engine::Vector3 explodePos);
  game::Wall* Wall() const { return _wall; }

 private:
  game::Wall* _wall = nullptr;
};

}  // namespace game
