#pragma once

#include "app/desktop/gl/Gl.h"

#include <array>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "app/desktop/gl/GlHandle.h"
#include "app/desktop/render/DepthSortedList.h"
#include "app/desktop/render/PrimitiveMeshes.h"
#include "app/desktop/render/StreamBuffer.h"

namespace engine {
class Material;
}

namespace app {

// What the mesh shader needs of one drawn primitive.
struct MeshInstance {
  std::array<glm::vec4, 3> rows;  // the world matrix's top three rows
  glm::vec4 colour;
  glm::vec4 emission;  // rgb; w unused, keeping instances 16-byte aligned
};

// Gathers a frame's primitives by mesh and draws each mesh's instances in one call: the opaque ones
// nearest first (so hidden pixels are not shaded), the see-through ones farthest first.
class InstanceBatcher {
 public:
  explicit InstanceBatcher(const PrimitiveMeshes& meshes);

  void Clear();
  // depth: the distance along the view axis.
  void Add(MeshCut cut, const glm::mat4& world, const engine::Material& material, float depth);

  // With the mesh program in use and the depth test on.
  void DrawOpaque();
  // With blending set up; leaves the depth buffer as it was.
  void DrawSeeThrough();

 private:
  struct Batch {
    GlVertexArray vertexArray;
    StreamBuffer instanceBuffer;
    DepthSortedList<MeshInstance> instances;
  };

  void Draw(Batch& batch, MeshCut cut, bool nearestFirst);

  const PrimitiveMeshes* meshes_;
  std::array<Batch, MeshCut::kCount> opaque_;
  std::array<Batch, MeshCut::kCount> seeThrough_;
};

}  // namespace app
