/*
 * Draws many copies of a mesh with one ordinary indexed call, by writing each copy's vertices out
 * in full with its instance data repeated on every vertex. The constructor fixes the vertex layout
 * once; Draw rebuilds and uploads both lists on each call.
 */
#include "app/sdl/render/WrittenOutInstances.h"

#include <cstddef>

namespace app {
namespace {

void PointAttribute(GLuint attribute, GLint components, std::size_t offset, GLsizei stride) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

WrittenOutInstances::WrittenOutInstances() : vertexArray_(MakeVertexArray()), vertexBuffer_(MakeBuffer()), indexBuffer_(MakeBuffer()) {
  // The attributes of the instanced call's, read once per vertex.
  glBindVertexArray(vertexArray_.get());
  // Must come before the attribute pointers, which record the buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
  constexpr GLsizei kStride = sizeof(Vertex);
  PointAttribute(0, 3, offsetof(Vertex, position), kStride);
  PointAttribute(1, 3, offsetof(Vertex, normal), kStride);
  // The instance's three rows take attributes 2 to 4, four floats each.
  for (GLuint row = 0; row < 3; ++row) {
    PointAttribute(2 + row, 4, offsetof(Vertex, instance) + offsetof(MeshInstance, rows) + row * sizeof(glm::vec4),
                   kStride);
  }
  PointAttribute(5, 4, offsetof(Vertex, instance) + offsetof(MeshInstance, colour), kStride);
  PointAttribute(6, 4, offsetof(Vertex, instance) + offsetof(MeshInstance, emission), kStride);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void WrittenOutInstances::Draw(MeshCut cut, const std::vector<MeshInstance>& instances) {
  const MeshGeometry& geometry = Geometry(cut);
  vertices_.clear();
  indices_.clear();
  for (const MeshInstance& instance : instances) {
    // Mesh indices count from 0, so each copy's are shifted past the vertices already written:
    // with 24 per mesh, index 5 of the second copy becomes 29. The sums are 32 bits wide because
    // many copies can pass the mesh's own 16-bit range.
    const auto first = static_cast<GLuint>(vertices_.size());
    for (const MeshVertex& vertex : geometry.vertices) vertices_.push_back({vertex.position, vertex.normal, instance});
    for (const std::uint16_t index : geometry.indices) indices_.push_back(first + index);
  }
  // Each frame's stores are made filled: first emptying megabytes, as a stream buffer does, costs
  // the browser a cleared store of that size.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBindVertexArray(vertexArray_.get());
  // The vertex array records this binding, so it has to be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(GLuint)), indices_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
}

const MeshGeometry& WrittenOutInstances::Geometry(MeshCut cut) {
  // Built on the first draw of this cut and kept, so later draws only copy from it.
  std::optional<MeshGeometry>& geometry = geometry_[cut.index()];
  if (!geometry) geometry = BuildPrimitiveGeometry(cut.mesh, cut.detail);
  return *geometry;
}

}  // namespace app
