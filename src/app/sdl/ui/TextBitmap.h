#pragma once

#include <cstdint>
#include <vector>

namespace app {

// A rendered label as coverage only (0 = clear, 255 = solid), rows from the top down; the shader
// tints it with the label's colour.
struct TextBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

}  // namespace app
