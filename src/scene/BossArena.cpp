#include "scene/BossArena.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/items/Boss.h"
#include "game/items/ItemsGenerator.h"
#include "scene/EndFraming.h"
#include "scene/looks/EnvironmentLooks.h"
#include "scene/looks/RoadLooks.h"

namespace scene {

void BossArena::Start() {
  // The boss is the generator's last item: looking from the end skips the level's thousands of bricks.
  const engine::Transform& items = generator->transform();
  for (int i = items.childCount() - 1; i >= 0; --i) {
    const engine::GameObject& item = items.GetChild(i).gameObject();
    const auto* boss = item.activeInHierarchy() ? item.GetComponent<game::Boss>() : nullptr;
    if (!boss) continue;
    const float z = boss->transform().position().z;
    transform().SetPosition({0, 0, z});
    if (framing) framing->boss = &boss->transform();
    for (engine::GameObject* tile : groundUnderRoad) StartGroundAt(*tile, z + ArenaCoversRoadTo());
    return;
  }
}

}  // namespace scene
