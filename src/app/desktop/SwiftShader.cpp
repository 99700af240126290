/*
 * Recognises the SwiftShader renderer by its name in GL's renderer string; a null string counts as
 * no.
 */
#include "app/sdl/gl/SwiftShader.h"

#include <string_view>

#include "app/sdl/gl/Gl.h"

namespace app {

bool IsSwiftShader() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && std::string_view(renderer).find("SwiftShader") != std::string_view::npos;
}

}  // namespace app
