/*
 * Reads the bound framebuffer back into a temporary buffer, then copies it row by row into the
 * result in reverse row order.
 */
#include "app/sdl/gl/FramePixels.h"

#include <algorithm>

#include "app/sdl/gl/Gl.h"

namespace app {

FramePixels ReadFramePixels(int width, int height) {
  FramePixels frame{width, height, {}};
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
  // Rows must follow each other without padding, since the copy below finds them by rowBytes
  // alone.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  frame.rgba.resize(bottomUp.size());
  for (int row = 0; row < height; ++row) {
    // With a height of 3, row 0 is taken from buffer row 2.
    const auto source =
        bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(height - 1 - row));
    std::copy(source, source + static_cast<std::ptrdiff_t>(rowBytes),
              frame.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row)));
  }
  return frame;
}

}  // namespace app
