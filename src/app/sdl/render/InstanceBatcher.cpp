/*
 * Sorts a frame's primitives into opaque and see-through batches, one per mesh cut, and draws each
 * batch that has instances with one instanced call or through WrittenOutInstances. The constructor
 * records every batch's vertex layout once, so drawing needs only fresh instance data. Drawing
 * empties nothing, so Clear must come before the Adds of a new frame.
 */
#include "app/sdl/render/InstanceBatcher.h"

#include <glm/matrix.hpp>

#include "engine/render/Material.h"

namespace app {
namespace {

// Attributes 0 and 1 hold the position and normal set by PrimitiveMeshes::Attach, so the instance
// data takes 2 to 6.
constexpr GLuint kFirstInstanceAttribute = 2;

void PointInstanceAttributes() {
  const auto vec4At = [](GLuint attribute, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(attribute, 1);
  };
  for (GLuint row = 0; row < 3; ++row) {
    vec4At(kFirstInstanceAttribute + row, offsetof(MeshInstance, rows) + row * sizeof(glm::vec4));
  }
  vec4At(kFirstInstanceAttribute + 3, offsetof(MeshInstance, colour));
  vec4At(kFirstInstanceAttribute + 4, offsetof(MeshInstance, emission));
}

}  // namespace

InstanceBatcher::InstanceBatcher(const PrimitiveMeshes& meshes, InstanceDrawing drawing) : meshes_(&meshes) {
  if (drawing == InstanceDrawing::WrittenOut) writtenOut_ = std::make_unique<WrittenOutInstances>();
  for (auto* batches : {&opaque_, &seeThrough_}) {
    for (std::size_t i = 0; i < MeshCut::kCount; ++i) {
      Batch& batch = (*batches)[i];
      batch.vertexArray = MakeVertexArray();
      glBindVertexArray(batch.vertexArray.get());
      meshes.Attach(MeshCut::At(i));
      // An attribute pointer records the array buffer bound when it is set, so this bind must come
      // after Attach and before PointInstanceAttributes.
      glBindBuffer(GL_ARRAY_BUFFER, batch.instanceBuffer.get());
      PointInstanceAttributes();
    }
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void InstanceBatcher::Clear() {
  for (auto* batches : {&opaque_, &seeThrough_}) {
    for (Batch& batch : *batches) batch.instances.Clear();
  }
}

void InstanceBatcher::Add(MeshCut cut, const glm::mat4& world, const engine::Material& material,
                          float depth) {
  const engine::Color colour = material.color;
  // An alpha of exactly 1 counts as opaque; 0.99 already goes to the see-through batch.
  Batch& batch = (colour.a < 1 ? seeThrough_ : opaque_)[cut.index()];
  // glm stores columns, so the transpose makes rows[0] to rows[2] the matrix's rows, with the
  // translation in their w. The fourth row, 0 0 0 1 for an affine matrix, is dropped.
  const glm::mat4 rows = glm::transpose(world);
  batch.instances.Add({{rows[0], rows[1], rows[2]},
                       {colour.r, colour.g, colour.b, colour.a},
                       {material.emission.r, material.emission.g, material.emission.b, 0}},
                      depth);
}

void InstanceBatcher::DrawOpaque() {
  for (std::size_t i = 0; i < MeshCut::kCount; ++i) Draw(opaque_[i], MeshCut::At(i), true);
}

void InstanceBatcher::DrawSeeThrough() {
  for (std::size_t i = 0; i < MeshCut::kCount; ++i) Draw(seeThrough_[i], MeshCut::At(i), false);
}

void InstanceBatcher::Draw(Batch& batch, MeshCut cut, bool nearestFirst) {
  if (batch.instances.empty()) return;
  const std::vector<MeshInstance>& sorted = batch.instances.Sorted(nearestFirst);
  if (writtenOut_) {
    writtenOut_->Draw(cut, sorted);
    return;
  }
  batch.instanceBuffer.Fill(sorted.data(), sorted.size() * sizeof(MeshInstance));
  glBindVertexArray(batch.vertexArray.get());
  glDrawElementsInstanced(GL_TRIANGLES, meshes_->indexCount(cut), GL_UNSIGNED_SHORT, nullptr,
                          static_cast<GLsizei>(sorted.size()));
}

}  // namespace app
