#include "game/gates/GateTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// The renderer's own material, so that tinting one panel leaves the others as they are.
void GateTrigger::Awake() {
  gateRenderer = GetComponent<engine::MeshRenderer>();
  material = &gateRenderer->material();
}

void GateTrigger::Init(game::Gate& gate) { _gate = &gate; }

void GateTrigger::SetColor(engine::Color color) { material->color = color; }

}  // namespace game
