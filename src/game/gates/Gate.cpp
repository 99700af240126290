/*
 * Sets a gate's panel tint and its two labels. Start gives the trigger its gate and applies the
 * tint; the colour type reaches both the panel and GetGateColor through ColorOf.
 */
#include "game/gates/Gate.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/gates/GateTrigger.h"

namespace game {

namespace {
constexpr float kPanelAlpha = 0.3f;

engine::Color ColorOf(GateColorType colorType) {
  switch (colorType) {
    case GateColorType::Red:
      return engine::Color::red();
    case GateColorType::Green:
      return engine::Color::green();
    case GateColorType::Default:
      break;
  }
  return engine::Color::white();
}
}  // namespace

void Gate::Start() {
  gateTrigger->_gate = this;
  ChangeMaterial();
}

// Changing the colour type alone does not repaint the panel; this must run again, after the
// trigger's Awake has fetched the material.
void Gate::ChangeMaterial() {
  engine::Color color = ColorOf(_gateColorType);
  color.a = kPanelAlpha;
  gateTrigger->material->color = color;
}

engine::Color Gate::GetGateColor() const { return ColorOf(_gateColorType); }

void Gate::SetTexts(std::string typeText, std::string valueText) {
  _typeText->SetText(std::move(typeText));
  _valueText->SetText(std::move(valueText));
}

void Gate::Destroy() { scene().Destroy(gameObject()); }

}  // namespace game
