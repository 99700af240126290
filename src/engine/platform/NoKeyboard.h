#pragma once

#include "engine/platform/Keyboard.h"

namespace engine {

// A phone's keyboard, as far as the game is concerned: no key ever goes down.
class NoKeyboard final : public Keyboard {
 public:
  bool GetKeyDown(KeyCode) const override { return false; }
};

}  // namespace engine
