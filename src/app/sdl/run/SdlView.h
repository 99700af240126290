#pragma once

#include <functional>
#include <memory>

#include "app/sdl/render/SceneRenderer.h"
#include "app/sdl/ui/UiRenderer.h"
#include "app/sdl/window/GlWindow.h"

namespace app {

// What draws the game into the window: the 3D world and the UI over it. Needs the window's
// context current on the thread that makes it.
struct SdlRenderers {
  SdlRenderers();

  SceneRenderer scene;
  UiRenderer ui;
};

// The window, its GL context and the renderers that draw the game into it. The window opens
// hidden, and shows once the renderers are made.
class SdlView {
 public:
  explicit SdlView(const WindowSettings& settings);

  // Runs build here (the game builds its level there) while the renderers are made with the
  // window's context on a thread of their own: their shaders and fonts take about as long as the
  // level. Xlib and SDL's video stay on this thread; only the context is lent out, and it is
  // current here again on return, with the window shown unless the settings hide it. A failure in
  // build or in the renderers comes out here and shows no window. Where no thread can be had (the
  // browser), the renderers are made here after build.
  void MakeRenderersWhile(const std::function<void()>& build);

  GlWindow window;
  // None until MakeRenderersWhile.
  std::unique_ptr<SdlRenderers> renderers;

 private:
  bool shown_;
};

// Makes the renderers while build runs: with the window's context lent to a thread of their own
// where the platform can, else here after build. The context is current here on return, and a
// failure of either comes out here. Each platform's folder defines it.
std::unique_ptr<SdlRenderers> RenderersMadeWhile(GlWindow& window, const std::function<void()>& build);

}  // namespace app
