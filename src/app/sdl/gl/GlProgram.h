#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/sdl/gl/Gl.h"
#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/gl/ShaderDialect.h"

namespace app {

// A shader that does not compile or a program that does not link; what() carries the driver's log.
struct GlShaderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A linked vertex + fragment program. The name says which program a compile error is about.
// The sources have no #version line: the prologue for the context's shading language is put
// before each.
class GlProgram {
 public:
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
            const std::string& prologue = CurrentShaderPrologue());

  void Use() const { glUseProgram(program_.get()); }
  GLuint get() const { return program_.get(); }
  // The uniform's location (−1 when the driver optimised it away, which GL then ignores).
  GLint Uniform(const char* uniformName);

 private:
  GlProgramName program_;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace app
