#include "app/sdl/gl/SwiftShader.h"

#include <emscripten.h>

namespace {

// WebGL calls every renderer "WebKit WebGL"; its debug extension names the one underneath.
EM_JS(int, WebGlDrawsThroughSwiftShader, (), {
  const info = GLctx.getExtension("WEBGL_debug_renderer_info");
  return info && / SwiftShader /.test(GLctx.getParameter(info.UNMASKED_RENDERER_WEBGL)) ? 1 : 0;
});

}  // namespace

namespace app {

bool IsSwiftShader() { return WebGlDrawsThroughSwiftShader() != 0; }

}  // namespace app
