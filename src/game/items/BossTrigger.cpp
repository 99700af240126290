#include "game/items/BossTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/Boss.h"

namespace game {

void BossTrigger::Init(game::Boss& boss) {
  _boss = &boss;
  // This boss gets its own body material; every part of the figure drawn with the body's shared
  // material (head, arms, legs) takes the new one along, so the whole boss is recoloured.
  const std::shared_ptr<engine::Material> shared = _bossRenderer->sharedMaterial();
  _material = &_bossRenderer->material();
  const std::shared_ptr<engine::Material> own = _bossRenderer->sharedMaterial();
  for (engine::MeshRenderer* part : boss.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (part->sharedMaterial() == shared) part->SetSharedMaterial(own);
  }
}

void BossTrigger::SetColor(engine::Color color) { _material->color = color; }

}  // namespace game
