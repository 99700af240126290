#include "app/sdl/run/SdlView.h"

namespace app {

// The browser's WebGL context belongs to the page's thread.
std::unique_ptr<SdlRenderers> RenderersMadeWhile(GlWindow&, const std::function<void()>& build) {
  build();
  return std::make_unique<SdlRenderers>();
}

}  // namespace app
