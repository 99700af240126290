#include "game/items/BossTrigger.h"

#include "engine/core/CloneMap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void BossTrigger::Init(game::Boss& boss) {
  _boss = &boss;
  _material = &_bossRenderer->material();
}

void BossTrigger::SetColor(engine::Color color) { _material->color = color; }

void BossTrigger::OnCloned(const engine::CloneMap& map) { _bossRenderer = map.Map(_bossRenderer); }

}  // namespace game
