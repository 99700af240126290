#pragma once

#include <array>
#include <glm/vec4.hpp>

namespace app {

// What the mesh shader needs of one drawn primitive.
struct MeshInstance {
  std::array<glm::vec4, 3> rows;  // the world matrix's top three rows
  glm::vec4 colour;
  glm::vec4 emission;  // rgb; w unused, keeping instances 16-byte aligned
};

}  // namespace app
