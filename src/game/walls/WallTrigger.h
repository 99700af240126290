#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class Wall;

// A coloured gate of a wall, with a material of its own.
class WallTrigger : public engine::Behaviour<WallTrigger> {
 public:
  void Init(game::Wall& wall) { _wall = &wall; }
  void SetColor(engine::Color color);
  game::Wall* Wall() const { return _wall; }

 private:
  void Awake() override;

  game::Wall* _wall = nullptr;
  engine::MeshRenderer* gateRenderer = nullptr;
  engine::Material* material = nullptr;
};

}  // namespace game
