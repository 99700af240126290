#include "app/sdl/gl/ShaderDialect.h"

#include "app/sdl/gl/Gl.h"

namespace app {

std::string ShaderPrologue(std::string_view glVersion) {
  // OpenGL ES says so at the start of its version text; WebGL 2 reports itself as OpenGL ES 3.0.
  if (glVersion.starts_with("OpenGL ES")) {
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  }
  return "#version 330 core\n";
}

std::string CurrentShaderPrologue() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return ShaderPrologue(version ? version : "");
}

}  // namespace app
