#pragma once

#include <array>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <memory>

#include "app/sdl/gl/Gl.h"
#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/render/DepthSortedList.h"
#include "app/sdl/render/MeshInstance.h"
#include "app/sdl/render/PrimitiveMeshes.h"
#include "app/sdl/render/StreamBuffer.h"
#include "app/sdl/render/WrittenOutInstances.h"

namespace engine {
class Material;
}

namespace app {

// How a mesh's instances reach the GPU: in one instanced call, or written out in full for a
// renderer that handles each instance as a draw of its own.
enum class InstanceDrawing { Instanced, WrittenOut };

// Gathers a frame's primitives by mesh and draws each mesh's instances in one call: the opaque ones
// nearest first (so hidden pixels are not shaded), the see-through ones farthest first.
class InstanceBatcher {
 public:
  InstanceBatcher(const PrimitiveMeshes& meshes, InstanceDrawing drawing);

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
  // Only for InstanceDrawing::WrittenOut.
  std::unique_ptr<WrittenOutInstances> writtenOut_;
};

}  // namespace app
