#pragma once

#include <functional>
#include <memory>

#include "app/desktop/render/SceneRenderer.h"
#include "app/desktop/ui/UiRenderer.h"
#include "app/desktop/window/GlWindow.h"

namespace app {

// What draws the game into the window: the 3D world and the UI over it. Needs the window's
// context current on the thread that makes it.
struct DesktopRenderers {
  DesktopRenderers();

  SceneRenderer scene;
  UiRenderer ui;
};

// The window, its GL context and the renderers that draw the game into it. The window opens
// hidden, and shows once the renderers are made.
class DesktopView {
 public:
  explicit DesktopView(const WindowSettings& settings);

  // Runs build here (the game builds its level there) while the renderers are made with the
  // window's context on a thread of their own: their shaders and fonts take about as long as the
  // level. Xlib and SDL's video stay on this thread; only the context is lent out, and it is
  // current here again on return, with the window shown unless the settings hide it. A failure in
  // build or in the renderers comes out here and shows no window. Where no thread can be had (the
  // browser), the renderers are made here after build.
  void MakeRenderersWhile(const std::function<void()>& build);

  GlWindow window;
  // None until MakeRenderersWhile.
  std::unique_ptr<DesktopRenderers> renderers;

 private:
  bool shown_;
};

}  // namespace app
