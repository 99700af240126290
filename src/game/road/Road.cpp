/*
 * Fills the road with randomly chosen templates from the prefabs manager, which must be registered
 * in Global with a non-empty list before Generate runs.
 */
#include "game/road/Road.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "game/managers/Global.h"
#include "game/managers/PrefabsManager.h"
#include "game/road/RoadElement.h"

namespace game {

void Road::Generate(float bossPosZ) {
  // A boss at z = 60 gives 60 / 6 - 5 = 5 elements, at z = 26 to 50; at 30 or less none is laid.
  for (int index = 0; static_cast<float>(index) < bossPosZ / kElementLength - 5; ++index) GenereteItem(index);
}

void Road::GenereteItem(int index) {
  const auto& templates = Global::prefabsManager->roadElementsPrefabsList;
  const RoadElement& chosen = *templates[random().Range(0, static_cast<int>(templates.size()))];
  const engine::Vector3 position{0, -0.5f, static_cast<float>(index) * kElementLength + startPosZ};
  scene().Instantiate(chosen.gameObject(), &transform(), position, engine::Quaternion::Identity());
}

void Road::GenereteItemByTime(int index) { GenereteItem(index); }

}  // namespace game
