#pragma once

#include <array>
#include <cstddef>

#include "app/sdl/gl/Gl.h"
#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/render/PrimitiveGeometry.h"
#include "engine/render/MeshRenderer.h"

namespace app {

// One uploaded mesh: a primitive in one detail.
struct MeshCut {
  engine::PrimitiveMesh mesh = engine::PrimitiveMesh::Box;
  MeshDetail detail = MeshDetail::Full;

  static constexpr std::size_t kDetails = static_cast<std::size_t>(MeshDetail::Far) + 1;
  static constexpr std::size_t kCount = (static_cast<std::size_t>(engine::PrimitiveMesh::Quad) + 1) * kDetails;
  std::size_t index() const { return static_cast<std::size_t>(mesh) * kDetails + static_cast<std::size_t>(detail); }
  static MeshCut At(std::size_t index) {
    return {static_cast<engine::PrimitiveMesh>(index / kDetails), static_cast<MeshDetail>(index % kDetails)};
  }
};

// The unit primitives uploaded once: positions and normals (attributes 0 and 1) and their triangles.
class PrimitiveMeshes {
 public:
  PrimitiveMeshes();

  // Points attributes 0 and 1 of the bound vertex array at the mesh and binds its triangles to it.
  void Attach(MeshCut cut) const;
  GLsizei indexCount(MeshCut cut) const { return meshes_[cut.index()].indexCount; }

 private:
  struct Uploaded {
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
  };

  std::array<Uploaded, MeshCut::kCount> meshes_;
};

}  // namespace app
