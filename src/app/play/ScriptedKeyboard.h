#pragma once

#include <set>

#include "engine/platform/Keyboard.h"

namespace app {

// A keyboard whose keys are pressed by a script (or the window's own keys), each down for the one frame that
// follows.
class ScriptedKeyboard final : public engine::Keyboard {
 public:
  bool GetKeyDown(engine::KeyCode key) const override { return down_.contains(key); }
  void Press(engine::KeyCode key) { down_.insert(key); }
  void EndFrame() { down_.clear(); }

 private:
  std::set<engine::KeyCode> down_;
};

}  // namespace app
