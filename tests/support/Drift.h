#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace testing_support {

// Moves its object by a fixed step every frame, like another motion the game might add; made
// after another component, it ticks after it.
class Drift : public engine::Behaviour<Drift> {
 public:
  engine::Vector3 step;

 private:
  void Update() override { transform().Translate(step); }
};

}  // namespace testing_support
