#pragma once

#include <cstdint>

namespace game {

// What becomes of a fader's object once it has been hidden.
enum class CanvasGroupAlphaAnimType : std::int32_t {
  Disabled = 0,  // the object is switched off
  Enabled = 1,   // the object stays on, only fully transparent
};

}  // namespace game
