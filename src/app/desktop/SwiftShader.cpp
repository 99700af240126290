#include "app/desktop/gl/SwiftShader.h"

#include "app/desktop/gl/Gl.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <string_view>
#endif

namespace app {
namespace {

#ifdef __EMSCRIPTEN__
// WebGL calls every renderer "WebKit WebGL"; its debug extension names the one underneath.
EM_JS(int, WebGlDrawsThroughSwiftShader, (), {
  const info = GLctx.getExtension("WEBGL_debug_renderer_info");
  return info && /SwiftShader/.test(GLctx.getParameter(info.UNMASKED_RENDERER_WEBGL)) ? 1 : 0;
});
#endif

}  // namespace

bool IsSwiftShader() {
#ifdef __EMSCRIPTEN__
  return WebGlDrawsThroughSwiftShader() != 0;
#else
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && std::string_view(renderer).find("SwiftShader") != std::string_view::npos;
#endif
}

}  // namespace app
