#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace game {
class ItemsGenerator;
class Road;
}  // namespace game

namespace scene {

// Builds the level at the scene's creation, as a level start does: the generator places every
// item, and the boss's report lays the road up to the boss and moves its arena under it.
class LevelStart : public engine::Behaviour<LevelStart> {
 public:
  game::ItemsGenerator* generator = nullptr;
  game::Road* road = nullptr;
  engine::GameObject* bossArena = nullptr;

 private:
  void Awake() override;
};

}  // namespace scene
