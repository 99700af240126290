#pragma once

#include "engine/math/Color.h"

namespace engine {

// The tint of a selectable in each visual state, and how fast it changes (seconds, real time).
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

}  // namespace engine
