/*
 * Ties the life of an OpenGL name to a C++ object, with the deleting function chosen at compile
 * time by the template parameter. Name 0 stands for an empty handle, so default-made and
 * moved-from handles delete nothing.
 */
#pragma once

#include <utility>

#include "app/sdl/gl/Gl.h"

namespace app {

// Owns one OpenGL object name and deletes it with the context still current. Move-only, so a
// name is deleted exactly once.
template <void (*Delete)(GLuint)>
class GlHandle {
 public:
  GlHandle() = default;
  explicit GlHandle(GLuint name) : name_(name) {}
  GlHandle(GlHandle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlHandle& operator=(GlHandle&& other) noexcept {
    // Without this test, moving a handle onto itself would delete its own name and leave it empty.
    if (this != &other) {
      Reset();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;
  ~GlHandle() { Reset(); }

  GLuint get() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

 private:
  void Reset() {
    if (name_ != 0) Delete(name_);
    name_ = 0;
  }

  GLuint name_ = 0;
};

namespace gl_delete {
// These wrappers give every kind the one-name signature the template takes; most OpenGL delete
// calls want a count and a pointer instead.
inline void Buffer(GLuint name) { glDeleteBuffers(1, &name); }
inline void VertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }
inline void Texture(GLuint name) { glDeleteTextures(1, &name); }
inline void Framebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
inline void Renderbuffer(GLuint name) { glDeleteRenderbuffers(1, &name); }
inline void Program(GLuint name) { glDeleteProgram(name); }
}  // namespace gl_delete

using GlBuffer = GlHandle<gl_delete::Buffer>;
using GlVertexArray = GlHandle<gl_delete::VertexArray>;
using GlTexture = GlHandle<gl_delete::Texture>;
using GlFramebuffer = GlHandle<gl_delete::Framebuffer>;
using GlRenderbuffer = GlHandle<gl_delete::Renderbuffer>;
using GlProgramName = GlHandle<gl_delete::Program>;

// Fresh names of each kind.
GlBuffer MakeBuffer();
GlVertexArray MakeVertexArray();
GlTexture MakeTexture();

}  // namespace app
