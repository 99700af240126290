#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "app/sdl/gl/Gl.h"
#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/render/MeshInstance.h"
#include "app/sdl/render/PrimitiveGeometry.h"
#include "app/sdl/render/PrimitiveMeshes.h"

namespace app {

// Draws a mesh's instances in one plain call with each instance's vertices and triangles written
// out in full. SwiftShader, the browser's renderer where there is no GPU, sets up each instance of
// an instanced call as a draw of its own: a few hundred small instances cost it several times what
// the same triangles cost written out.
class WrittenOutInstances {
 public:
  WrittenOutInstances();

  // With the mesh program in use; in the order given.
  void Draw(MeshCut cut, const std::vector<MeshInstance>& instances);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    MeshInstance instance;
  };

  const MeshGeometry& Geometry(MeshCut cut);

  GlVertexArray vertexArray_;
  GlBuffer vertexBuffer_;
  GlBuffer indexBuffer_;
  std::vector<Vertex> vertices_;
  std::vector<GLuint> indices_;
  std::array<std::optional<MeshGeometry>, MeshCut::kCount> geometry_;
};

}  // namespace app
