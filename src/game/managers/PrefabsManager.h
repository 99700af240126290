#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class Brick;
class Item;
class RoadElement;

// The templates and materials a level is built from, all set in the scene data. Every user
// picks from a list uniformly at random.
class PrefabsManager : public engine::Behaviour<PrefabsManager> {
 public:
  std::vector<Item*> itemsPrefabsList;
  std::vector<Item*> wallsPrefabsList;
  std::vector<RoadElement*> roadElementsPrefabsList;
  std::vector<Item*> finishesPrefabsList;
  std::vector<Item*> bossesPrefabsList;
  std::vector<engine::ParticleSystem*> confettiesPrefabsList;
  std::vector<Brick*> bricksPrefabsList;
  std::vector<std::shared_ptr<engine::Material>> simpleWallBricksMaterialsList;
  std::vector<std::shared_ptr<engine::Material>> finishScoreWallBricksMaterialsList;

 private:
  // Registers before the game manager's creation step starts the level's generation.
  void Awake() override;
};

}  // namespace game
