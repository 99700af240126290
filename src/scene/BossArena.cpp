#include "scene/BossArena.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/items/Boss.h"
#include "game/items/ItemsGenerator.h"

namespace scene {

void BossArena::Start() {
  if (const auto* boss = generator->GetComponentInChildren<game::Boss>()) {
    transform().SetPosition({0, 0, boss->transform().position().z});
  }
}

}  // namespace scene
