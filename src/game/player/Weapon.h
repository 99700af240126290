#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// One weapon model of the runner, shown while it is the current weapon.
class Weapon : public engine::Behaviour<Weapon> {
 public:
  std::string _name;

  const std::string& Name() const { return _name; }
};

}  // namespace game
