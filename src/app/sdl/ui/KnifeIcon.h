#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace app {

// A knife drawn face on as the run camera sees it, as a square picture: the blade towards the upper
// right, every part in its own colour, the whole outlined in a dark rim. RGBA, rows from the top.
struct KnifeIcon {
  int size = 0;
  std::vector<std::uint8_t> rgba;

  bool Covered(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] > 0; }
};

// Draws the mesh renderers under the knife object, the inactive ones too (only the knife in hand
// is active). A knife without renderers gives an empty picture.
KnifeIcon DrawKnifeIcon(const engine::GameObject& knife, int size);

}  // namespace app
