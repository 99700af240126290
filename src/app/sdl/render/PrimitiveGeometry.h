#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace app {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// Triangles wound counter-clockwise about their outward normal (in the usual right-hand sense of
// the cross product), whatever the handedness of the space they are drawn in.
struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};

// Round shapes come in four cuts, from the full one for what is near to a far one for what is a few
// pixels across, where the facets cannot be told apart but still cost a software rasteriser as
// much; DetailChoice picks one by size on screen.
enum class MeshDetail { Full, Medium, Coarse, Far };

// The unit primitive of the engine's meshes: a box and a sphere 1 across; a cylinder and a capsule
// 1 across and 2 tall along y; a cone 1 across its base and 1 tall with its tip up, centred; a plane
// 10 x 10 facing up; a quad 1 x 1 facing -z. All centred on the origin. Flat-sided shapes are the
// same in either detail.
MeshGeometry BuildPrimitiveGeometry(engine::PrimitiveMesh mesh, MeshDetail detail);

}  // namespace app
