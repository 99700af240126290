#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// Keeps its object facing the main camera, world up kept up.
class LookAtCamera : public engine::Behaviour<LookAtCamera> {
 private:
  // Found before the first frame, once every object of the scene is there.
  void Start() override;
  void Update() override;

  engine::GameObject* mainCamera = nullptr;
};

}  // namespace game
