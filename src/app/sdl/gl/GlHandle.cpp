/*
 * Asks OpenGL for one new name per call and returns it in a handle that owns it.
 */
#include "app/sdl/gl/GlHandle.h"

namespace app {

GlBuffer MakeBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return GlBuffer(name);
}

GlVertexArray MakeVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return GlVertexArray(name);
}

GlTexture MakeTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  return GlTexture(name);
}

}  // namespace app
