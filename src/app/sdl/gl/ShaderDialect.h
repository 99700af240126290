#pragma once

#include <string>
#include <string_view>

namespace app {

// The lines every shader starts with: GLSL 3.30 core for desktop OpenGL, GLSL ES 3.00 with
// high precision for OpenGL ES 3 and WebGL 2, told apart by the context's GL_VERSION text.
std::string ShaderPrologue(std::string_view glVersion);
// The prologue for the current context.
std::string CurrentShaderPrologue();

}  // namespace app
