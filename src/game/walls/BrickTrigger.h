#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class Brick;

// The brick's collider object, tagged "BrickTrigger" while the brick stands in its wall.
// A fallen brick that reaches the remover below the road (tagged "BottomDestroyer") goes.
class BrickTrigger : public engine::Behaviour<BrickTrigger> {
 public:
  // Draws the brick with the shared material, not a copy of its own.
  void Init(game::Brick& brick, std::shared_ptr<engine::Material> material);
  game::Brick* Brick() const { return _brick; }
  engine::Rigidbody* Rigidbody() const { return _rigidbody; }

 private:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  game::Brick* _brick = nullptr;
  engine::Rigidbody* _rigidbody = nullptr;
  engine::MeshRenderer* _meshRenderer = nullptr;
};

}  // namespace game
