#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows the scenery of the saved level: the environments take turns with the level number,
// followed by one level without any.
class EnvironmentController : public engine::Behaviour<EnvironmentController> {
 public:
  engine::RefList<engine::GameObject> _environmentsList{this};

  void ActivateEnvironment();

 private:
  // Runs after every creation step of the scene, so after the level is generated.
  void Start() override;
};

}  // namespace game
