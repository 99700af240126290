/*
 * Builds every primitive in every detail and uploads each as a vertex and an index buffer that
 * stay unchanged afterwards. The constructor fills the table in MeshCut order, and Attach and
 * indexCount look a mesh up by the same index. Attach can then wire one mesh into any number of
 * vertex arrays.
 */
#include "app/sdl/render/PrimitiveMeshes.h"

namespace app {

PrimitiveMeshes::PrimitiveMeshes() {
  // WebGL fixes a buffer's kind at its first binding, so the indices go up as element data; a
  // scratch vertex array takes that binding, so no other vertex array's indices change.
  GLint previousVertexArray = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previousVertexArray);
  const GlVertexArray scratch = MakeVertexArray();
  glBindVertexArray(scratch.get());
  for (std::size_t i = 0; i < MeshCut::kCount; ++i) {
    // At undoes index(): with four details, 5 is mesh 1 in detail 1, and index() gives 1 * 4 + 1 =
    // 5 again.
    const MeshCut cut = MeshCut::At(i);
    const MeshGeometry geometry = BuildPrimitiveGeometry(cut.mesh, cut.detail);
    Uploaded& mesh = meshes_[i];
    mesh.vertices = MakeBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    mesh.indices = MakeBuffer();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    // Counts indices, not triangles, as glDrawElements expects: a box's 12 triangles make 36.
    mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindVertexArray(static_cast<GLuint>(previousVertexArray));
}

void PrimitiveMeshes::Attach(MeshCut cut) const {
  const Uploaded& uploaded = meshes_[cut.index()];
  glBindBuffer(GL_ARRAY_BUFFER, uploaded.vertices.get());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  // The vertex array itself keeps this binding, so the caller must have its own bound before
  // calling Attach.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices.get());
}

}  // namespace app
