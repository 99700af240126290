#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/gates/GateColorType.h"
#include "game/gates/GateMoveType.h"

namespace engine {
class Text;
}

namespace game {

class GateTrigger;

// A translucent coloured panel with two labels, the kind of change and its amount, placed by
// the scene editor. It colours its panel when it first becomes active; the runner passes
// through it untouched.
class Gate : public engine::Behaviour<Gate> {
 public:
  engine::Ref<engine::Text> _typeText{this};
  engine::Ref<engine::Text> _valueText{this};
  engine::Ref<GateTrigger> gateTrigger{this};

  GateMoveType MoveType() const { return _moveType; }
  void SetMoveType(GateMoveType moveType) { _moveType = moveType; }
  game::GateColorType GateColorType() const { return _gateColorType; }
  void SetGateColorType(game::GateColorType colorType) { _gateColorType = colorType; }

  // Tints the panel by the colour type, at the panel's opacity of 0.3.
  void ChangeMaterial();
  // The colour type at full opacity.
  engine::Color GetGateColor() const;
  void SetTexts(std::string typeText, std::string valueText);
  void Destroy();

 protected:
  void Start() override;

 private:
  GateMoveType _moveType = GateMoveType::None;
  game::GateColorType _gateColorType = game::GateColorType::Default;
};

}  // namespace game
