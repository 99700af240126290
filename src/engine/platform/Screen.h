#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The display the game draws on: its size in pixels and its safe area (the part free of
// notches and rounded corners), origin at the bottom left. The window or the headless
// driver keeps it up to date.
class Screen {
 public:
  int width = 540;
  int height = 960;
  Rect safeArea{0, 0, 540, 960};

  void Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    safeArea = Rect{0, 0, static_cast<float>(newWidth), static_cast<float>(newHeight)};
  }
};

}  // namespace engine
