#include "app/sdl/render/CornerOctagon.h"

namespace app {

GlBuffer AttachCornerOctagon() {
  // Zigzagging across the octagon from its right edge to its left.
  constexpr float kCorners[] = {
      0.5f,  -0.5f, 0, 1,  0.5f,  0.5f,  0, -1,  0.5f,  -0.5f, -1, 0,  0.5f,  0.5f,  -1, 0,
      -0.5f, -0.5f, 1, 0,  -0.5f, 0.5f,  1, 0,   -0.5f, -0.5f, 0,  1,  -0.5f, 0.5f,  0,  -1,
  };
  GlBuffer corners = MakeBuffer();
  glBindBuffer(GL_ARRAY_BUFFER, corners.get());
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  return corners;
}

}  // namespace app
