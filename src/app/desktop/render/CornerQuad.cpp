/*
 * Uploads a unit square's corners once, as static data, and hands the buffer to the caller.
 */
#include "app/desktop/render/CornerQuad.h"

namespace app {

GlBuffer AttachCornerQuad() {
  // Ordered bottom pair, then top pair, as a strip needs.
  constexpr float kCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  GlBuffer corners = MakeBuffer();
  glBindBuffer(GL_ARRAY_BUFFER, corners.get());
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  return corners;
}

}  // namespace app
