#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows the scenery of the saved level: the environments take turns with the level number,
// followed by one level without any.
class EnvironmentController : public engine::Behaviour<EnvironmentController> {
 public:
  std::vector<engine::GameObject*> _environmentsList;

  void ActivateEnvironment();

 private:
  // Runs after every creation step of the scene, so after the level is generated.
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game
