#pragma once

#include <algorithm>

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
  // The smallest a finger's target may be, in pixels (a phone's 44 points); buttons drawn smaller
  // take touches that far around their centre. 0 where nobody taps: buttons take what they draw.
  float touchTargetPixels = 0;

  void Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    safeArea = Rect{0, 0, static_cast<float>(newWidth), static_cast<float>(newHeight)};
  }

  // A rectangle grown about its centre to the touch target's size where it is smaller.
  Rect TouchTarget(const Rect& drawn) const {
    const float width = std::max(drawn.width, touchTargetPixels);
    const float height = std::max(drawn.height, touchTargetPixels);
    const Vector2 centre = drawn.center();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }
};

}  // namespace engine
