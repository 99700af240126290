#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/gates/Gate.h"
#include "game/gates/SizeGateType.h"

namespace game {

// A gate announcing a change of width or height, its amount shown in centimetres (× 10).
class SizeGate : public engine::Behaviour<SizeGate, Gate> {
 public:
  float AddSize() const { return _addSize; }
  void SetAddSize(float addSize) { _addSize = addSize; }
  game::SizeGateType SizeGateType() const { return _sizeGateType; }
  void SetSizeGateType(game::SizeGateType sizeGateType) { _sizeGateType = sizeGateType; }

  // "Add Width" and the like. Throws std::invalid_argument for a value outside the type.
  std::string GetTypeText() const;
  // "+ 10 cm" for 1, " -5 cm" for -0.5: a negative amount carries its own sign.
  std::string GetAddSizeText() const;

 private:
  void Start() override;

  float _addSize = 1;
  game::SizeGateType _sizeGateType = game::SizeGateType::AddWidth;
};

}  // namespace game
