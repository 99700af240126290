/*
 * Draws all the blobs with one instanced call. The constructor records the octagon's corners and
 * the per-blob attributes in the vertex array, so Draw only refills the instance buffer and binds
 * that array. Draw sets no blend or depth state, which is left to its caller.
 */
#include "app/sdl/render/BlobShadows.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/CornerOctagon.h"
#include "app/sdl/render/ShaderSources.h"

namespace app {

BlobShadows::BlobShadows()
    : program_("blob shadows", kShadowVertexShader, kShadowFragmentShader), vertexArray_(MakeVertexArray()) {
  glBindVertexArray(vertexArray_.get());
  corners_ = AttachCornerOctagon();
  glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
  for (GLuint attribute : {1u, 2u}) {
    glEnableVertexAttribArray(attribute);
    // Captures the buffer bound above: Fill must go on using that same buffer object.
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowBlob),
                          reinterpret_cast<const void*>(attribute == 1 ? offsetof(ShadowBlob, centre)
                                                                       : offsetof(ShadowBlob, halfSize)));
    // Steps once per blob, not once per vertex.
    glVertexAttribDivisor(attribute, 1);
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void BlobShadows::Draw(const CameraView& view, const std::vector<ShadowBlob>& blobs) {
  if (blobs.empty()) return;
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection()));
  instances_.Fill(blobs.data(), blobs.size() * sizeof(ShadowBlob));
  glBindVertexArray(vertexArray_.get());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, kCornerOctagonVertices, static_cast<GLsizei>(blobs.size()));
}

}  // namespace app
