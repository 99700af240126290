#pragma once

#include <cstdint>
#include <vector>

namespace app {

// A frame's colours as 8-bit RGBA, rows from the top of the picture down (as image files keep them).
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel at x from the left and y from the top: its four channels.
  const std::uint8_t* At(int x, int y) const {
    return rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

// Reads the bound framebuffer's colour (OpenGL counts rows from the bottom; they are flipped here).
FramePixels ReadFramePixels(int width, int height);

}  // namespace app
